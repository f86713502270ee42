// Delivery package reader. The input is the zip part: it is read as a file of its
// own (trailer checks, listing, header) and then with a valid trailer appended, so
// extraction and the integrity check see every entry name the fuzzer invents.
#include "FuzzWorkspace.h"
#include "formats/package/TPacker.h"

namespace
{

const QString key = QStringLiteral("Fuzz-Key-123456789");

void readPackage(TPacker& packer)
{
    packer.verifyPackage();
    if (packer.openPackage().ok()) {
        for (int i = 0; i < packer.itemCount(); ++i)
            packer.getItem(i);
    }
    packer.header();
    packer.closePackage();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzWorkspace workspace;
    const QByteArray zipBytes(reinterpret_cast<const char*>(data), qsizetype(size));
    workspace.writeInput(QStringLiteral("p.pck"), zipBytes);

    TPacker packer(key);
    packer.setBaseDirectory(workspace.out());
    packer.setTempDirectory(workspace.root());
    packer.setFileName(workspace.file(QStringLiteral("p.pck")));
    readPackage(packer);

    const QByteArray header = TCustomPacker::headerText(packer.header());
    const QByteArray keyBytes = key.toLatin1();
    workspace.writeInput(QStringLiteral("p.pck"), zipBytes + "KVEX_2.0" +
                                                      TCustomPacker::tag(zipBytes, keyBytes) +
                                                      TCustomPacker::tag(header, keyBytes));
    TPacker reader(key);
    reader.setBaseDirectory(workspace.out());
    reader.setTempDirectory(workspace.root());
    reader.setFileName(workspace.file(QStringLiteral("p.pck")));
    if (reader.unpackAll().ok())
        reader.checkIntegrity();
    reader.closePackage();
    workspace.checkAndReset({QStringLiteral("p.pck")});
    return 0;
}

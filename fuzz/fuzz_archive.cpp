// Backup archive reader. The footer's CRC is set to match the input, so the
// fuzzer reaches the registry and the data blocks instead of stopping at the CRC.
#include "FuzzWorkspace.h"
#include "formats/archive/TZLBArchive.h"

#include <QtEndian>
#include <zlib.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzWorkspace workspace;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype end = bytes.size() - TZLBArchive::footerSize;
    if (end >= 0) {
        const auto crc =
            quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(end)));
        qToLittleEndian(crc, bytes.data() + end);
    }
    workspace.writeInput(QStringLiteral("a.dat"), bytes);

    TZLBArchive archive;
    if (archive.openArchive(workspace.file(QStringLiteral("a.dat"))).isEmpty()) {
        archive.entryCount();
        archive.extractAll(workspace.out());
    }
    workspace.checkAndReset({QStringLiteral("a.dat")});
    return 0;
}

/*
 * Runs the package and archive subcommands on files built in a temporary folder and checks exit
 * status, output and error text. TPacker and TZLBArchive produce the input, which reaches the
 * commands by path, so the files on disk link the two halves of a test. Packages also need a key,
 * and both sides take it from one settings file.
 */
#include "CliProcess.h"
#include "FileBytes.h"
#include "core/app/Settings.h"
#include "formats/archive/TZLBArchive.h"
#include "formats/package/TPacker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

const QString ini = QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini");

} // namespace

TEST(CliPackage, VerifiesAndListsPackagesWithTheInstalledKey)
{
    QTemporaryDir dir;
    writeAll(dir.filePath("GInfCadc.json"), QByteArray("{ \"GInfCadc\":[{}] }").repeated(20));
    // The key has to come from the settings file that the commands get below; with another one,
    // verify-package could not confirm the tag of p.pck.
    TPacker packer(Settings::fromFile(ini).packageTagKey());
    packer.setBaseDirectory(dir.path());
    packer.setFileName(dir.filePath("p.pck"));
    packer.setFiles({QStringLiteral("GInfCadc.json")});
    packer.setHeader({QStringLiteral("PESQ=RUZIV"), QString::fromUtf8("RAZAO001=São")});
    ASSERT_TRUE(packer.pack().ok());

    CliRun r = cli({"verify-package", "--settings", ini, dir.filePath("p.pck")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("0 ")) << r.out.toStdString();

    r = cli({"list-package", "--settings", ini, dir.filePath("p.pck")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << r.out.toStdString();
    // The JSON text is 19 bytes long and repeated 20 times, hence 380.
    EXPECT_TRUE(lines[0].startsWith("GInfCadc.json\t380\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("_HDRFL__\t")) << lines[1].toStdString();
    EXPECT_EQ(lines[4], QString::fromUtf8("  RAZAO001=São"));

    struct Case {
        QByteArray content;
        const char* code;
    };
    // Content too short to be a package and an empty file share code 4, while a file that does not
    // exist gives 255 further down.
    for (const Case& c : {Case{"short", "4 "}, Case{QByteArray(), "4 "}}) {
        writeAll(dir.filePath("bad.pck"), c.content);
        r = cli({"verify-package", "--settings", ini, dir.filePath("bad.pck")});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.startsWith(c.code)) << r.out.toStdString();
    }
    r = cli({"verify-package", "--settings", ini, dir.filePath("none.pck")});
    EXPECT_TRUE(r.out.startsWith("255 ")) << r.out.toStdString();

    // p.pck passed with the full settings, so status 64 comes from the key alone and stays
    // distinct from the 1 of a failed check.
    writeAll(dir.filePath("nokey.ini"), "[package]\ntagKey=short\n");
    r = cli({"verify-package", "--settings", dir.filePath("nokey.ini"), dir.filePath("p.pck")});
    EXPECT_EQ(r.status, 64);
    EXPECT_TRUE(r.err.contains("package/tagKey")) << r.err.toStdString();
}

TEST(CliArchive, ListsAndExtractsBackupArchives)
{
    QTemporaryDir dir;
    writeAll(dir.filePath("BkpRstInfCadc.json"), QByteArray("{ \"x\":[{}] }").repeated(40));
    writeAll(dir.filePath("BkpRstInfCadc.dat"), "");
    TZLBArchive archive;
    ASSERT_EQ(archive.createArchive(dir.filePath("b.dat")), QString());
    ASSERT_EQ(archive.addFile(dir.filePath("BkpRstInfCadc.dat")), QString());
    ASSERT_EQ(archive.addFile(dir.filePath("BkpRstInfCadc.json")), QString());

    CliRun r = cli({"list-archive", dir.filePath("b.dat")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Entries appear in the order they were added. The empty file is stored as it is; the JSON, 12
    // bytes times 40, is listed with its 480 bytes before compression.
    EXPECT_EQ(
        r.out,
        QStringLiteral("BkpRstInfCadc.dat\t0\tarmazenado\nBkpRstInfCadc.json\t480\tcomprimido\n"));

    r = cli({"extract-archive", dir.filePath("b.dat"), dir.filePath("out")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // entryList sorts by name, so the comparison does not depend on the order of extraction.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files),
              (QStringList{"BkpRstInfCadc.dat", "BkpRstInfCadc.json"}));

    r = cli({"list-archive", dir.filePath("missing.dat")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, QStringLiteral("Archive file not found\n"));
}

/*
 * Checks the exact words and exit status of the package and archive commands. The first test hands
 * them wrong files, folders and settings through a table of cases, expecting the message on
 * standard error and nothing on standard output. The second builds small archives with TZLBArchive
 * and has the program extract them, to see the count worded for one file and for several.
 */
#include "CliProcess.h"
#include "FileBytes.h"
#include "formats/archive/TZLBArchive.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// What the package and archive commands say when they are given the wrong
// thing, in the program's own words, with their exit status.
TEST(CliMessages, WrongFilesAreNamedForWhatTheyAre)
{
    QTemporaryDir dir;
    const QString ini = QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini");
    // Plain text under a package's extension, so the command has to judge the file by its content.
    writeAll(dir.filePath("texto.pck"),
             QByteArray("isto não é um pacote, só um texto qualquer").repeated(4));
    // The messages show paths with the platform's separators, while the arguments may use forward
    // slashes, so the expected texts are converted.
    const QString text = QDir::toNativeSeparators(dir.filePath("texto.pck"));
    const QString folder = QDir::toNativeSeparators(dir.path());
    const QString missingIni = QDir::toNativeSeparators(dir.filePath("nenhum.ini"));
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        QString err;
    };
    // The same mistake has different statuses: a folder given to a package command exits with 64,
    // one given to an archive command with 1.
    const QList<Case> cases{
        {"not a package",
         {"list-package", "--settings", ini, text},
         1,
         QStringLiteral("O arquivo %1 não é um pacote do questionário.\n").arg(text)},
        {"folder as package",
         {"list-package", "--settings", ini, dir.path()},
         64,
         QStringLiteral("%1 é uma pasta, não um arquivo.\n").arg(folder)},
        {"folder to verify",
         {"verify-package", "--settings", ini, dir.path()},
         64,
         QStringLiteral("%1 é uma pasta, não um arquivo.\n").arg(folder)},
        {"missing settings",
         {"verify-package", "--settings", dir.filePath("nenhum.ini"), text},
         64,
         QStringLiteral("O arquivo de configurações %1 não existe.\n").arg(missingIni)},
        {"folder as archive",
         {"list-archive", dir.path()},
         1,
         QStringLiteral("%1 é uma pasta, não um arquivo.\n").arg(folder)},
        {"folder to extract",
         {"extract-archive", dir.path(), dir.filePath("out")},
         1,
         QStringLiteral("%1 é uma pasta, não um arquivo.\n").arg(folder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = cli(c.arguments);
        EXPECT_EQ(r.status, c.status);
        // Compared whole, so an extra line or a missing final line break also fails.
        EXPECT_EQ(r.err, c.err);
        // A null QString compares equal to an empty one.
        EXPECT_EQ(r.out, QString());
    }
}

TEST(CliMessages, ExtractedFilesAreCountedInTheSingularAndPlural)
{
    QTemporaryDir dir;
    writeAll(dir.filePath("BkpRstInfCadc.json"), QByteArray("{ \"x\":[{}] }"));
    writeAll(dir.filePath("BkpRstInfEmpc.json"), QByteArray("{ \"y\":[{}] }"));
    const QList<std::pair<QStringList, QString>> cases{
        {{QStringLiteral("BkpRstInfCadc.json")}, QStringLiteral("1 arquivo extraído\n")},
        {{QStringLiteral("BkpRstInfCadc.json"), QStringLiteral("BkpRstInfEmpc.json")},
         QStringLiteral("2 arquivos extraídos\n")},
    };
    // The number of files also names the archive and the target folder: b1.dat goes to out1 and
    // b2.dat to out2, so the rounds do not meet.
    for (const auto& [files, said] : cases) {
        SCOPED_TRACE(said.toStdString());
        const QString archivePath = dir.filePath(QStringLiteral("b%1.dat").arg(files.size()));
        // Still alive when the program reads the archive, so the test relies on the added files
        // having reached the disk by then.
        TZLBArchive archive;
        ASSERT_EQ(archive.createArchive(archivePath), QString());
        for (const QString& file : files)
            ASSERT_EQ(archive.addFile(dir.filePath(file)), QString());
        const CliRun r = cli({"extract-archive", archivePath,
                              dir.filePath(QStringLiteral("out%1").arg(files.size()))});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, said);
    }
}

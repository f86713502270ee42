// Backup archive: create the 15 entries of a backup, then open and extract it.
// Target: under 20 ms for the archive of 15 entries.
#include "formats/archive/TZLBArchive.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// Five tables with a .dat, a .json and a .idx file each make the 15 inputs. They live in a
// temporary folder that goes away with this object.
struct BackupFiles {
    QTemporaryDir dir;
    QStringList paths;

    BackupFiles()
    {
        // The fixed seed gives the same bytes in every run, so timings stay comparable.
        QRandomGenerator random(11);
        for (const char* table : {"InfCadc", "InfEmpc", "InfRegc", "InfJust", "Infregc_Imp"}) {
            const QString t = QStringLiteral("BkpRst") + QString::fromLatin1(table);
            // The 16,384 bytes are filled as 4,096 values of four bytes, so none stays
            // uninitialized.
            QByteArray data(16 * 1024, Qt::Uninitialized); // encrypted pages: incompressible
            random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
            write(t + ".dat", data);
            write(t + ".json",
                  QByteArray("{\"EMPRESA\":\"12345678\",\"V0021\":\"1,5\"}, ").repeated(100));
            write(t + ".idx", QByteArray("CREATE INDEX i ON x (EMPRESA);\n").repeated(10));
        }
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        paths << f.fileName();
    }
};

} // namespace

static void BM_CreateBackupArchive(benchmark::State& state)
{
    BackupFiles files;
    const QString path = files.dir.filePath("BkpQovCom23_12345678.dat");
    for (auto _ : state) {
        // Removes the previous pass's archive so that each pass starts without one; the removal is
        // part of the measured time.
        QFile::remove(path);
        TZLBArchive archive;
        bool ok = archive.createArchive(path).isEmpty();
        // An empty result counts as success. After the first failure the && skips the remaining
        // addFile calls.
        for (const QString& file : std::as_const(files.paths))
            ok = ok && archive.addFile(file).isEmpty();
        if (!ok)
            state.SkipWithError("archive creation failed");
    }
}
BENCHMARK(BM_CreateBackupArchive)->Unit(benchmark::kMillisecond);

static void BM_OpenAndExtractBackupArchive(benchmark::State& state)
{
    BackupFiles files;
    const QString path = files.dir.filePath("BkpQovCom23_12345678.dat");
    TZLBArchive writer;
    // Written once before the loop, so only opening and extracting are timed.
    writer.createArchive(path);
    for (const QString& file : std::as_const(files.paths))
        writer.addFile(file);
    // Nothing clears this folder between passes, so the later ones extract over what the first
    // left there.
    const QString out = files.dir.filePath("out");
    for (auto _ : state) {
        TZLBArchive archive;
        if (!archive.openArchive(path).isEmpty() || !archive.extractAll(out).isEmpty())
            state.SkipWithError("archive extraction failed");
    }
}
BENCHMARK(BM_OpenAndExtractBackupArchive)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

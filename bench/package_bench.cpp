// Delivery package: Pack + UnpackAll + CheckIntegrity of the twelve delivery files
// (about 200 KB; the encrypted table files do not compress). Target: under 30 ms.
#include "formats/package/TPacker.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

static void BM_PackUnpackCheck(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("db");
    QDir().mkpath(base);
    // The fixed seed yields the same bytes on each run, so results can be compared between runs.
    QRandomGenerator random(7);
    QStringList files;
    for (const char* table : {"GInfCadc", "GInfEmpc", "GInfRegc", "GInfJust"}) {
        // 40 * 1024 bytes are 10240 quint32 values, so fillRange overwrites the whole array and no
        // uninitialised byte reaches the file. With the 960 bytes of .idx and 9020 of .json per
        // table, the four tables come to 203760 bytes.
        QByteArray data(40 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        const QString t = QString::fromLatin1(table);
        writeFile(QDir(base).filePath(t + ".dat"), data);
        writeFile(QDir(base).filePath(t + ".idx"),
                  QByteArray("CREATE TABLE x (EMPRESA TEXT(8), V0021 DOUBLE);\n").repeated(20));
        writeFile(QDir(base).filePath(t + ".json"),
                  QByteArray("{\"EMPRESA\":\"12345678\",\"V0021\":\"1234,5\"}, ").repeated(220));
        files << t + ".dat" << t + ".idx" << t + ".json";
    }
    TPacker packer(QStringLiteral("0123456789abcdefgh"));
    packer.setBaseDirectory(base);
    packer.setTempDirectory(base);
    packer.setFileName(dir.filePath("p.pck"));
    packer.setFiles(files);
    packer.setHeader({QStringLiteral("PESQ=RUZIV"), QStringLiteral("TIPO=C")});
    for (auto _ : state) {
        // The chain stops at the first step that fails, so the integrity check runs just on a
        // package that was packed and unpacked; code 0 counts as success.
        const bool ok =
            packer.pack().ok() && packer.unpackAll().ok() && packer.checkIntegrity().code == 0;
        // Closed before the result is looked at, so a failed round trip does not leave the package
        // open either.
        packer.closePackage();
        if (!ok)
            state.SkipWithError("package round trip failed");
    }
}
BENCHMARK(BM_PackUnpackCheck)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Import of a layout file of 10,000 valid lines into an empty store, and in
// the same run the raw insert of the same rows through the store's connection
// (prepared statements, a savepoint per line, a commit every 500 lines).
// Targets: at least 2,000 lines/s, and no more than twice the raw insert time.
// Beside the wall-clock rates the processor-time rates are reported: on a busy
// machine they still say what the code costs (the wall clock adds the waits
// for the disk and for the processor).
// Through the log window: at least 0.8 times the import's own rate of the same
// run, and the whole process within 300 MB resident.
#include "GuiBenchmarkMain.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/layoutimport/LayoutImport.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/Transaction.h"
#include "formats/common/Cnpj.h"
#include "formats/common/Windows1252.h"
#include "formats/layout/LayoutFile.h"
#include "formats/table/QuestionnaireTables.h"
#include "ui/layoutimport/ImportLogModel.h"
#include "ui/layoutimport/LayoutImportCommand.h"
#include "ui/layoutimport/TfrmImportaQuest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <ctime>

namespace
{

constexpr int lineCount = 10000;

// Every value passes its check: a head office in São Paulo, a collection unit
// in Rio de Janeiro and a figure in every numeric position.
QString validLine(int n)
{
    QStringList v(LayoutFile::positionCount);
    const QString root = QString::number(10000000 + n);
    const auto set = [&v](int position, const QString& value) { v[position - 1] = value; };
    set(1, root);
    set(2, QStringLiteral("0001"));
    set(3, Cnpj::checkDigits(root + QStringLiteral("0001")));
    set(4, QStringLiteral("Comércio Número %1 Ltda").arg(n));
    set(5, QStringLiteral("Loja %1").arg(n));
    set(6, QStringLiteral("www.loja%1.com.br").arg(n));
    set(7, QStringLiteral("SP"));
    set(8, QStringLiteral("São Paulo"));
    set(9, QStringLiteral("Sé"));
    set(10, QStringLiteral("Rua"));
    set(11, QStringLiteral("Rua Direita"));
    set(12, QString::number(n % 900 + 1));
    set(14, QStringLiteral("Sé"));
    set(15, QStringLiteral("01001000"));
    set(16, QStringLiteral("11"));
    set(17, QStringLiteral("32223333"));
    set(19, QStringLiteral("contato@loja.com.br"));
    set(20, QStringLiteral("Comércio varejista de mercadorias em geral"));
    set(21, QStringLiteral("4711"));
    set(22, QStringLiteral("3"));
    set(23, QStringLiteral("0002"));
    set(24, Cnpj::checkDigits(root + QStringLiteral("0002")));
    set(25, QStringLiteral("RJ"));
    set(26, QStringLiteral("Rio de Janeiro"));
    set(27, QStringLiteral("Rio de Janeiro"));
    set(28, QStringLiteral("Avenida"));
    set(29, QStringLiteral("Avenida Rio Branco"));
    set(30, QStringLiteral("S/N"));
    set(32, QStringLiteral("Centro"));
    set(33, QStringLiteral("20040000"));
    set(34, QStringLiteral("21"));
    set(35, QStringLiteral("22223333"));
    set(37, QStringLiteral("Maria Silva"));
    set(38, QStringLiteral("Contadora"));
    set(39, QStringLiteral("21"));
    set(40, QStringLiteral("22223333"));
    set(42, QStringLiteral("maria@loja.com.br"));
    set(43, QStringLiteral("01"));
    set(44, QStringLiteral("00"));
    set(45, QStringLiteral("01"));
    set(46, QStringLiteral("2020"));
    set(59, QStringLiteral("1"));
    set(60, QStringLiteral("1"));
    set(61, QStringLiteral("1"));
    set(62, QStringLiteral("1"));
    for (int p = 66; p <= 306; ++p)
        set(p, QString::number((n + p) % 1000));
    set(115, QStringLiteral("1"));
    set(116, QStringLiteral("Custo médio"));
    set(150, QStringLiteral("Outras receitas"));
    set(152, QStringLiteral("Aluguéis"));
    set(154, QStringLiteral("Serviços"));
    set(198, QStringLiteral("Outros"));
    set(307, QStringLiteral("01"));
    return v.join(u';');
}

QString writeFile(const QString& folder)
{
    QStringList lines;
    for (int n = 0; n < lineCount; ++n)
        lines << validLine(n);
    const QString path = folder + QStringLiteral("/layout.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(Windows1252::encode(lines.join(QStringLiteral("\r\n")))) < 0)
        return QString();
    return path;
}

using Rows = QList<QVariantList>;

// The most the process has held in memory so far, in megabytes.
double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// This thread's processor time: what the code costs, whatever else the machine runs.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

Rows readTable(SqlDatabase& db, const QString& table)
{
    Rows rows;
    readRows(db, QStringLiteral("SELECT * FROM %1 ORDER BY EMPRESA").arg(table), {},
             [&rows](const SqlStatement& row) {
                 QVariantList values;
                 for (int c = 0; c < row.columnCount(); ++c)
                     values << row.value(c);
                 rows << values;
             });
    return rows;
}

// The same rows, straight into the tables: the floor any import stands on.
bool rawInsert(SqlDatabase& db, const QList<Rows>& tables, const QStringList& names)
{
    std::vector<SqlStatement> inserts;
    for (const QString& name : names) {
        const QStringList fields = QuestionnaireTables::schema(name)->fieldNames();
        inserts.push_back(
            db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(name, fields.join(u','),
                                QStringList(fields.size(), QStringLiteral("?")).join(u','))));
    }
    std::optional<Transaction> batch;
    for (qsizetype line = 0; line < tables.first().size(); ++line) {
        if (!batch)
            batch.emplace(db);
        db.exec(QStringLiteral("SAVEPOINT linha"));
        for (qsizetype t = 0; t < tables.size(); ++t) {
            SqlStatement& insert = inserts[std::size_t(t)];
            insert.reset();
            const QVariantList& row = tables[t][line];
            for (qsizetype c = 0; c < row.size(); ++c)
                insert.bindAt(int(c + 1), row[c]);
            if (!insert.run())
                return false;
        }
        db.exec(QStringLiteral("RELEASE linha"));
        if ((line + 1) % LayoutImport::batchLines == 0) {
            if (!batch->commit())
                return false;
            batch.reset();
        }
    }
    return !batch || batch->commit();
}

} // namespace

static void BM_LayoutImportAgainstRawInsert(benchmark::State& state)
{
    for (auto _ : state) {
        TempStore imported;
        TempStore raw;
        const QString file = writeFile(imported.root());
        ScriptedInteraction interaction;
        const QStringList names{QuestionnaireTables::InfCadc, QuestionnaireTables::InfEmpc,
                                QuestionnaireTables::InfRegc};
        QList<Rows> tables;
        double importSeconds = 0;
        double importCpu = 0;
        qsizetype logLines = 0;
        {
            TDmquestionario dm(interaction);
            if (file.isEmpty() ||
                !dm.openStore(imported.folder(), TempStore::password()).connected) {
                state.SkipWithError("store not prepared");
                return;
            }
            LayoutImport import(
                dm.companyRecords(), interaction, QStringLiteral("127.0.0.1 (bench) - bench"),
                {[&logLines](const ImportLogLines& lines) { logLines += lines.size(); }, {}});
            QElapsedTimer importTime;
            importTime.start();
            const double cpuBefore = cpuSeconds();
            const LayoutImport::Result result = import.run(file);
            importCpu = cpuSeconds() - cpuBefore;
            importSeconds = double(importTime.nsecsElapsed()) / 1e9;
            if (result.imported != lineCount || result.restrictions) {
                state.SkipWithError("not every line was imported without restrictions");
                return;
            }
            for (const QString& name : names)
                tables << readTable(dm.companyRecords().connection(), name);
        }

        // The data module owns the one connection of its name: the second store opens after the
        // first closed.
        TDmquestionario rawDm(interaction);
        if (!rawDm.openStore(raw.folder(), TempStore::password()).connected) {
            state.SkipWithError("second store not opened");
            return;
        }
        QElapsedTimer rawTime;
        rawTime.start();
        const double cpuBefore = cpuSeconds();
        if (!rawInsert(rawDm.companyRecords().connection(), tables, names)) {
            state.SkipWithError("raw insert failed");
            return;
        }
        const double rawCpu = cpuSeconds() - cpuBefore;
        const double rawSeconds = double(rawTime.nsecsElapsed()) / 1e9;

        state.SetIterationTime(importSeconds);
        state.counters["import_lines_per_s"] = lineCount / importSeconds;
        state.counters["raw_lines_per_s"] = lineCount / rawSeconds;
        state.counters["import_over_raw"] = importSeconds / rawSeconds;
        state.counters["import_cpu_lines_per_s"] = lineCount / importCpu;
        state.counters["raw_cpu_lines_per_s"] = lineCount / rawCpu;
        state.counters["import_over_raw_cpu"] = importCpu / rawCpu;
        state.counters["log_lines"] = double(logLines);
        state.counters["peak_resident_MB"] = peakResidentMegabytes();
    }
}
BENCHMARK(BM_LayoutImportAgainstRawInsert)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same file through the log window: the import on its own thread while the
// window shows its 3 million log lines.
static void BM_ImportWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TempStore store;
        const QString file = writeFile(store.root());
        ScriptedInteraction interaction;
        TDmquestionario dm(interaction);
        if (file.isEmpty() || !dm.openStore(store.folder(), TempStore::password()).connected) {
            state.SkipWithError("store not prepared");
            return;
        }
        QWidget mainWindow;
        mainWindow.show();
        QElapsedTimer time;
        time.start();
        TfrmImportaQuest* log =
            LayoutImportCommand::run(mainWindow, dm, interaction, QStringLiteral("bench"), file);
        if (!QTest::qWaitFor([log] { return !log->isRunning(); }, 600000)) {
            state.SkipWithError("the import did not end");
            return;
        }
        const double seconds = double(time.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["lines_per_s"] = lineCount / seconds;
        state.counters["log_lines"] = log->log().rowCount();
        state.counters["peak_resident_MB"] = peakResidentMegabytes();
    }
}
BENCHMARK(BM_ImportWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}

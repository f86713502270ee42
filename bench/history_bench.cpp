// The history of a year of typing (5,000 changes of one questionnaire): read
// and described as the window shows it, and the history window opened on it.
#include "GuiBenchmarkMain.h"
#include "OpenQuestionnaire.h"
#include "core/history/HistoryLines.h"
#include "core/store/sql/Transaction.h"
#include "ui/history/TfrmHistorico.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace
{

// Must equal the root that OpenQuestionnaire gives its rows, so that the recorded changes belong
// to the open company.
const QString root = QStringLiteral("12345678");
constexpr int yearOfChanges = 5000;

// Changes spread over the economic and regional chapters, each value corrected in turn.
void recordAYear(OpenQuestionnaire& open)
{
    // The loop below cycles through these five fields, so each gets 1000 of the 5000 changes.
    const QStringList fields{QStringLiteral("V0001"), QStringLiteral("V0021"),
                             QStringLiteral("V0070"), QStringLiteral("V0123"),
                             QStringLiteral("V0207")};
    QList<HistoryEntry> changes;
    for (int i = 0; i < yearOfChanges; ++i) {
        HistoryEntry change;
        change.field = fields[i % fields.size()];
        // A text comparison, which works because the names have equal length: V0123 and V0207 go
        // to InfRegc, the other three to InfEmpc.
        change.table = change.field >= QStringLiteral("V0123") ? QStringLiteral("InfRegc")
                                                               : QStringLiteral("InfEmpc");
        // The first five changes, one for each field, have a null old value, as for a field filled
        // for the first time.
        change.before = i < fields.size() ? QVariant() : QVariant(QString::number(i - 5));
        change.after = QString::number(i * 1000);
        changes.append(change);
    }
    Transaction transaction(open.dm.companyRecords().connection());
    open.dm.companyRecords().recordChanges(*CnpjRoot::parse(root), changes);
    transaction.commit();
}

// Only the reading and describing is timed; opening the questionnaire and recording the changes
// happen before the loop.
void ListAYearOfChanges(benchmark::State& state)
{
    OpenQuestionnaire open;
    recordAYear(open);
    const CnpjRoot company = *CnpjRoot::parse(root);
    qsizetype listed = 0;
    for (auto _ : state)
        listed = HistoryLines::read(open.dm.companyRecords(), company, {})->size();
    state.counters["lines"] = double(listed);
}
BENCHMARK(ListAYearOfChanges)->Unit(benchmark::kMillisecond);

// Each iteration builds and destroys a dialog, so both are timed. The dialog is never shown or
// executed: its list is counted right after construction.
void OpenTheHistoryWindowOnAYearOfChanges(benchmark::State& state)
{
    OpenQuestionnaire open;
    recordAYear(open);
    int listed = 0;
    for (auto _ : state) {
        TfrmHistorico dialog(open.window, open.dm, open.interaction);
        listed = dialog.list()->topLevelItemCount();
    }
    state.counters["lines"] = listed;
}
BENCHMARK(OpenTheHistoryWindowOnAYearOfChanges)->Unit(benchmark::kMillisecond);

} // namespace

// Goes through the GUI main because both benchmarks open real windows, which need a QApplication.
int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}

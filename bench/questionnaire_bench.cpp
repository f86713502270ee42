// The questionnaire window: opening the largest chapter (the regionalization
// of 112 bound fields), switching between two chapters, saving on the way,
// leaving a field (its value written at once, its history row beside it)
// beside one bare commit to the same table file, with and without a history
// row, the status bar's pending count after a field, and "Verificar
// Pendências" filling the error list.
#include "GuiBenchmarkMain.h"
#include "OpenQuestionnaire.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/Transaction.h"
#include "ui/app/ErrorListController.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/critique/ErrorListPanel.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/questionnaire/TmcForm.h"
#include "ui/widgets/PendingPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace
{

int positionOf(const char* chapter)
{
    return VariableCatalogue::outlinePositionOf(QString::fromLatin1(chapter));
}

void OpenRegionalizationChapter(benchmark::State& state)
{
    OpenQuestionnaire open;
    const int instructions = 1;
    const int regionalization = positionOf("021");
    for (auto _ : state) {
        state.PauseTiming();
        open.form->selectPosition(instructions);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        open.form->selectPosition(regionalization);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenRegionalizationChapter)->Unit(benchmark::kMillisecond);

// Typing one value, then the other chapter: the row is posted and the next form built.
void SwitchChaptersSaving(benchmark::State& state)
{
    OpenQuestionnaire open;
    const int chapters[] = {positionOf("005"), positionOf("006")};
    int turn = 0;
    for (auto _ : state) {
        open.dm.QryEmp().setValue(QStringLiteral("V0001"), turn);
        open.form->selectPosition(chapters[turn % 2]);
        QCoreApplication::processEvents();
        ++turn;
    }
}
BENCHMARK(SwitchChaptersSaving)->Unit(benchmark::kMillisecond);

// Leaving a typed field of the regionalization chapter for the next one: the
// value reaches the row, its column total follows, and the row is written
// with the total in a transaction of its own.
void LeaveFieldSaving(benchmark::State& state)
{
    OpenQuestionnaire open;
    open.window.activateWindow();
    open.form->selectPosition(positionOf("021"));
    QCoreApplication::processEvents();
    ChapterForm* chapter = open.form->currentChapter();
    QWidget* fields[] = {
        chapter->findControl(VariableCatalogue::controlName(QStringLiteral("V0123"))),
        chapter->findControl(VariableCatalogue::controlName(QStringLiteral("V0124")))};
    fields[0]->setFocus();
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != fields[0]) {
        state.SkipWithError("the chapter's field does not take the focus");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<QLineEdit*>(fields[turn % 2])->setText(QString::number(turn));
        state.ResumeTiming();
        fields[(turn + 1) % 2]->setFocus();
        ++turn;
    }
    // 0 when the last field left reached the table.
    state.counters["unsaved"] = open.dm.QryReg().isModified() ? 1 : 0;
}
BENCHMARK(LeaveFieldSaving)->Unit(benchmark::kMillisecond);

// What any write to the table file costs on this disk: one value updated and committed.
void BareCommitToTheSameTableFile(benchmark::State& state)
{
    OpenQuestionnaire open;
    SqlDatabase& db = open.dm.companyRecords().connection();
    int turn = 0;
    for (auto _ : state) {
        Transaction transaction(db);
        SqlStatement update = db.prepare(QStringLiteral("update InfRegc set V0123 = :pValor"));
        update.bind(QStringLiteral("pValor"), turn++);
        update.run();
        transaction.commit();
    }
}
BENCHMARK(BareCommitToTheSameTableFile)->Unit(benchmark::kMillisecond);

// The same commit with the history row a change writes beside it: what
// recording adds to leaving a field.
void BareCommitWithItsHistoryRow(benchmark::State& state)
{
    OpenQuestionnaire open;
    SqlDatabase& db = open.dm.companyRecords().connection();
    CompanyRecords records = open.dm.companyRecords();
    HistoryEntry change;
    change.table = QStringLiteral("InfRegc");
    change.field = QStringLiteral("V0123");
    int turn = 0;
    for (auto _ : state) {
        Transaction transaction(db);
        SqlStatement update = db.prepare(QStringLiteral("update InfRegc set V0123 = :pValor"));
        update.bind(QStringLiteral("pValor"), turn);
        update.run();
        change.before = change.after;
        change.after = QString::number(turn++);
        records.recordChanges(*CnpjRoot::parse(QStringLiteral("12345678")), {change});
        transaction.commit();
    }
}
BENCHMARK(BareCommitWithItsHistoryRow)->Unit(benchmark::kMillisecond);

// What the status bar does once a burst of fields has settled: the critique
// over the rows and the stored justifications, and the panel's new text.
void CountPendingAfterAField(benchmark::State& state)
{
    OpenQuestionnaire open;
    open.form->selectPosition(positionOf("021"));
    QCoreApplication::processEvents();
    PendingPanel& panel = *open.window.pendingPanel();
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open.dm.QryReg().setValue(QStringLiteral("V0123"), turn++ % 2);
        state.ResumeTiming();
        panel.refreshNow();
    }
    state.SetLabel(panel.text().toStdString());
}
BENCHMARK(CountPendingAfterAField)->Unit(benchmark::kMillisecond);

// A questionnaire of arbitrary numbers: the list holds some sixty lines.
void VerifyFillingTheList(benchmark::State& state)
{
    OpenQuestionnaire open;
    for (DataSet* set : {&open.dm.QryEmp(), &open.dm.QryReg()}) {
        for (int i = 0; i < set->schema().fields.size(); ++i) {
            if (set->schema().fields[i].type == FieldType::Number)
                set->setValue(i, (i * 37) % 101);
        }
    }
    ErrorListController controller(open.window, open.dm, open.interaction);
    for (auto _ : state) {
        controller.verify();
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = open.window.errorPanel()->list()->topLevelItemCount();
}
BENCHMARK(VerifyFillingTheList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}

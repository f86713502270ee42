// The questionnaire window: opening the largest chapter (the regionalization
// of 112 bound fields), switching between two chapters, saving on the way,
// and "Verificar Pendências" filling the error list.
#include "GuiBenchmarkMain.h"
#include "OpenQuestionnaire.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "app/TFrmQovInfC.h"
#include "critique/ErrorListController.h"
#include "critique/ErrorListPanel.h"
#include "questionnaire/QuestionnaireWindow.h"
#include "questionnaire/TmcForm.h"
#include "questionnaire/VariableCatalogue.h"
#include "store/TDmquestionario.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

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

// The head office's address: choosing São Paulo in the municipality list runs
// the whole cascade (codes cleared and derived, district and neighbourhood
// lists refilled, the address emptied).
#include "GuiBenchmarkMain.h"
#include "OpenQuestionnaire.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "ui/questionnaire/ChapterForm.h"

#include <QComboBox>
#include <benchmark/benchmark.h>

namespace
{

void ChooseSaoPaulo(benchmark::State& state)
{
    OpenQuestionnaire open;
    open.form->selectPosition(VariableCatalogue::outlinePositionOf(QStringLiteral("03A")));
    QCoreApplication::processEvents();
    ChapterForm* chapter = open.form->currentChapter();
    auto* uf = qobject_cast<QComboBox*>(chapter->findControl(QStringLiteral("dbc03ASIGLUFEMP")));
    auto* municipality =
        qobject_cast<QComboBox*>(chapter->findControl(QStringLiteral("dbC03ANMUNEMP")));
    // The state is set before the two lookups because their indices hold just for the list as it
    // stands with SP chosen; refilling it later would make them stale.
    uf->setCurrentIndex(uf->findText(QStringLiteral("SP")));
    const int saoPaulo = municipality->findText(QStringLiteral("São Paulo"));
    const int another = municipality->findText(QStringLiteral("Adamantina"));
    for (auto _ : state) {
        // A combo box signals a change just when its index differs. Without the untimed step to
        // another municipality, every iteration after the first would select São Paulo again and
        // measure nothing.
        state.PauseTiming();
        municipality->setCurrentIndex(another);
        state.ResumeTiming();
        municipality->setCurrentIndex(saoPaulo);
    }
    // findText gives -1 for a name it does not find, and the loop would then time a cleared
    // selection; the stored code shows whether the choice arrived.
    if (open.dm.QryCad().text(QStringLiteral("CODMUNEMP")) != QStringLiteral("50308"))
        state.SkipWithError("São Paulo was not chosen");
}
BENCHMARK(ChooseSaoPaulo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}

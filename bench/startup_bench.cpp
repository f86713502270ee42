// Start-up to a shown main window with the store opened, opening a
// registered company's questionnaire, and the full recompute of an open
// company's totals.
#include "GuiBenchmarkMain.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "app/TFrmQovInfC.h"
#include "questionnaire/QuestionnaireWindow.h"
#include "store/TDmquestionario.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

TempStore& sharedStore()
{
    static TempStore store;
    return store;
}

void StartUpToShownMainWindow(benchmark::State& state)
{
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    for (auto _ : state) {
        ScriptedInteraction interaction;
        TFrmQovInfC window(interaction, settings, sharedStore().root());
        TDmquestionario dm(interaction);
        const auto outcome = dm.openStore(window.storeFolder(), settings.storePassword());
        window.setCompaniesRegistered(outcome.companiesRegistered);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(StartUpToShownMainWindow)->Unit(benchmark::kMillisecond);

const QString root = QStringLiteral("12345678");

// The company's three rows, written the first time; left open for editing.
void registerCompany(TDmquestionario& dm)
{
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        set->setParam(QStringLiteral("pEmpresa"), root);
        set->open();
        if (set->isEmpty()) {
            set->append();
            set->setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
            set->setValue(QStringLiteral("EMPRESA"), root);
            set->post();
        }
        set->edit();
    }
}

// "Abrir CNPJ" once the company is chosen: the switch and its window.
void OpenQuestionnaireOfACompany(benchmark::State& state)
{
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    ScriptedInteraction interaction;
    TFrmQovInfC window(interaction, settings, sharedStore().root());
    TDmquestionario dm(interaction);
    dm.openStore(window.storeFolder(), settings.storePassword());
    window.setDataModule(&dm);
    registerCompany(dm);
    window.show();
    for (auto _ : state) {
        dm.switchToCompany(root);
        benchmark::DoNotOptimize(QuestionnaireWindow::open(window, dm, interaction, root));
        QCoreApplication::processEvents();
        state.PauseTiming();
        QuestionnaireWindow::close(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenQuestionnaireOfACompany)->Unit(benchmark::kMillisecond);

void RecomputeAllTotals(benchmark::State& state)
{
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(sharedStore().folder(), TempStore::password());
    registerCompany(dm);
    for (int i = 0; i < dm.QryEmp().schema().fields.size(); ++i) {
        if (dm.QryEmp().schema().fields[i].type == FieldType::Number)
            dm.QryEmp().setValue(i, i * 1.5);
    }
    for (auto _ : state)
        dm.recomputeAllTotals();
}
BENCHMARK(RecomputeAllTotals)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runGuiBenchmarks(argc, argv);
}

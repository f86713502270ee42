// Start-up to a shown main window with the store opened (each in a new
// process), opening a registered company's questionnaire, and the full
// recompute of an open company's totals.
#include "GuiBenchmarkMain.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace
{

TempStore& sharedStore()
{
    static TempStore store;
    return store;
}

const char* const startUpOnceArgument = "--start-up-once";

// One start-up as the program makes it, in a process that has derived no
// table key yet; prints its time in nanoseconds.
int startUpOnce()
{
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    const TempStore store;
    QElapsedTimer timer;
    timer.start();
    ScriptedInteraction interaction;
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    const auto outcome = ProgramWiring::openStore(window, dm, settings.storePassword());
    window.show();
    QCoreApplication::processEvents();
    QTextStream(stdout) << timer.nsecsElapsed() << Qt::endl;
    return outcome.connected ? 0 : 1;
}

// Every start-up in a new process: the keys a process derived stay with it.
void StartUpToShownMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(startUpOnceArgument)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            state.SkipWithError("the start-up failed");
            return;
        }
        state.SetIterationTime(child.readAllStandardOutput().trimmed().toDouble() / 1e9);
    }
}
BENCHMARK(StartUpToShownMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    ProgramWiring::openStore(window, dm, settings.storePassword());
    registerCompany(dm);
    window.show();
    for (auto _ : state) {
        dm.switchToCompany(*CnpjRoot::parse(root));
        benchmark::DoNotOptimize(
            QuestionnaireWindow::open(window, dm, interaction, *CnpjRoot::parse(root)));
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
    if (argc == 2 && qstrcmp(argv[1], startUpOnceArgument) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return startUpOnce();
    }
    return runGuiBenchmarks(argc, argv);
}

/*
 * Times two print jobs that go to a PDF: a filled questionnaire and an error report of sixty
 * entries. Each benchmark builds its own Printing fixture before the timed loop, so writing and
 * opening the store is not measured, and gives up when the fixture is not ready. The loop then
 * repeats the same workflow call, and every pass prints to the one path in a temporary folder.
 */
#include "DeliveryCompanies.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/app/ProgramConstants.h"
#include "core/printing/ChapterSelection.h"
#include "core/printing/PrintWorkflow.h"
#include "core/session/TDmquestionario.h"
#include "print/PdfOutput.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Targets: the full filled questionnaire as PDF under 1 s; the error report
// of sixty lines under 200 ms.

namespace
{

const QString root = QStringLiteral("11222333");
// Must stay below root: globals of one file are initialised from top to bottom, and this one
// parses that text.
const std::optional<CnpjRoot> company = CnpjRoot::parse(root);

struct Printing {
    explicit Printing(int justifications)
    {
        DeliveryCompanies::Company company{root};
        company.everyField = true;
        company.justifications = justifications;
        // The chain stops at the first failure, so a store that could not be written is not opened
        // and ready stays false.
        ready = store.isValid() &&
                DeliveryCompanies::write(store.folder(), TempStore::password(), company) &&
                dm.openStore(store.folder(), TempStore::password()).connected;
    }
    // Members are built in this order: pdf takes its path from out, and workflow takes the records
    // of dm, so neither may move above what it uses.
    TempStore store;
    QTemporaryDir out;
    ScriptedInteraction interaction;
    TDmquestionario dm{interaction};
    PdfOutput pdf{out.filePath(QStringLiteral("out.pdf"))};
    PrintWorkflow workflow{dm.companyRecords(),
                           interaction,
                           pdf,
                           {Program::programTitle(), company, Program::surveyYear}};
    bool ready = false;
};

} // namespace

static void BM_FilledQuestionnairePdf(benchmark::State& state)
{
    Printing printing(30);
    if (!printing.ready) {
        state.SkipWithError("store not prepared");
        return;
    }
    const quint32 everything = ChapterSelection().flags();
    for (auto _ : state)
        if (!printing.workflow.printQuestionnaire(company, everything, 1))
            state.SkipWithError("not printed");
}
BENCHMARK(BM_FilledQuestionnairePdf)->Unit(benchmark::kMillisecond);

static void BM_ErrorReportOfSixtyLinesPdf(benchmark::State& state)
{
    Printing printing(0);
    if (!printing.ready) {
        state.SkipWithError("store not prepared");
        return;
    }
    QList<ErrorReport::Entry> lines;
    // The numbers run from 100 (i = 0) to 159 (i = 59), and every entry carries two detail texts.
    for (int i = 0; i < 60; ++i)
        lines.append(
            {QStringLiteral(" %1: Valor do código informado não confere com o total do capítulo.")
                 .arg(100 + i),
             {QStringLiteral("Código 061 - Salários (capítulo 14): 2.000.000"),
              QStringLiteral("Soma dos códigos 061 + 062 + 063: 2.100.000 | Código 178: "
                             "2.000.000 | Diferença: 100.000")}});
    for (auto _ : state)
        if (!printing.workflow.printErrors(company, lines, 1))
            state.SkipWithError("not printed");
}
BENCHMARK(BM_ErrorReportOfSixtyLinesPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to happen before the application object exists, because Qt picks its platform plugin
    // while constructing it. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

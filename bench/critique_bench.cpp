// The critique: one run over a company in memory, catalogue construction
// included, and one run through the store.
#include "CoreBenchmarkMain.h"
#include "CritiqueFixture.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/TCriticaCQOVINF.h"
#include "core/store/TDmquestionario.h"

#include <benchmark/benchmark.h>

namespace
{

void RunInMemory(benchmark::State& state)
{
    // Built once outside the loop; the two changed values below apply to every pass.
    CritiqueFixture company;
    company.emp.set(QStringLiteral("V0083"), QVariant()); // a few lines to produce
    company.reg.set(QStringLiteral("V0206"), 301.0);
    for (auto _ : state) {
        // Constructed inside the loop so that its cost is measured and each pass has its own
        // lines.
        TCriticaCQOVINF critique(company.environment, Program::surveyYear);
        critique.CriticaCompleta(company.cad, company.emp, company.reg, company.regAnterior);
        benchmark::DoNotOptimize(critique.lines().size());
    }
    // The rate flag divides the count by the measured time: 2,000 passes in 0.5 s give 4,000
    // runs/s.
    state.counters["runs/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RunInMemory)->Unit(benchmark::kMicrosecond);

void RunThroughTheStore(benchmark::State& state)
{
    TempStore store;
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(store.folder(), TempStore::password());
    const QString root = QStringLiteral("11222333");
    // The company parameter is set before the open. Each set then gets one row holding just the
    // year and the root.
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        set->setParam(QStringLiteral("pEmpresa"), root);
        set->open();
        set->append();
        set->setValue(QStringLiteral("ANOPESQ"), Program::surveyYear);
        set->setValue(QStringLiteral("EMPRESA"), root);
        set->post();
    }
    // Comes after the posts, so the company already has its three rows when the data module turns
    // to it.
    dm.switchToCompany(root);
    for (auto _ : state) {
        const CritiqueRun::Result result = CritiqueRun(dm, interaction, Program::surveyYear).run();
        benchmark::DoNotOptimize(result.lines.size());
    }
}
BENCHMARK(RunThroughTheStore)->Unit(benchmark::kMillisecond);

} // namespace

// The application object is created before the benchmarks run and outlives them, as the store
// benchmark needs.
int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}

// The critique: one run over a company in memory, catalogue construction
// included, and one run through the store; each without and with the
// explanations of its lines (fields, stored values, compared figures), side by side.
#include "CoreBenchmarkMain.h"
#include "CritiqueFixture.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/ErrorExplanation.h"
#include "core/critique/TCriticaCQOVINF.h"
#include "core/session/TDmquestionario.h"

#include <benchmark/benchmark.h>

namespace
{

// A company in memory with lines of every kind of comparison: sums, shares,
// the previous year, the mean salary.
CritiqueFixture companyWithErrors()
{
    // Edits are relative to the fixture's own figures: V0178 rises by 1000, V030A becomes three
    // times V0030, V0041 moves by one. Each source figure is read when its line runs, so an edit
    // inserted above can change the results below it.
    CritiqueFixture company;
    company.emp.set(QStringLiteral("V0083"), QVariant());
    company.reg.set(QStringLiteral("V0206"), 301.0);
    company.reg.set(QStringLiteral("V0178"), company.reg.number("V0178") + 1000);
    company.emp.set(QStringLiteral("V0028"), company.emp.number("V0021"));
    company.emp.set(QStringLiteral("V030A"), company.emp.number("V0030") * 3);
    company.emp.set(QStringLiteral("V0041"), company.emp.number("V0041") + 1);
    return company;
}

// Argument 0 times the critique alone, argument 1 adds the explanation of its lines; the
// difference between the two is the cost of explaining. The company and its rows are prepared
// once, outside the timed loop.
void RunInMemory(benchmark::State& state)
{
    const bool explained = state.range(0) != 0;
    CritiqueFixture company = companyWithErrors();
    const CompanyRows rows{company.cad, company.emp, company.reg, company.regAnterior};
    for (auto _ : state) {
        // A new object for each iteration, so that its construction is timed and no lines carry
        // over from the run before.
        TCriticaCQOVINF critique(company.environment, Program::surveyYear);
        critique.CriticaCompleta(company.cad, company.emp, company.reg, company.regAnterior);
        if (explained)
            benchmark::DoNotOptimize(explainLines(critique.lines(), rows));
        benchmark::DoNotOptimize(critique.lines().size());
    }
    // The library divides a rate counter by the measured time: 2000 iterations in 0.5 s are
    // reported as 4000 runs/s.
    state.counters["runs/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The critiques of the loop are gone by now, so one more untimed run supplies the line count.
    TCriticaCQOVINF critique(company.environment, Program::surveyYear);
    critique.CriticaCompleta(company.cad, company.emp, company.reg, company.regAnterior);
    state.counters["lines"] = double(critique.lines().size());
}
BENCHMARK(RunInMemory)->ArgName("explained")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void RunThroughTheStore(benchmark::State& state)
{
    const bool explained = state.range(0) != 0;
    TempStore store;
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(store.folder(), TempStore::password());
    const QString root = QStringLiteral("11222333");
    // The company parameter is set before the dataset opens, and the new row carries the same root
    // in EMPRESA as the parameter.
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        set->setParam(QStringLiteral("pEmpresa"), root);
        set->open();
        set->append();
        set->setValue(QStringLiteral("ANOPESQ"), Program::surveyYear);
        set->setValue(QStringLiteral("EMPRESA"), root);
        set->post();
    }
    // Comes after the rows are posted, so the company already has its three rows when the data
    // module switches to it.
    dm.switchToCompany(*CnpjRoot::parse(root));
    qsizetype lines = 0;
    for (auto _ : state) {
        const CritiqueRun::Result result = CritiqueRun(dm, interaction, Program::surveyYear).run();
        if (explained)
            benchmark::DoNotOptimize(explainLines(result.lines, CompanyRows::current(dm)));
        // Overwritten by each iteration; the counter reports the count of the last run, not a sum.
        lines = result.lines.size();
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(RunThroughTheStore)->ArgName("explained")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}

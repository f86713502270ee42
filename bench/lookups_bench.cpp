// Loading the municipalities of SP (645 of 5,570 rows) into a list, as the
// address chapters do whenever the unit changes.
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "core/store/reference/ReferenceLookups.h"
#include "core/store/repair/StoreLayout.h"
#include "formats/common/FederativeUnits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

// The country's municipality count, SP's share of it in unit 35.
bool writeMunicipalities(const QString& sourceFolder)
{
    // Writes the source table as tab-separated text: a line naming the columns, two index lines,
    // then the rows. Returns false if the file can't be opened or the text isn't written in full.
    QFile file(QDir(sourceFolder).filePath(QStringLiteral("MUNICIPIOS.tsv")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // SP is taken out so that the rows after the first 645 can't add to its count, which the
    // benchmark checks exactly.
    QStringList otherUnits = FederativeUnits::abbreviations();
    otherUnits.removeOne(QStringLiteral("SP"));
    QByteArray text = "UF:t2\tCODMUNIC:t5\tDSCMUNIC:t45\n#index UF,DSCMUNIC\n#index UF,CODMUNIC\n";
    for (int i = 0; i < 5570; ++i) {
        // Rows 0 to 644 belong to SP, the other 4925 rotate through the remaining units. The row
        // number, padded to five digits, is the code (42 gives 00042). The names run 0, 2349,
        // 4698, 1477 and so on; 7919 shares no factor with 5570, so no number repeats.
        const QString uf = FederativeUnits::code(i < 645 ? QStringLiteral("SP")
                                                         : otherUnits[i % otherUnits.size()]);
        // Names out of code order, so the list really is sorted by the statement.
        text += QStringLiteral("%1\t%2\tMunicípio %3 de São Paulo\n")
                    .arg(uf)
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg((i * 7919) % 5570)
                    .toUtf8();
    }
    return file.write(text) == text.size();
}

void LoadMunicipalitiesOfSP(benchmark::State& state)
{
    // Declared before the data module, so the folder is removed only after the module using it is
    // destroyed.
    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("src"));
    const QString folder = dir.filePath(QStringLiteral("db"));
    // The steps run left to right and stop at the first failure; the source file must exist before
    // the reference tables are built from it.
    if (!QDir().mkpath(sources) || !writeMunicipalities(sources) ||
        !StoreLayout::buildReferenceTables(folder, sources, TempStore::password()) ||
        !StoreLayout::createMissingQuestionnaireTables(folder, TempStore::password())) {
        state.SkipWithError("fixture store not built");
        return;
    }
    ScriptedInteraction interaction;
    TDmquestionario dm(interaction);
    dm.openStore(folder, TempStore::password());
    ReferenceLookups lookups(dm.companyRecords(), interaction);
    for (auto _ : state) {
        QStringList names;
        if (lookups.openMunicipalities(QStringLiteral("SP"))) {
            DataSet& set = lookups.municipalities();
            names.reserve(set.rowCount());
            for (set.first(); !set.atEnd(); set.next())
                names << set.text(QStringLiteral("DSCMUNIC"));
        }
        // A failed open leaves the list empty, so this one check catches that as well as a wrong
        // selection.
        if (names.size() != 645) {
            state.SkipWithError("wrong number of municipalities");
            return;
        }
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(LoadMunicipalitiesOfSP)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

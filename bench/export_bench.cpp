// Delivery export of a fully filled company (every field, 30 justifications),
// without dialogs, from the checks to the verified package in place.
// Target: under 400 ms on a quiet machine. BM_OpenTableWithPassword is the
// store's key derivation for one table file; an export opens eight of them
// (the four delivery copies, then the four unpacked ones).
#include "CoreBenchmarkMain.h"
#include "DeliveryCompanies.h"
#include "TableOpenBenchmark.h"
#include "TempStore.h"
#include "UnattendedInteraction.h"
#include "core/app/Settings.h"
#include "core/delivery/DeliveryExport.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

const QString root = QStringLiteral("11222333");

} // namespace

static void BM_ExportFilledCompany(benchmark::State& state)
{
    TempStore store;
    QTemporaryDir out;
    DeliveryCompanies::Company company{root};
    company.everyField = true;
    company.justifications = 30;
    if (!store.isValid() ||
        !DeliveryCompanies::write(store.folder(), TempStore::password(), company)) {
        state.SkipWithError("store not prepared");
        return;
    }
    SqlDatabase db;
    db.open(TableFiles::dataFile(store.folder(), QStringLiteral("InfCadc")), TempStore::password());
    const auto companies = CompanyRecords(db).companies(CompanyRecords::ListOrder::ByRoot);
    if (!companies || companies->isEmpty()) {
        state.SkipWithError("company not found");
        return;
    }
    const QString tagKey =
        Settings::fromFile(QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini")).packageTagKey();
    UnattendedInteraction interaction(out.path());
    for (auto _ : state) {
        DeliveryExport delivery(interaction, store.folder(), TempStore::password(), tagKey);
        delivery.setRemovableRootProbe([](const QString&) { return QString(); });
        if (delivery.run(companies->first()).outcome != DeliveryExport::Outcome::Exported)
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ExportFilledCompany)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OpenTableWithPassword)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}

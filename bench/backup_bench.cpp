// Backup and restore of one fully filled company (every field, 30
// justifications), without dialogs. Target: each under 300 ms on a quiet
// machine. BM_OpenTableWithPassword is the store's key derivation
// for one table file: a backup attaches its five table copies with the
// password; a restore reads the archive's JSON entries and opens no file.
#include "CoreBenchmarkMain.h"
#include "DeliveryCompanies.h"
#include "TableOpenBenchmark.h"
#include "TempStore.h"
#include "UnattendedInteraction.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/store/SqlDatabase.h"
#include "core/store/TDmquestionario.h"
#include "core/store/TableFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

const QString root = QStringLiteral("11222333");

// A store with the company, a folder for its archive, and the data module over them.
struct Prepared {
    TempStore store;
    QTemporaryDir out;
    QString archive() const
    {
        return QDir(out.path())
            .filePath(QStringLiteral("BkpQovCom23_") + root + QStringLiteral(".dat"));
    }
    bool valid()
    {
        DeliveryCompanies::Company company{root};
        company.everyField = true;
        company.justifications = 30;
        return store.isValid() && out.isValid() &&
               DeliveryCompanies::write(store.folder(), TempStore::password(), company);
    }
};

std::optional<QStringList> theCompany()
{
    return QStringList{root};
}

} // namespace

static void BM_BackupFilledCompany(benchmark::State& state)
{
    Prepared prepared;
    if (!prepared.valid()) {
        state.SkipWithError("store not prepared");
        return;
    }
    UnattendedInteraction interaction(prepared.out.path(), QString());
    TDmquestionario dm(interaction);
    dm.openStore(prepared.store.folder(), TempStore::password());
    for (auto _ : state) {
        if (TBackup(dm, interaction, prepared.store.root()).run(theCompany).outcome !=
            TBackup::Outcome::Done)
            state.SkipWithError("backup failed");
    }
}
BENCHMARK(BM_BackupFilledCompany)->Unit(benchmark::kMillisecond);

static void BM_RestoreFilledCompany(benchmark::State& state)
{
    Prepared prepared;
    if (!prepared.valid()) {
        state.SkipWithError("store not prepared");
        return;
    }
    UnattendedInteraction interaction(prepared.out.path(), prepared.archive());
    TDmquestionario dm(interaction);
    dm.openStore(prepared.store.folder(), TempStore::password());
    if (TBackup(dm, interaction, prepared.store.root()).run(theCompany).outcome !=
        TBackup::Outcome::Done) {
        state.SkipWithError("backup failed");
        return;
    }
    for (auto _ : state) {
        // The company is there: every table is replaced, as after Yes.
        if (!TRestore(dm, interaction).restore(theCompany).restored)
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_RestoreFilledCompany)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OpenTableWithPassword)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}

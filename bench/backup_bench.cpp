// Backup and restore of one fully filled company (every field, 30
// justifications), without dialogs. Target: each under 300 ms on a quiet
// machine. The many-company cases show what grows with the store and the
// archive: the table copies of a backup, and a restore of every company. BM_OpenTableWithPassword
// is the store's key derivation for one table file: a backup attaches its five table copies with
// the password; a restore reads the archive's JSON entries and opens no file.
#include "CoreBenchmarkMain.h"
#include "DeliveryCompanies.h"
#include "TableOpenBenchmark.h"
#include "TempStore.h"
#include "UnattendedInteraction.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"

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

std::optional<QList<CnpjRoot>> theCompany()
{
    return QList<CnpjRoot>{*CnpjRoot::parse(root)};
}

std::optional<QStringList> theArchivedCompany(const QList<CompanyRecords::CompanyRow>&)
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
        if (TBackup(dm.storeFolder(), dm.tablePassword(), interaction, prepared.store.root())
                .run(theCompany)
                .outcome != TBackup::Outcome::Done)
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
    if (TBackup(dm.storeFolder(), dm.tablePassword(), interaction, prepared.store.root())
            .run(theCompany)
            .outcome != TBackup::Outcome::Done) {
        state.SkipWithError("backup failed");
        return;
    }
    for (auto _ : state) {
        // The company is there: every table is replaced, as after Yes.
        CompanyRecords records = dm.companyRecords();
        if (!TRestore(records, dm.storeFolder(), interaction).restore(theArchivedCompany).restored)
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_RestoreFilledCompany)->Unit(benchmark::kMillisecond);

// A branch network's store: every company filled, all of them in one archive.
struct ManyCompanies {
    explicit ManyCompanies(int count)
    {
        ready = store.isValid() && out.isValid();
        for (int i = 0; ready && i < count; ++i) {
            DeliveryCompanies::Company company{QString::number(10000000 + i)};
            company.everyField = true;
            company.justifications = 5;
            roots << company.root;
            companies << *CnpjRoot::parse(company.root);
            ready = DeliveryCompanies::write(store.folder(), TempStore::password(), company);
        }
    }
    QString archive() const
    {
        return QDir(out.path())
            .filePath(QStringLiteral("BkpQovCom23_") + roots.first() + QStringLiteral(".dat"));
    }
    TempStore store;
    QTemporaryDir out;
    QStringList roots;
    QList<CnpjRoot> companies;
    bool ready = false;
};

static void BM_BackupManyCompanies(benchmark::State& state)
{
    ManyCompanies many(static_cast<int>(state.range(0)));
    if (!many.ready) {
        state.SkipWithError("store not prepared");
        return;
    }
    UnattendedInteraction interaction(many.out.path(), QString());
    TDmquestionario dm(interaction);
    dm.openStore(many.store.folder(), TempStore::password());
    const auto all = [&many]() -> std::optional<QList<CnpjRoot>> { return many.companies; };
    for (auto _ : state) {
        if (TBackup(dm.storeFolder(), dm.tablePassword(), interaction, many.store.root())
                .run(all)
                .outcome != TBackup::Outcome::Done)
            state.SkipWithError("backup failed");
    }
}
BENCHMARK(BM_BackupManyCompanies)->Arg(300)->Unit(benchmark::kMillisecond);

static void BM_RestoreManyCompanies(benchmark::State& state)
{
    ManyCompanies many(static_cast<int>(state.range(0)));
    if (!many.ready) {
        state.SkipWithError("store not prepared");
        return;
    }
    UnattendedInteraction interaction(many.out.path(), many.archive());
    TDmquestionario dm(interaction);
    dm.openStore(many.store.folder(), TempStore::password());
    const auto all = [&many]() -> std::optional<QList<CnpjRoot>> { return many.companies; };
    if (TBackup(dm.storeFolder(), dm.tablePassword(), interaction, many.store.root())
            .run(all)
            .outcome != TBackup::Outcome::Done) {
        state.SkipWithError("backup failed");
        return;
    }
    CompanyRecords records = dm.companyRecords();
    const auto archived = [&many](const QList<CompanyRecords::CompanyRow>&) {
        return std::optional<QStringList>(many.roots);
    };
    for (auto _ : state) {
        if (!TRestore(records, dm.storeFolder(), interaction).restore(archived).restored)
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_RestoreManyCompanies)->Arg(300)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OpenTableWithPassword)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runCoreBenchmarks(argc, argv);
}

#pragma once

#include "TempStore.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"

#include <benchmark/benchmark.h>

// One table file opened with the table password, as every workflow opens its
// files. The key is derived once per process and salt; the iterations after
// the first show the open with the derived key, the first (and a workflow's
// first file) pays the derivation. Registered by each benchmark program that
// reports how much of its time goes there.
inline void BM_OpenTableWithPassword(benchmark::State& state)
{
    TempStore store;
    const QString file = TableFiles::dataFile(store.folder(), QStringLiteral("InfCadc"));
    for (auto _ : state) {
        SqlDatabase db;
        if (!db.open(file, TempStore::password()))
            state.SkipWithError("table not opened");
    }
}

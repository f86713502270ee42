#pragma once

#include "TempStore.h"
#include "store/SqlDatabase.h"
#include "store/TableFiles.h"

#include <benchmark/benchmark.h>

// The floor of every workflow that opens table files: one file opened with
// the table password, key derivation included. Registered by each benchmark
// program that reports how much of its time goes there.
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

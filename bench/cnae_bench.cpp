// The first search of the description check: the words of a vague description,
// widened by their synonym groups, over the shipped CNAE description list, and
// over a list twelve times as long (about the size of the full classification).
#include "StoreTextFiles.h"
#include "core/questionnaire/CnaeSearch.h"
#include "core/questionnaire/StoreTextFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

const QString description = QStringLiteral("Comércio varejista de roupas e acessórios");

// Shared by both benchmarks, which differ only in the folder. The list is obtained before the
// loop, so its loading is not timed.
void runFirstSearches(benchmark::State& state, const QString& folder)
{
    const auto list = CnaeDescriptionList::shared(folder);
    if (!list) {
        state.SkipWithError("description list not read");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        // A new object in each pass keeps every measured search a first one.
        CnaeSearch search(folder, list);
        search.setMode(CnaeSearch::Mode::Anywhere);
        if (search.search(description) != CnaeSearch::Outcome::Searched) {
            state.SkipWithError("search failed");
            return;
        }
        found = search.rowCount();
        // Keeps the compiler from dropping the count as an unused result.
        benchmark::DoNotOptimize(found);
    }
    // Reported beside the time: the length of the list, and the matches of the last pass.
    state.counters["rows"] = double(list->rows().size());
    state.counters["found"] = found;
}

void FirstSearchShippedList(benchmark::State& state)
{
    runFirstSearches(state, QStringLiteral(QOV_SHIPPED_STORE_DIR));
}

void FirstSearchTwelveTimesLonger(benchmark::State& state)
{
    const QString shipped = QStringLiteral(QOV_SHIPPED_STORE_DIR);
    const std::optional<QStringList> lines =
        readStoreTextLines(shipped, CnaeDescriptionList::fileName);
    const std::optional<QStringList> synonyms =
        readStoreTextLines(shipped, CnaeSearch::synonymFileName);
    // Has to live until runFirstSearches returns, because the folder is deleted with it.
    QTemporaryDir dir;
    QStringList longer;
    // A list of n lines becomes 12n, each text occurring twelve times. If the list was not read,
    // the loop does not run and the optional is not dereferenced.
    for (int i = 0; lines && i < 12; ++i)
        longer += *lines;
    // The optionals are tested first, so *synonyms is reached only when it holds a value. The
    // synonyms are written once, not lengthened.
    if (!lines || !synonyms ||
        !writeStoreTextFile(dir.path(), CnaeDescriptionList::fileName, longer) ||
        !writeStoreTextFile(dir.path(), CnaeSearch::synonymFileName, *synonyms)) {
        state.SkipWithError("fixture files not written");
        return;
    }
    runFirstSearches(state, dir.path());
}

} // namespace

BENCHMARK(FirstSearchShippedList)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSearchTwelveTimesLonger)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

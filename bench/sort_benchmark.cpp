// The grid sort against std::sort of the same keys with the same comparison, for a key of
// many values (names) and a key of few (a category out of three).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/KeyCollator.h"
#include "store/ReminderTable.h"
#include "views/main/logic/RowSort.h"

namespace {

constexpr int KeyColumn = ReminderTable::Name;

const KeyCollator& collator() {
    static const KeyCollator keyCollator;
    return keyCollator;
}

std::string randomName(std::mt19937& random) {
    std::uniform_int_distribution<int> length(4, 14);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string name(1, static_cast<char>('A' + letter(random)));
    for (int n = length(random); n > 0; --n) {
        name += static_cast<char>('a' + letter(random));
    }
    return name;
}

std::string randomCategory(std::mt19937& random) {
    static const std::string categories[] = {"Personal", "Family", "Work"};
    return categories[std::uniform_int_distribution<int>(0, 2)(random)];
}

using KeyMaker = std::string (*)(std::mt19937&);

// A table like a loaded one: the key in the name column, the other cells filled as well so
// that moving a row costs what it costs in the program.
ReminderTable makeTable(int dataRows, KeyMaker makeKey) {
    std::mt19937 random(20240101u);
    ReminderTable table;
    table.setRowCount(dataRows + 1);
    for (int row = 1; row <= dataRows; ++row) {
        table.setRow(row, {makeKey(random), "12/03/1970", "03-12", "1970-03-12", "12", "04",
                           "Personal", std::to_string(row - 1)});
    }
    return table;
}

void sortGrid(benchmark::State& state, KeyMaker makeKey, int dataRows) {
    const ReminderTable unsorted = makeTable(dataRows, makeKey);
    ReminderTable table;
    for (auto _ : state) {
        // Restoring the input by assignment reuses the table's memory, so the timed part holds
        // nothing but the sort's own allocations.
        state.PauseTiming();
        table = unsorted;
        state.ResumeTiming();
        SortGrid(table, KeyColumn, true, collator());
        benchmark::DoNotOptimize(table);
    }
}

void stdSort(benchmark::State& state, KeyMaker makeKey, int dataRows) {
    const ReminderTable table = makeTable(dataRows, makeKey);
    // The texts are read out of the table once, before the timing: std::sort gets them for free.
    std::vector<std::string> keys(static_cast<std::size_t>(dataRows) + 1);
    for (int row = 1; row <= dataRows; ++row) {
        keys[static_cast<std::size_t>(row)] = table.cell(KeyColumn, row);
    }
    std::vector<int> rows(static_cast<std::size_t>(dataRows));
    for (auto _ : state) {
        std::iota(rows.begin(), rows.end(), 1);
        std::sort(rows.begin(), rows.end(), [&](int a, int b) {
            return collator().compare(keys[static_cast<std::size_t>(a)],
                                      keys[static_cast<std::size_t>(b)]) < 0;
        });
        benchmark::DoNotOptimize(rows.data());
    }
}

void registerCases() {
    const struct {
        const char* name;
        KeyMaker makeKey;
    } keys[] = {{"name", randomName}, {"three", randomCategory}};
    for (const auto& key : keys) {
        for (int dataRows : {1000, 10000, 100000}) {
            const std::string suffix = std::string("/") + key.name + "/" + std::to_string(dataRows);
            benchmark::RegisterBenchmark(("SortGrid" + suffix).c_str(), sortGrid, key.makeKey,
                                         dataRows)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("StdSort" + suffix).c_str(), stdSort, key.makeKey,
                                         dataRows)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    registerCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

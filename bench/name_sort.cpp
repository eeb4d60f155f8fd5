// Sorting the names of a million loaded contacts, stably and byte-wise: the store's radix
// sort beside a stable comparison sort with strcmp, on the names in file order (shuffled) and
// in name order (as this program writes a phone book).
#include "data_corpus.h"

#include <name_sort.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// The names one after the other in one text, each ended by a NUL, as a load leaves them.
struct Names {
    std::string text;
    std::vector<FileRecord> records;
    explicit Names(bool sorted) {
        std::vector<std::string> names;
        for (corpus::Record& r : corpus::Make(corpus::kContacts))
            names.push_back(std::move(r.name));
        if (sorted) std::stable_sort(names.begin(), names.end());
        for (const std::string& name : names) {
            uint32_t at = uint32_t(text.size());
            records.push_back({at, at, FileRecord::kNoNote, 'h'});
            text += name;
            text += '\0';
        }
    }
    const char* Name(uint32_t i) const { return text.data() + records[i].name; }
};

const Names& Of(benchmark::State& state) {
    static Names shuffled(false), sorted(true);
    return state.range(0) ? shuffled : sorted;
}

void BM_SortByName_Radix(benchmark::State& state) {
    const Names& names = Of(state);
    std::vector<uint32_t> order;
    std::vector<uint8_t> equal;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SortByName(names.text.data(), names.records, order, equal));
        benchmark::DoNotOptimize(order.data());
    }
}

void BM_SortByName_StableStrcmp(benchmark::State& state) {
    const Names& names = Of(state);
    std::vector<uint32_t> order(names.records.size());
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return strcmp(names.Name(a), names.Name(b)) < 0;
        });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_SortByName_Radix)->ArgName("shuffled")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByName_StableStrcmp)
    ->ArgName("shuffled")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

} // namespace

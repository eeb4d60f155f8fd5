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

struct Names {
    std::vector<std::string> texts;
    std::vector<Person> records;
    explicit Names(bool sorted) {
        for (corpus::Record& r : corpus::Make(corpus::kContacts))
            texts.push_back(std::move(r.name));
        if (sorted) std::stable_sort(texts.begin(), texts.end());
        static char empty[] = "";
        for (std::string& t : texts)
            records.push_back(
                Person{.name = t.data(), .tel = empty, .location = 'h', .note = empty});
    }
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
        SortByName(names.records, order, equal);
        benchmark::DoNotOptimize(order.data());
    }
}

void BM_SortByName_StableStrcmp(benchmark::State& state) {
    const Names& names = Of(state);
    std::vector<uint32_t> order(names.records.size());
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            return strcmp(names.records[a].name, names.records[b].name) < 0;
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

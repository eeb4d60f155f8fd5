// Taking back an import of 100,000 contacts in one Undo, as after a large vCard import.
#include "data_corpus.h"

#include <data.h>
#include <history.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int kImported = 100000;

void BM_Undo_Import100k(benchmark::State& state) {
    std::vector<corpus::Record> records = corpus::Make(kImported);
    std::vector<Person> people;
    for (corpus::Record& r : records)
        people.push_back(Person{.name = r.name.data(),
                                .tel = r.tel.data(),
                                .location = r.location,
                                .note = r.note.data()});
    Data store;
    History steps;
    for (auto _ : state) {
        state.PauseTiming();
        store.New();
        steps.Clear();
        store.CreateAll(people);
        for (int32_t i = 0; i < store.count; i++)
            steps.NoteAdded(store.people[i]->id);
        steps.Commit();
        state.ResumeTiming();
        int32_t select = -1;
        benchmark::DoNotOptimize(steps.Undo(store, &select));
    }
}

} // namespace

BENCHMARK(BM_Undo_Import100k)->Unit(benchmark::kMillisecond);

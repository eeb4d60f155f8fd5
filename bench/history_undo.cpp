// Taking back an import of 100,000 contacts in one Undo, as after a large vCard import, and
// bringing them back in one Redo (as an Undo of deleting them all does).
#include "data_corpus.h"

#include <data.h>
#include <history.h>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kImported = 100000;

std::vector<Person> PeopleOf(std::vector<corpus::Record>& records) {
    std::vector<Person> people;
    for (corpus::Record& r : records)
        people.push_back(Person{.name = r.name.data(),
                                .tel = r.tel.data(),
                                .location = r.location,
                                .note = r.note.data()});
    return people;
}

// A store holding the others, given the people in one import step.
void Imported(Data& store, History& steps, const std::vector<Person>& people,
              const std::vector<Person>& others = {}) {
    store.New();
    steps.Clear();
    store.CreateAll(others);
    uint32_t before = 0; // the highest serial number before the import
    for (int32_t i = 0; i < store.count; i++)
        before = std::max(before, store.people[i]->id);
    store.CreateAll(people);
    for (int32_t i = 0; i < store.count; i++)
        if (store.people[i]->id > before) steps.NoteAdded(store.people[i]->id);
    steps.Commit();
}

void BM_Undo_Import100k(benchmark::State& state) {
    std::vector<corpus::Record> records = corpus::Make(kImported);
    std::vector<Person> people = PeopleOf(records);
    Data store;
    History steps;
    for (auto _ : state) {
        state.PauseTiming();
        Imported(store, steps, people);
        state.ResumeTiming();
        int32_t select = -1;
        benchmark::DoNotOptimize(steps.Undo(store, &select));
    }
}

// The import came into a book of as many other contacts, their names between the others'.
void BM_Redo_Import100kAmong100k(benchmark::State& state) {
    std::vector<corpus::Record> records = corpus::Make(2 * kImported);
    std::vector<Person> all = PeopleOf(records), people, others;
    for (size_t i = 0; i < all.size(); i++)
        (i % 2 ? people : others).push_back(all[i]);
    Data store;
    History steps;
    for (auto _ : state) {
        state.PauseTiming();
        Imported(store, steps, people, others);
        int32_t select = -1;
        steps.Undo(store, &select);
        state.ResumeTiming();
        benchmark::DoNotOptimize(steps.Redo(store, &select));
    }
}

} // namespace

BENCHMARK(BM_Undo_Import100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redo_Import100kAmong100k)->Unit(benchmark::kMillisecond);

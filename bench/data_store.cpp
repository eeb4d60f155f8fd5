// Changes to a store of a million contacts, each beside one memmove of the whole pointer
// array (the cost of the plainest insertion); the documented exchange sort on 10,000 records
// beside ours for scale; and what a million contacts take in memory.
#include "data_corpus.h"

#include <data.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>

namespace {

// The lambda runs on the first call only, so loading falls before the caller's timed loop and
// later callers get the same store. Nothing deletes it, and the benchmarks share it: each Create
// must be paired with a Delete to keep the count, while the Modif runs do change records.
Data& Million() {
    static Data* d = [] {
        Data* s = new Data;
        s->Load(corpus::ShuffledFile().c_str());
        return s;
    }();
    return *d;
}

// The Person only points at its texts: tel and note are static and shared by every result, and
// name must outlive it, which the string literals passed here do.
Person Temporary(const char* name) {
    static char tel[] = "+46 123", note[] = "";
    return Person{.name = const_cast<char*>(name), .tel = tel, .location = 'h', .note = note};
}

void BM_MemmoveWholeArray(benchmark::State& state) {
    // One slot more than the contacts, so that shifting them all up by one stays inside the array.
    std::vector<Person*> array(corpus::kContacts + 1);
    for (auto _ : state) {
        memmove(array.data() + 1, array.data(), sizeof(Person*) * corpus::kContacts);
        // Makes the compiler assume the array is read, so the memmove cannot be dropped as unused
        // work.
        benchmark::ClobberMemory();
    }
}

// Worst place: before every other name, so every pointer moves.
void BM_Create_First(benchmark::State& state) {
    Data& d = Million();
    Person p = Temporary("!first");
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.Create(p));
        state.PauseTiming();
        // The new record sits at index 0 because '!' sorts before letters and digits; removing it
        // untimed gives every iteration the same count.
        d.Delete(0);
        state.ResumeTiming();
    }
}

void BM_Delete_First(benchmark::State& state) {
    Data& d = Million();
    Person p = Temporary("!first");
    for (auto _ : state) {
        state.PauseTiming();
        d.Create(p);
        state.ResumeTiming();
        d.Delete(0);
    }
}

// The record travels the whole array, down and back up on alternate iterations.
void ModifAcross(benchmark::State& state, Data& d) {
    Person down = Temporary("!first"), up = Temporary("~last");
    bool atEnd = true;
    // Puts a "~last" record at the end before timing starts, which is the state that atEnd = true
    // claims.
    d.Modif(&up, 0);
    for (auto _ : state) {
        // Each step relies on where the one before left the record: the first turns the last
        // record into "!first", which moves to index 0, the second turns index 0 into "~last",
        // which moves back to count - 1.
        int32_t i = atEnd ? d.Modif(&down, d.count - 1) : d.Modif(&up, 0);
        benchmark::DoNotOptimize(i);
        atEnd = !atEnd;
    }
}

void BM_Modif_AcrossAll(benchmark::State& state) {
    ModifAcross(state, Million());
}

BENCHMARK(BM_MemmoveWholeArray)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Create_First)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Delete_First)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Modif_AcrossAll)->Unit(benchmark::kMicrosecond);

// For scale: a change on 10,000 records followed by the documented full exchange sort.
Data& TenThousand() {
    static Data* d = [] {
        Data* s = new Data;
        // The temporary vector lives until the loop ends, so the pointers into r's strings are
        // valid during each Create.
        for (const corpus::Record& r : corpus::Make(10000)) {
            Person p{.name = const_cast<char*>(r.name.c_str()),
                     .tel = const_cast<char*>(r.tel.c_str()),
                     .location = r.location,
                     .note = const_cast<char*>(r.note.c_str())};
            s->Create(p);
        }
        return s;
    }();
    return *d;
}

void BM_ExchangeSortModif_10k(benchmark::State& state) {
    Data& d = TenThousand();
    // Copies the pointers, not the people, so the swaps below leave the shared store as it was.
    std::vector<Person*> array(d.people, d.people + d.count);
    Person changed = Temporary("!first");
    int32_t n = d.count;
    for (auto _ : state) {
        // A fresh copy each time, since the last pass left its copy sorted. Copying is timed too,
        // but is small beside the 10,000 * 9,999 / 2 = 49,995,000 comparisons.
        std::vector<Person*> a = array;
        a[n - 1] = &changed;
        int32_t t = n - 1;
        for (int32_t i = 0; i < n; i++)
            for (int32_t j = i + 1; j < n; j++)
                if (strcmp(a[i]->name, a[j]->name) > 0) {
                    // t follows the changed record through the swaps. With names C, D, !first and
                    // t = 2, the swap of 0 and 2 sets t to 0, and the later swap of 1 and 2 leaves
                    // it there.
                    if (i == t)
                        t = j;
                    else if (j == t)
                        t = i;
                    std::swap(a[i], a[j]);
                }
        benchmark::DoNotOptimize(t);
    }
}

void BM_Modif_AcrossAll_10k(benchmark::State& state) {
    ModifAcross(state, TenThousand());
}

BENCHMARK(BM_ExchangeSortModif_10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Modif_AcrossAll_10k)->Unit(benchmark::kMicrosecond);

// Memory of a million contacts: allocated bytes (mallinfo2) and resident pages, per contact,
// beside the texts themselves (each with its terminator).
long ResidentBytes() {
    long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    // The second field of statm is the resident page count; if the file cannot be opened or
    // parsed, the result is 0.
    if (f && fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    if (f) fclose(f);
    return resident * sysconf(_SC_PAGESIZE);
}

size_t AllocatedBytes() {
    struct mallinfo2 m = mallinfo2();
    // uordblks leaves out blocks that malloc maps separately, as it does for very large ones;
    // hblkhd adds them.
    return m.uordblks + m.hblkhd;
}

void Measure(benchmark::State& state, bool load) {
    std::vector<corpus::Record> records;
    if (load) {
        // Called ahead of the loop so that any work of a first call falls outside the readings.
        corpus::ShuffledFile();
    } else { // in name order, so that each Create appends instead of moving the array
        records = corpus::Make(corpus::kContacts);
        std::stable_sort(
            records.begin(), records.end(),
            [](const corpus::Record& a, const corpus::Record& b) { return a.name < b.name; });
    }
    for (auto _ : state) {
        // Hands free heap pages back to the system first; otherwise the store could fill pages
        // already resident and the growth would look too small.
        malloc_trim(0);
        // Whatever is already alive, such as the records or the store of Million, is in this
        // baseline and cancels out in the differences below.
        size_t allocated = AllocatedBytes();
        long resident = ResidentBytes();
        Data* d = new Data;
        if (load) {
            d->Load(corpus::ShuffledFile().c_str());
        } else {
            for (const corpus::Record& r : records) {
                Person p{.name = const_cast<char*>(r.name.c_str()),
                         .tel = const_cast<char*>(r.tel.c_str()),
                         .location = r.location,
                         .note = const_cast<char*>(r.note.c_str())};
                d->Create(p);
            }
        }
        // Drops pages freed while the store was filled, so that the resident figure is closer to
        // what it still holds.
        malloc_trim(0);
        double n = d->count;
        double texts = 0;
        for (int32_t i = 0; i < d->count; i++) {
            const Person& p = *d->people[i];
            // The 3 counts the terminators: name "Ann", tel "123" and an empty note make 3 + 3 + 0
            // + 3 = 9 bytes.
            texts += strlen(p.name) + strlen(p.tel) + strlen(p.note) + 3;
        }
        state.counters["texts_per_contact"] = texts / n;
        state.counters["allocated_per_contact"] = (AllocatedBytes() - allocated) / n;
        // What is left after the texts: records, pointer array and the allocator's own rounding.
        state.counters["overhead_per_contact"] = (AllocatedBytes() - allocated - texts) / n;
        state.counters["resident_per_contact"] = (ResidentBytes() - resident) / n;
        state.counters["resident_MB"] = (ResidentBytes() - resident) / 1e6;
        delete d;
    }
}

void BM_Memory_MillionLoaded(benchmark::State& state) {
    Measure(state, true);
}
void BM_Memory_MillionCreated(benchmark::State& state) {
    Measure(state, false);
}
// One iteration is enough, as the counters are overwritten by each pass, not averaged.
BENCHMARK(BM_Memory_MillionLoaded)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory_MillionCreated)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

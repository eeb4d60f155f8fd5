// What knowing a book's file costs and what a merge with another program's save costs, at a
// million contacts (bench/data_corpus.h): the fingerprints a load keeps (memory a contact,
// time), the hash of the file's bytes, and a three-way merge of two sides with a few hundred
// changes each, beside the save that follows it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unistd.h>

#include "book_merge.h"
#include "data.h"
#include "data_corpus.h"
#include "outside_file.h"
#include "hash.h"

namespace {

Person PersonOf(std::string& name, std::string& tel, std::string& note) {
    return Person{.name = name.data(), .tel = tel.data(), .location = 'h', .note = note.data()};
}

// A few hundred changes of a person or a program: new contacts, deletions and edits spread
// over the whole book; seed tells the two sides apart.
void Change(Data& d, int seed) {
    for (int i = 0; i < 200; i++) {
        std::string name = "Added " + std::to_string(seed) + " " + std::to_string(i * 7919 % 100000);
        std::string tel = "1", note;
        Person p = PersonOf(name, tel, note);
        d.Create(p);
    }
    for (int i = 0; i < 100; i++)
        d.Delete((i * 9973 + seed * 131) % d.count);
    for (int i = 0; i < 100; i++) {
        int32_t at = (i * 7727 + seed * 17) % d.count;
        std::string name = d.people[at]->name, tel = "edited " + std::to_string(seed), note;
        Person p = PersonOf(name, tel, note);
        d.Modif(&p, at);
    }
}

void BM_Fingerprints_Million(benchmark::State& state) {
    Data d;
    if (!d.Load(corpus::SortedFile().c_str())) state.SkipWithError("load failed");
    std::vector<uint64_t> prints;
    for (auto _ : state) {
        prints = FingerprintsOf(d);
        benchmark::DoNotOptimize(prints.data());
    }
    state.counters["bytes_per_contact"] =
        double(d.base.capacity() * sizeof(uint64_t)) / double(d.count);
}
BENCHMARK(BM_Fingerprints_Million)->Unit(benchmark::kMillisecond);

void BM_HashOfTheFile_Million(benchmark::State& state) {
    std::string bytes;
    ReadOutsideFile(corpus::SortedFile().c_str(), kPhoneBookLimit, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(HashOf(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(BM_HashOfTheFile_Million)->Unit(benchmark::kMillisecond);

// The merge itself (both sides loaded, as a save finds them); then, once, the save of its
// result to /dev/shm and /tmp, the figure the merge must stay under.
void BM_Merge_Million(benchmark::State& state) {
    Data theirs;
    if (!theirs.Load(corpus::SortedFile().c_str())) state.SkipWithError("load failed");
    std::vector<uint64_t> base = theirs.base;
    Change(theirs, 2);
    std::vector<uint64_t> theirsPrints = FingerprintsOf(theirs);
    MergeCounts counts;
    Data* ours = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        delete ours;
        ours = new Data;
        ours->Load(corpus::SortedFile().c_str());
        Change(*ours, 1);
        state.ResumeTiming();
        counts = MergeInto(*ours, base, theirs, theirsPrints);
    }
    state.counters["theirs_added"] = double(counts.theirsAdded);
    state.counters["theirs_deleted"] = double(counts.theirsDeleted);
    state.counters["ours_changes"] = double(counts.oursAdded + counts.oursDeleted);
    for (const char* folder : {"/dev/shm", "/tmp"}) {
        std::string path = std::string(folder) + "/vindara-bench-merge.pbk";
        auto start = std::chrono::steady_clock::now();
        if (!ours->Save(path.c_str())) state.SkipWithError("save failed");
        state.counters[std::string("save_ms_") + (folder[1] == 'd' ? "shm" : "tmp")] =
            1e3 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        unlink(path.c_str());
    }
    delete ours;
}
BENCHMARK(BM_Merge_Million)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

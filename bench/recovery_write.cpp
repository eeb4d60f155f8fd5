// The recovery copy of a 100,000-contact book: the snapshot the GUI thread takes (what typing
// could wait for), the write that the copy's own thread does (atomic replace, synced), and the
// two together as a signal makes them happen before the program ends.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data.h"
#include "data_corpus.h"
#include "phonebook_file.h"
#include "recovery_copy.h"

namespace {

constexpr int kBook = 100000;

Data& Book() {
    static Data* book = [] {
        auto* d = new Data;
        std::string path = "/tmp/vindara-bench-recovery-" + std::to_string(getpid()) + ".pbk";
        corpus::WriteFile(path, corpus::Text(corpus::Make(kBook)));
        d->Load(path.c_str());
        unlink(path.c_str());
        return d;
    }();
    return *book;
}

std::string Folder() {
    static std::string folder = [] {
        char name[] = "/tmp/vindara-bench-recovery-XXXXXX";
        return std::string(mkdtemp(name));
    }();
    return folder;
}

// On the GUI thread, every time the copy is due.
void RecoverySnapshot(benchmark::State& state) {
    const Data& book = Book();
    for (auto _ : state) {
        std::string text = PhoneBookFile::Text(book);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["contacts"] = book.count;
}
BENCHMARK(RecoverySnapshot)->Unit(benchmark::kMillisecond);

// The whole copy, waited for: snapshot, both files replaced atomically and synced.
void RecoveryWriteWaited(benchmark::State& state) {
    const Data& book = Book();
    RecoveryCopy copy(Folder());
    for (auto _ : state)
        copy.Write(book, true);
    copy.Remove();
    state.counters["contacts"] = book.count;
}
BENCHMARK(RecoveryWriteWaited)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the GUI thread spends when the copy is written in the background: the snapshot and the
// hand-over; the writer thread does the rest meanwhile.
void RecoveryWriteInBackground(benchmark::State& state) {
    const Data& book = Book();
    RecoveryCopy copy(Folder());
    for (auto _ : state) {
        copy.Write(book);
        state.PauseTiming();
        copy.Flush();
        state.ResumeTiming();
    }
    copy.Remove();
    state.counters["contacts"] = book.count;
}
BENCHMARK(RecoveryWriteInBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

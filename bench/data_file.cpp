// Loading and saving a phone book of a million contacts, each beside the plain file work it
// cannot avoid: reading the file and splitting it into lines, writing its bytes in one go; a
// load beside GNU sort on the same names; and the heap a load takes at its peak and at rest.
#include "data_corpus.h"
#include "heap_counter.h"

#include <data.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

std::string ReadAll(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY);
    struct stat st;
    fstat(fd, &st);
    std::string text(st.st_size, '\0');
    size_t have = 0;
    while (have < text.size()) {
        ssize_t n = read(fd, text.data() + have, text.size() - have);
        if (n <= 0) break;
        have += n;
    }
    close(fd);
    return text;
}

void SplitLines(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::string text = ReadAll(path);
        std::vector<std::string_view> lines;
        const char* p = text.data();
        const char* end = p + text.size();
        while (p < end) {
            const char* lf = static_cast<const char*>(memchr(p, '\n', end - p));
            if (!lf) lf = end;
            lines.emplace_back(p, lf - p);
            p = lf + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

void Load(benchmark::State& state, const std::string& path) {
    Data d;
    for (auto _ : state) {
        if (!d.Load(path.c_str())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(d.people);
    }
    state.counters["contacts"] = d.count;
}

void BM_ReadAndSplitLines_Sorted(benchmark::State& s) {
    SplitLines(s, corpus::SortedFile());
}
void BM_Load_Sorted(benchmark::State& s) {
    Load(s, corpus::SortedFile());
}
void BM_ReadAndSplitLines_Shuffled(benchmark::State& s) {
    SplitLines(s, corpus::ShuffledFile());
}
void BM_Load_Shuffled(benchmark::State& s) {
    Load(s, corpus::ShuffledFile());
}
BENCHMARK(BM_ReadAndSplitLines_Sorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Sorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndSplitLines_Shuffled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load_Shuffled)->Unit(benchmark::kMillisecond);

// The names of the shuffled phone book, one a line, in file order.
const std::string& ShuffledNamesFile() {
    static std::string path = [] {
        std::string names;
        for (const corpus::Record& r : corpus::Make(corpus::kContacts))
            names += r.name + "\n";
        std::string p = "/tmp/vindara-bench-shuffled-names.txt";
        corpus::WriteFile(p, names);
        return p;
    }();
    return path;
}

double SecondsOfGnuSort(const std::string& names) {
    const char* argv[] = {"sort", "--parallel=1", "-o", "/dev/null", names.c_str(), nullptr};
    const char* env[] = {"LC_ALL=C", "PATH=/usr/bin:/bin", nullptr};
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawnp(&pid, "sort", nullptr, nullptr, const_cast<char**>(argv),
                     const_cast<char**>(env)) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration loads the shuffled book and, right after, has GNU sort (bytewise, one
// thread) sort its names; the row's time is the load's.
void BM_Load_Shuffled_BesideGnuSort(benchmark::State& state) {
    const std::string& names = ShuffledNamesFile();
    Data d;
    double load = 0, sort = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!d.Load(corpus::ShuffledFile().c_str())) state.SkipWithError("load failed");
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        double sorted = SecondsOfGnuSort(names);
        if (sorted < 0) state.SkipWithError("sort failed");
        load += seconds;
        sort += sorted;
    }
    state.counters["load_ms"] = 1e3 * load / double(state.iterations());
    state.counters["gnu_sort_ms"] = 1e3 * sort / double(state.iterations());
    state.counters["load_over_sort"] = load / sort;
}
BENCHMARK(BM_Load_Shuffled_BesideGnuSort)
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

// Heap of the store (the file's bytes as read included) at the peak of a load into an empty
// store and after it, against the file's size; each iteration a fresh store.
void LoadMemory(benchmark::State& state, const std::string& path) {
    struct stat st;
    stat(path.c_str(), &st);
    double file = double(st.st_size);
    double peak = 0, rest = 0, contacts = 0;
    for (auto _ : state) {
        Data* d = new Data;
        long before = heap::ResetPeak();
        if (!d->Load(path.c_str())) state.SkipWithError("load failed");
        peak = double(heap::Peak() - before);
        rest = double(heap::InUse() - before);
        contacts = d->count;
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
    state.counters["file_MB"] = file / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_x_file"] = peak / file;
    state.counters["at_rest_MB"] = rest / 1e6;
    state.counters["at_rest_beyond_file_per_contact"] = (rest - file) / contacts;
}
void BM_LoadMemory_Sorted(benchmark::State& s) {
    LoadMemory(s, corpus::SortedFile());
}
void BM_LoadMemory_Shuffled(benchmark::State& s) {
    LoadMemory(s, corpus::ShuffledFile());
}
BENCHMARK(BM_LoadMemory_Sorted)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemory_Shuffled)->Iterations(3)->Unit(benchmark::kMillisecond);

// Both sides of the save pair end with fsync, as Save does; the folder is given by the
// argument so that the pair can run on disk (/tmp) and in memory (/dev/shm).
const char* Folder(benchmark::State& state) {
    return state.range(0) ? "/dev/shm" : "/tmp";
}

void BM_WriteInOneGo(benchmark::State& state) {
    std::string text = ReadAll(corpus::ShuffledFile());
    std::string path = std::string(Folder(state)) + "/vindara-bench-write.pbk";
    for (auto _ : state) {
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            state.SkipWithError("write failed");
        fsync(fd);
        close(fd);
    }
    unlink(path.c_str());
    state.SetBytesProcessed(state.iterations() * text.size());
}

// The second argument says which file the store was loaded from: records loaded from the
// sorted file (as this program writes it) lie in memory in store order, those from the
// shuffled one are scattered.
void BM_Save(benchmark::State& state) {
    Data d;
    d.Load((state.range(1) ? corpus::ShuffledFile() : corpus::SortedFile()).c_str());
    std::string path = std::string(Folder(state)) + "/vindara-bench-save.pbk";
    for (auto _ : state)
        if (!d.Save(path.c_str())) state.SkipWithError("save failed");
    struct stat st;
    stat(path.c_str(), &st);
    unlink(path.c_str());
    state.SetBytesProcessed(state.iterations() * st.st_size);
}
// A book with a second name (a hard link) is rewritten in place after a synced backup of it.
void BM_SaveInPlace(benchmark::State& state) {
    Data d;
    d.Load(corpus::SortedFile().c_str());
    std::string path = std::string(Folder(state)) + "/vindara-bench-in-place.pbk";
    std::string other = path + ".other";
    if (!d.Save(path.c_str()) || link(path.c_str(), other.c_str()) != 0)
        state.SkipWithError("no hard-linked book");
    for (auto _ : state)
        if (!d.Save(path.c_str())) state.SkipWithError("save failed");
    struct stat st;
    stat(path.c_str(), &st);
    unlink(other.c_str());
    unlink(path.c_str());
    state.SetBytesProcessed(state.iterations() * st.st_size);
}
BENCHMARK(BM_WriteInOneGo)->Arg(0)->Arg(1)->ArgName("shm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveInPlace)->Arg(0)->Arg(1)->ArgName("shm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"shm", "shuffled"})
    ->Unit(benchmark::kMillisecond);

} // namespace

// Loading and saving a phone book of a million contacts, each beside the plain file work it
// cannot avoid: reading the file and splitting it into lines, writing its bytes in one go.
#include "data_corpus.h"

#include <data.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string_view>
#include <sys/stat.h>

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
BENCHMARK(BM_WriteInOneGo)->Arg(0)->Arg(1)->ArgName("shm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"shm", "shuffled"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// Importing 100,000 vCards (about 15 MB, as a mail program exports them) into an empty phone
// book and exporting the phone book again: in the process (the parts), and as whole programs,
// `vindara --vcard-import` and `--vcard-export` beside abook's conversions of the same contacts
// (abook --convert, vCard to its own format and back), each as a process, with its peak
// resident memory. Both write their output into the same folder under /tmp.
#include "data.h"
#include "outside_file.h"
#include "vcard_book.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kCards = 100000;

// 100,000 cards in one file under /tmp, written on first use: FN, N, a mobile number and an
// e-mail address each, every fifth with a work number and a note, CR-LF line ends.
const std::string& cardsFile() {
    static std::string path = [] {
        static const char* first[] = {"Anna", "Bob",  "Carl", "Dora", "Emil", "Frida",
                                      "Gus",  "Hana", "Ivo",  "Jana", "Karl", "Lena",
                                      "Milo", "Nina", "Otto", "Petra"};
        static const char* last[] = {"Andersson", "Berg",    "Carlsson", "Dahl",
                                     "Ek",        "Falk",    "Gran",     "Holm",
                                     "Isaksson",  "Jonsson", "Karlsson", "Lind"};
        std::mt19937 rng(2026);
        std::string file = "/tmp/vindara-bench-" + std::to_string(getpid()) + "-100k.vcf";
        FILE* out = fopen(file.c_str(), "wb");
        // Written card by card: the benchmark process stays small (see RunProcess).
        std::string text;
        for (int i = 0; i < kCards; i++) {
            text.clear();
            std::string f = first[rng() % 16],
                        l = std::string(last[rng() % 12]) + std::to_string(i);
            text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + f + " " + l + "\r\nN:" + l + ";" + f +
                    ";;;\r\nTEL;TYPE=cell:+46 7" + std::to_string(10000000 + rng() % 90000000) +
                    "\r\nEMAIL:" + f + "." + l + "@example.org\r\n";
            if (i % 5 == 0)
                text += "TEL;TYPE=work,voice:+46 8 " + std::to_string(100000 + rng() % 900000) +
                        "\r\nNOTE:Met at the fair\\, call after six\r\n";
            text += "END:VCARD\r\n";
            fwrite(text.data(), 1, text.size(), out);
        }
        fclose(out);
        static const struct Remove {
            std::string path;
            ~Remove() { unlink(path.c_str()); }
        } remove{file};
        return file;
    }();
    return path;
}

// A folder for the outputs of the programs: on disk (/tmp), where a save waits for the disk
// (Vindara syncs what it writes, abook does not), or in memory (/dev/shm), where only the work
// of each program counts.
std::string MadeFolder(const char* under) {
    std::string name = std::string(under) + "/vindara-bench-vcard-XXXXXX";
    std::string made = mkdtemp(name.data()) ? name : under;
    return made;
}

const std::string& outputFolder(bool inMemory = false) {
    static const struct Folders {
        std::string disk = MadeFolder("/tmp"), memory = MadeFolder("/dev/shm");
        ~Folders() {
            std::filesystem::remove_all(disk);
            std::filesystem::remove_all(memory);
        }
    } folders;
    return inMemory ? folders.memory : folders.disk;
}

std::string programFile() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
            "Vindara" / "vindara")
        .string();
}

// Runs words as a process and waits for it; false when it could not start or failed. peakKb is
// its peak resident memory as the kernel reports it, which is never below the peak of this
// process when it started the program (exec keeps it): the program rows run first, before this
// process holds any cards, and floor_MB says what that floor was. cpuMs is the processor time
// it took on all its threads (user and system).
bool RunProcess(std::vector<std::string> words, long& peakKb, double* cpuMs = nullptr) {
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    peakKb = usage.ru_maxrss;
    if (cpuMs)
        *cpuMs = 1e3 * double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 1e-3 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The book and abook file of the 100,000 contacts, made once.
const std::string& bookFile() {
    static std::string path = [] {
        std::string book = outputFolder() + "/made.pbk";
        long peak;
        RunProcess({programFile(), "--vcard-import", cardsFile(), book}, peak);
        return book;
    }();
    return path;
}

const std::string& abookFile() {
    static std::string path = [] {
        std::string file = outputFolder() + "/made.abook";
        long peak;
        RunProcess({"abook", "--convert", "--informat", "vcard", "--infile", cardsFile(),
                    "--outformat", "abook", "--outfile", file},
                   peak);
        return file;
    }();
    return path;
}

// Makes the file at path last as Vindara makes what it writes last: the file synced, then its
// folder.
void SyncToDisk(const std::string& path) {
    for (const std::string& p : {path, std::filesystem::path(path).parent_path().string()}) {
        int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        fsync(fd);
        close(fd);
    }
}

// One program's run, timed as a whole (cpu_ms: its processor time, on all its threads);
// output is removed between runs, outside the time. With thenSync the output is synced to the
// disk after the program, in the time: abook leaves its file to the system's write-back, where
// Vindara waits until its file is on the disk.
void RunBeside(benchmark::State& state, const std::vector<std::string>& words,
               const std::string& output, bool thenSync = false) {
    long peakKb = 0;
    double cpuMs = 0, totalCpuMs = 0;
    for (auto _ : state) {
        if (!RunProcess(words, peakKb, &cpuMs)) {
            state.SkipWithError(("cannot run " + words[0] + " (tools/install-deps.sh installs "
                                 "abook)").c_str());
            break;
        }
        if (thenSync) SyncToDisk(output);
        totalCpuMs += cpuMs;
        state.PauseTiming();
        unlink(output.c_str());
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(peakKb) / 1024;
    state.counters["cpu_ms"] = state.iterations() ? totalCpuMs / double(state.iterations()) : 0;
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    state.counters["floor_MB"] = double(self.ru_maxrss) / 1024;
}

void BM_Program_VindaraImport(benchmark::State& state) {
    std::string book = outputFolder(state.range(0)) + "/import.pbk";
    RunBeside(state, {programFile(), "--vcard-import", cardsFile(), book}, book);
}

void BM_Program_AbookImport(benchmark::State& state) {
    std::string out = outputFolder(state.range(0)) + "/import.abook";
    RunBeside(state,
              {"abook", "--convert", "--informat", "vcard", "--infile", cardsFile(), "--outformat",
               "abook", "--outfile", out},
              out, state.range(1));
}

void BM_Program_VindaraExport(benchmark::State& state) {
    std::string out = outputFolder(state.range(0)) + "/export.vcf";
    RunBeside(state, {programFile(), "--vcard-export", bookFile(), out}, out);
}

void BM_Program_AbookExport(benchmark::State& state) {
    std::string out = outputFolder(state.range(0)) + "/export-abook.vcf";
    RunBeside(state,
              {"abook", "--convert", "--informat", "abook", "--infile", abookFile(),
               "--outformat", "vcard", "--outfile", out},
              out, state.range(1));
}

// Side by side, in one run: each pair on disk, then in memory; abook on disk once more with its
// file synced as Vindara's is.
void ProgramRow(benchmark::internal::Benchmark* b) {
    b->ArgName("in_memory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void AbookRow(benchmark::internal::Benchmark* b) {
    b->ArgNames({"in_memory", "then_synced"})->Args({0, 0})->Args({1, 0})->Args({0, 1});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_Program_VindaraImport)->Apply(ProgramRow);
BENCHMARK(BM_Program_AbookImport)->Apply(AbookRow);
BENCHMARK(BM_Program_VindaraExport)->Apply(ProgramRow);
BENCHMARK(BM_Program_AbookExport)->Apply(AbookRow);

void BM_VCardImport(benchmark::State& state) {
    const std::string& file = cardsFile();
    int added = 0;
    for (auto _ : state) {
        Data book;
        VCardImport import;
        std::string why;
        if (!ImportVCardFile(book, file.c_str(), import, why)) state.SkipWithError(why.c_str());
        added = import.added;
        state.PauseTiming(); // the book goes outside the time
        book.Free();
        state.ResumeTiming();
    }
    state.counters["cards"] = added;
    state.counters["MB"] = double(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_VCardImport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts of an import: reading the cards alone, and reading them with the mapping to
// contacts.
void BM_VCardReadOnly(benchmark::State& state) {
    std::string bytes, why;
    ReadOutsideFile(cardsFile().c_str(), kVCardFileLimit, bytes, &why);
    for (auto _ : state)
        benchmark::DoNotOptimize(vcard::Read(bytes, [](const vcard::Card&) {}).cards);
}
BENCHMARK(BM_VCardReadOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VCardReadAndMap(benchmark::State& state) {
    std::string bytes, why;
    ReadOutsideFile(cardsFile().c_str(), kVCardFileLimit, bytes, &why);
    for (auto _ : state)
        benchmark::DoNotOptimize(vcard::Read(bytes, [](const vcard::Card& c) {
                                     benchmark::DoNotOptimize(ContactOfCard(c));
                                 }).cards);
}
BENCHMARK(BM_VCardReadAndMap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VCardExport(benchmark::State& state) {
    Data book;
    VCardImport import;
    std::string why;
    ImportVCardFile(book, cardsFile().c_str(), import, why);
    for (auto _ : state)
        benchmark::DoNotOptimize(BookAsVCards(book, {}, vcard::Version::V3));
    state.counters["cards"] = book.count;
}
BENCHMARK(BM_VCardExport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();

// Importing 100,000 vCards (about 15 MB, as a mail program exports them) into an empty phone
// book, side by side with abook reading the same file (abook --convert --informat vcard), and
// exporting the phone book again.
#include "data.h"
#include "file_io.h"
#include "vcard_book.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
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
        std::string text;
        for (int i = 0; i < kCards; i++) {
            std::string f = first[rng() % 16],
                        l = std::string(last[rng() % 12]) + std::to_string(i);
            text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + f + " " + l + "\r\nN:" + l + ";" + f +
                    ";;;\r\nTEL;TYPE=cell:+46 7" + std::to_string(10000000 + rng() % 90000000) +
                    "\r\nEMAIL:" + f + "." + l + "@example.org\r\n";
            if (i % 5 == 0)
                text += "TEL;TYPE=work,voice:+46 8 " + std::to_string(100000 + rng() % 900000) +
                        "\r\nNOTE:Met at the fair\\, call after six\r\n";
            text += "END:VCARD\r\n";
        }
        std::string file = "/tmp/vindara-bench-" + std::to_string(getpid()) + "-100k.vcf";
        FILE* f = fopen(file.c_str(), "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        static const struct Remove {
            std::string path;
            ~Remove() { unlink(path.c_str()); }
        } remove{file};
        return file;
    }();
    return path;
}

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

// abook reading the same file into its own format (written to /dev/null).
void BM_AbookReadsTheSameFile(benchmark::State& state) {
    const std::string& file = cardsFile();
    std::vector<std::string> words = {"abook",     "--convert", "--informat",  "vcard",
                                      "--infile",  file,        "--outformat", "abook",
                                      "--outfile", "/dev/null"};
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid;
        if (posix_spawnp(&pid, "abook", nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("abook is not installed (tools/install-deps.sh installs it)");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("abook failed");
    }
}
BENCHMARK(BM_AbookReadsTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// A phone book of a million contacts for the data benchmarks: about 40 MB of text, written
// once in name order and once shuffled.
#pragma once

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace corpus {

struct Record {
    std::string name, tel, note;
    char location;
};

// The seed is fixed, so a build makes the same records on every run and runs can be compared. The
// records share one stream of random numbers: one more draw for a record changes those after it.
inline std::vector<Record> Make(int n) {
    static const char* first[] = {"Anna", "Bob",   "Carl",  "Dora", "Emil", "Frida", "Gus",
                                  "Hana", "Ivo",   "Jana",  "Karl", "Lena", "Milo",  "Nina",
                                  "Otto", "Petra", "Quinn", "Rosa", "Sven", "Tina"};
    static const char* last[] = {"Andersson", "Berg",   "Carlsson", "Dahl",    "Ek",       "Falk",
                                 "Gran",      "Holm",   "Isaksson", "Jonsson", "Karlsson", "Lind",
                                 "Moberg",    "Nyberg", "Olsson",   "Persson"};
    std::mt19937 rng(2024);
    std::vector<Record> out(n);
    for (Record& r : out) {
        r.name = std::string(first[rng() % 20]) + " " + last[rng() % 16] + " " +
                 std::to_string(rng() % 100000);
        // The offset keeps the number at nine digits, from 100000000 to 999999999.
        r.tel = "+46 " + std::to_string(100000000 + rng() % 900000000);
        r.location = rng() % 2 ? 'h' : 'w';
        if (rng() % 5 == 0) r.note = "met at work\ncall after six";
    }
    return out;
}

// A record is name, number, location and note, then an empty line. Without a note its line is
// empty too; with one, the brackets hold the note's two lines together as one field.
inline std::string Text(const std::vector<Record>& records) {
    std::string text;
    for (const Record& r : records) {
        text += r.name + "\n" + r.tel + "\n" + r.location + "\n";
        text += r.note.empty() ? "\n" : "[" + r.note + "]\n";
        text += "\n";
    }
    return text;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

constexpr int kContacts = 1000000;

// Paths of the sorted and the shuffled phone book, written on first use.
inline const std::string& SortedFile() {
    // The function-local static runs this once per process, and a file from an earlier run is
    // overwritten. The first call bears that cost, so it belongs outside the timed part.
    static std::string path = [] {
        std::vector<Record> r = Make(kContacts);
        std::stable_sort(r.begin(), r.end(),
                         [](const Record& a, const Record& b) { return a.name < b.name; });
        std::string p = "/tmp/vindara-bench-sorted.pbk";
        WriteFile(p, Text(r));
        return p;
    }();
    return path;
}

inline const std::string& ShuffledFile() {
    static std::string path = [] {
        std::string p = "/tmp/vindara-bench-shuffled.pbk";
        // Make draws the names at random, so its own order serves as the shuffled one; the
        // contacts are those of the sorted file.
        WriteFile(p, Text(Make(kContacts)));
        return p;
    }();
    return path;
}

} // namespace corpus

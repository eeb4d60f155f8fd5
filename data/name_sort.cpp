// Names are sorted eight bytes at a time, level by level: a stable radix sort on each name's
// first eight bytes (big-endian, zero past the end), then the same on the next eight bytes
// within every run of names that agreed so far, and so on. Deep runs of long equal beginnings
// fall back to a comparison sort. The next eight bytes of many names are read in file order,
// which walks memory forwards, rather than in key order, which jumps all over it.
#include "name_sort.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Key {
    uint64_t prefix;
    uint32_t index;
};

constexpr int kRadixLevels = 4;       // beyond 32 equal bytes, compare the rest directly
constexpr size_t kRadixMinimum = 512; // smaller runs sort faster by comparison

// The eight bytes of a NUL-terminated text from offset on (which must not lie past its end),
// as a big-endian number, zero past the end. Its lowest byte is zero exactly when the text
// ends within these eight bytes.
uint64_t PrefixAt(const char* name, size_t offset) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(name) + offset;
    uint64_t value = 0;
    int i = 0;
    for (; i < 8 && s[i]; i++)
        value = (value << 8) | s[i];
    return i == 0 ? 0 : value << (8 * (8 - i));
}

// Least significant byte first; each pass is stable. Passes over a byte that is the same in
// every key are skipped.
void RadixSort(Key* keys, size_t n, std::vector<Key>& spare) {
    if (spare.size() < n) spare.resize(n);
    uint32_t counts[8][256] = {};
    for (size_t i = 0; i < n; i++)
        for (int d = 0; d < 8; d++)
            counts[d][(keys[i].prefix >> (8 * d)) & 0xFF]++;
    Key* from = keys;
    Key* to = spare.data();
    for (int d = 0; d < 8; d++) {
        uint32_t* count = counts[d];
        if (count[(from[0].prefix >> (8 * d)) & 0xFF] == n) continue;
        uint32_t sum = 0;
        for (int b = 0; b < 256; b++) {
            uint32_t c = count[b];
            count[b] = sum;
            sum += c;
        }
        for (size_t i = 0; i < n; i++)
            to[count[(from[i].prefix >> (8 * d)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys) std::copy(from, from + n, keys);
}

// Keys [begin, end) that agree on the bytes sorted so far, and whose names go on.
struct Run {
    size_t begin, end;
};

struct Sorter {
    const char* text;
    const std::vector<FileRecord>& records;
    std::vector<uint8_t>& equal;
    std::vector<Key> spare;

    const char* Name(const Key& k) const { return text + records[k.index].name; }
    const char* Rest(const Key& k, size_t offset) const { return Name(k) + offset; }

    void Sort(std::vector<Key>& keys) {
        std::vector<Run> runs;
        for (size_t i = 0; i < keys.size(); i++)
            keys[i] = {PrefixAt(Name(keys[i]), 0), keys[i].index};
        SortRun(keys.data(), {0, keys.size()}, runs);
        for (int level = 1; !runs.empty(); level++) {
            size_t offset = 8 * static_cast<size_t>(level);
            std::vector<Run> next;
            if (level >= kRadixLevels) {
                for (const Run& run : runs)
                    CompareSort(keys.data(), run, offset);
                break;
            }
            Prefixes(keys, runs, offset);
            for (const Run& run : runs)
                SortRun(keys.data(), run, next);
            runs.swap(next);
        }
    }

    // Sets the prefix at offset of every key in runs.
    void Prefixes(std::vector<Key>& keys, const std::vector<Run>& runs, size_t offset) {
        size_t active = 0;
        for (const Run& run : runs)
            active += run.end - run.begin;
        if (active * 8 < keys.size()) {
            for (const Run& run : runs)
                PrefixesInKeyOrder(keys.data(), run, offset);
            return;
        }
        constexpr uint32_t kIdle = UINT32_MAX;
        std::vector<uint32_t> at(keys.size(), kIdle);
        for (const Run& run : runs)
            for (size_t i = run.begin; i < run.end; i++)
                at[keys[i].index] = static_cast<uint32_t>(i);
        for (size_t r = 0; r < at.size(); r++)
            if (at[r] != kIdle) keys[at[r]].prefix = PrefixAt(text + records[r].name, offset);
    }

    // For few keys: fetch ahead, the record first and its name once the record has arrived.
    void PrefixesInKeyOrder(Key* keys, const Run& run, size_t offset) {
        constexpr size_t ahead = 8;
        for (size_t i = run.begin; i < run.end; i++) {
            if (i + 2 * ahead < run.end) __builtin_prefetch(&records[keys[i + 2 * ahead].index]);
            if (i + ahead < run.end) __builtin_prefetch(Rest(keys[i + ahead], offset));
            keys[i].prefix = PrefixAt(Name(keys[i]), offset);
        }
    }

    // Sorts the run's keys by their prefixes; adds the runs of equal prefixes whose names go
    // on to next, and marks the names that ended as equal to their predecessors.
    void SortRun(Key* keys, const Run& run, std::vector<Run>& next) {
        size_t n = run.end - run.begin;
        if (n >= kRadixMinimum)
            RadixSort(keys + run.begin, n, spare);
        else
            std::stable_sort(keys + run.begin, keys + run.end,
                             [](const Key& a, const Key& b) { return a.prefix < b.prefix; });
        for (size_t begin = run.begin; begin < run.end;) {
            size_t stop = begin + 1;
            while (stop < run.end && keys[stop].prefix == keys[begin].prefix)
                stop++;
            if (!(keys[begin].prefix & 0xFF)) // the names end within these eight bytes
                std::fill(equal.begin() + begin + 1, equal.begin() + stop, 1);
            else if (stop - begin > 1)
                next.push_back({begin, stop});
            begin = stop;
        }
    }

    void CompareSort(Key* keys, const Run& run, size_t offset) {
        std::stable_sort(keys + run.begin, keys + run.end, [&](const Key& a, const Key& b) {
            return strcmp(Rest(a, offset), Rest(b, offset)) < 0;
        });
        for (size_t i = run.begin + 1; i < run.end; i++)
            equal[i] = strcmp(Rest(keys[i - 1], offset), Rest(keys[i], offset)) == 0;
    }
};

// Already sorted is the usual case: a saved phone book is written in order.
bool SortedAlready(const char* text, const std::vector<FileRecord>& records,
                   std::vector<uint8_t>& equal) {
    for (size_t i = 1; i < records.size(); i++) {
        int c = strcmp(text + records[i - 1].name, text + records[i].name);
        if (c > 0) return false;
        equal[i] = c == 0;
    }
    return true;
}

} // namespace

// The keys and their spare copy live only while sorting; order is made once they are gone.
bool SortByName(const char* text, const std::vector<FileRecord>& records,
                std::vector<uint32_t>& order, std::vector<uint8_t>& equal) {
    size_t n = records.size();
    equal.assign(n, 0);
    order.clear();
    if (SortedAlready(text, records, equal)) return true;
    equal.assign(n, 0);
    std::vector<Key> keys(n);
    for (size_t i = 0; i < n; i++)
        keys[i] = {0, static_cast<uint32_t>(i)};
    {
        Sorter sorter{text, records, equal, {}};
        sorter.Sort(keys);
    }
    order.resize(n);
    for (size_t i = 0; i < n; i++)
        order[i] = keys[i].index;
    return false;
}

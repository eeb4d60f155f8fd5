// Names are sorted eight bytes at a time: a stable radix sort on each name's next eight bytes
// (big-endian, zero past the end), then the same on every run of names that agreed so far.
// Deep runs of long equal beginnings fall back to a comparison sort.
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

struct Sorter {
    const std::vector<Person>& records;
    std::vector<uint8_t>& equal;
    std::vector<Key> spare;

    const char* Rest(const Key& k, size_t offset) const { return records[k.index].name + offset; }

    // Past the first level the keys' records lie anywhere in memory: fetch ahead, the record
    // first and its name once the record has arrived.
    void Prefixes(Key* keys, size_t begin, size_t end, size_t offset) {
        constexpr size_t ahead = 8;
        for (size_t i = begin; i < end; i++) {
            if (i + 2 * ahead < end) __builtin_prefetch(&records[keys[i + 2 * ahead].index]);
            if (i + ahead < end) __builtin_prefetch(Rest(keys[i + ahead], offset));
            keys[i].prefix = PrefixAt(records[keys[i].index].name, offset);
        }
    }

    // Sorts keys[begin, end), whose names agree on their first 8 * level bytes.
    void Sort(Key* keys, size_t begin, size_t end, int level) {
        size_t offset = 8 * static_cast<size_t>(level);
        size_t n = end - begin;
        if (n < 2) return;
        if (level >= kRadixLevels) return CompareSort(keys, begin, end, offset);
        Prefixes(keys, begin, end, offset);
        if (n >= kRadixMinimum)
            RadixSort(keys + begin, n, spare);
        else
            std::stable_sort(keys + begin, keys + end,
                             [](const Key& a, const Key& b) { return a.prefix < b.prefix; });
        for (size_t run = begin; run < end;) {
            size_t stop = run + 1;
            while (stop < end && keys[stop].prefix == keys[run].prefix)
                stop++;
            if (keys[run].prefix & 0xFF) // the names go on past these eight bytes
                Sort(keys, run, stop, level + 1);
            else
                std::fill(equal.begin() + run + 1, equal.begin() + stop, 1);
            run = stop;
        }
    }

    void CompareSort(Key* keys, size_t begin, size_t end, size_t offset) {
        std::stable_sort(keys + begin, keys + end, [&](const Key& a, const Key& b) {
            return strcmp(Rest(a, offset), Rest(b, offset)) < 0;
        });
        for (size_t i = begin + 1; i < end; i++)
            equal[i] = strcmp(Rest(keys[i - 1], offset), Rest(keys[i], offset)) == 0;
    }
};

// Already sorted is the usual case: a saved phone book is written in order.
bool SortedAlready(const std::vector<Person>& records, std::vector<uint8_t>& equal) {
    for (size_t i = 1; i < records.size(); i++) {
        int c = strcmp(records[i - 1].name, records[i].name);
        if (c > 0) return false;
        equal[i] = c == 0;
    }
    return true;
}

} // namespace

// The keys and their spare copy live only while sorting; order is made once they are gone.
void SortByName(const std::vector<Person>& records, std::vector<uint32_t>& order,
                std::vector<uint8_t>& equal) {
    size_t n = records.size();
    equal.assign(n, 0);
    if (SortedAlready(records, equal)) {
        order.resize(n);
        for (size_t i = 0; i < n; i++)
            order[i] = static_cast<uint32_t>(i);
        return;
    }
    equal.assign(n, 0);
    std::vector<Key> keys(n);
    for (size_t i = 0; i < n; i++)
        keys[i] = {0, static_cast<uint32_t>(i)};
    {
        Sorter sorter{records, equal, {}};
        sorter.Sort(keys.data(), 0, n, 0);
    }
    order.resize(n);
    for (size_t i = 0; i < n; i++)
        order[i] = keys[i].index;
}

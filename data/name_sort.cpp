#include "name_sort.h"

#include <algorithm>
#include <cstring>

namespace {

struct Key {
    uint64_t prefix; // first eight bytes of the name, big-endian, zero after its end
    uint32_t index;  // place in the file
};

uint64_t PrefixOf(const char* name) {
    uint64_t value = 0;
    int i = 0;
    for (; i < 8 && name[i]; i++)
        value = (value << 8) | static_cast<uint8_t>(name[i]);
    return i == 8 ? value : value << (8 * (8 - i));
}

// Both names start with the same eight bytes; when those hold no terminator, the rest decides.
bool LongName(uint64_t prefix) {
    return (prefix & 0xFF) != 0;
}

// Already sorted is the usual case: a saved phone book is written in order.
bool SortedAlready(const std::vector<Person*>& records, std::vector<uint8_t>& equal) {
    for (size_t i = 1; i < records.size(); i++) {
        int c = strcmp(records[i - 1]->name, records[i]->name);
        if (c > 0) return false;
        equal[i] = c == 0;
    }
    return true;
}

// Least significant digit first radix sort on the prefixes; each pass is stable, so equal
// prefixes keep the file's order. Passes whose digit is the same everywhere are skipped.
void RadixSort(std::vector<Key>& keys) {
    size_t n = keys.size();
    std::vector<uint32_t> counts(8 * 256, 0);
    for (const Key& k : keys)
        for (int d = 0; d < 8; d++)
            counts[d * 256 + ((k.prefix >> (8 * d)) & 0xFF)]++;
    std::vector<Key> other(n);
    for (int d = 0; d < 8; d++) {
        uint32_t* count = &counts[d * 256];
        if (count[(keys[0].prefix >> (8 * d)) & 0xFF] == n) continue;
        uint32_t sum = 0;
        for (int b = 0; b < 256; b++) {
            uint32_t c = count[b];
            count[b] = sum;
            sum += c;
        }
        for (const Key& k : keys)
            other[count[(k.prefix >> (8 * d)) & 0xFF]++] = k;
        keys.swap(other);
    }
}

} // namespace

void SortByName(std::vector<Person*>& records, std::vector<uint8_t>& equal) {
    size_t n = records.size();
    equal.assign(n, 0);
    if (n < 2 || SortedAlready(records, equal)) return;

    equal.assign(n, 0);
    std::vector<Key> keys(n);
    for (size_t i = 0; i < n; i++)
        keys[i] = {PrefixOf(records[i]->name), static_cast<uint32_t>(i)};
    RadixSort(keys);

    auto rest = [&](const Key& k) { return records[k.index]->name + 8; };
    for (size_t begin = 0; begin < n;) {
        size_t end = begin + 1;
        while (end < n && keys[end].prefix == keys[begin].prefix)
            end++;
        if (end - begin > 1 && LongName(keys[begin].prefix))
            std::stable_sort(
                keys.begin() + begin, keys.begin() + end,
                [&](const Key& a, const Key& b) { return strcmp(rest(a), rest(b)) < 0; });
        for (size_t i = begin + 1; i < end; i++)
            equal[i] = !LongName(keys[i].prefix) || strcmp(rest(keys[i - 1]), rest(keys[i])) == 0;
        begin = end;
    }

    std::vector<Person*> sorted(n);
    for (size_t i = 0; i < n; i++)
        sorted[i] = records[keys[i].index];
    records.swap(sorted);
}

// A 64-bit hash of a stream of bytes, eight at a time (FNV-1a's steps on words, with a final
// mix): to tell a whole backup from a damaged one, a file's bytes from a touched file's, and one
// contact from another. The same bytes give the same value however they are cut into pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class Hash {
public:
    void Add(const char* bytes, size_t n) {
        for (; n > 0 && waiting > 0; bytes++, n--) { // ends a word that the last piece began
            word[waiting++] = *bytes;
            if (waiting == 8) {
                Mix(word);
                waiting = 0;
            }
        }
        for (; n >= 8; bytes += 8, n -= 8)
            Mix(bytes);
        for (; n > 0; bytes++, n--)
            word[waiting++] = *bytes;
    }
    uint64_t Value() const {
        uint64_t h = value ^ waiting;
        for (size_t i = 0; i < waiting; i++)
            h = (h ^ uint8_t(word[i])) * kPrime;
        h ^= h >> 33;
        return h * 0xff51afd7ed558ccdu;
    }

private:
    static constexpr uint64_t kPrime = 1099511628211u;
    void Mix(const char* eight) {
        uint64_t w;
        memcpy(&w, eight, 8);
        value = (value ^ w) * kPrime;
        value ^= value >> 29;
    }
    uint64_t value = 14695981039346656037u;
    char word[8];
    size_t waiting = 0; // bytes in word
};

inline uint64_t HashOf(const char* bytes, size_t n) {
    Hash hash;
    hash.Add(bytes, n);
    return hash.Value();
}

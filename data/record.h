// Building a store record: a Person and its three texts in one block, with the texts made safe
// for the phone book file. Used by the store only.
#pragma once

#include "data.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct RecordTexts {
    std::string_view name, tel, note;
    char location;
};

// The form a name or number takes in the store, made in place: LF and CR become spaces, and
// an empty text becomes a single space (the returned text).
std::string_view SafeLineInPlace(char* text, size_t n);

// Bytes the record block for t takes, rounded up so that blocks can follow each other.
size_t RecordBlockSize(const RecordTexts& t);

// Writes the record for t into block (RecordBlockSize(t) bytes, aligned for Person).
Person* BuildRecord(void* block, const RecordTexts& t);

// What a load keeps: the file's bytes as read, with every text ended in place, and the
// records, in file order, that point into them.
struct LoadedBook {
    std::string text;
    std::vector<Person> records;
};

// The record of a loaded contact whose texts already stand, safe and NUL-terminated, in the
// book's text.
Person LoadedRecord(const RecordTexts& t);

// Building a store record: a Person and its three texts in one block, with the texts made safe
// for the phone book file. Used by the store only.
#pragma once

#include "data.h"

#include <cstddef>
#include <string_view>

struct RecordTexts {
    std::string_view name, tel, note;
    char location;
};

// Bytes the record block for t takes, rounded up so that blocks can follow each other.
size_t RecordBlockSize(const RecordTexts& t);

// Writes the record for t into block (RecordBlockSize(t) bytes, aligned for Person).
Person* BuildRecord(void* block, const RecordTexts& t);

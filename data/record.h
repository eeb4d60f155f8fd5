// Building a store record: a Person and its three texts in one block, with the texts made safe
// for the phone book file. Used by the store only.
#pragma once

#include "data.h"

#include <cstddef>
#include <cstdint>
#include <memory>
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
// The form a note takes in the store, appended to out: each "]" as its stand-in.
void AppendSafeNote(std::string& out, std::string_view note);

// Bytes the record block for t takes, rounded up so that blocks can follow each other.
size_t RecordBlockSize(const RecordTexts& t);

// Writes the record for t into block (RecordBlockSize(t) bytes, aligned for Person).
Person* BuildRecord(void* block, const RecordTexts& t);

// Where a record's texts stand in a file's bytes as read, ended in place: offsets of the name,
// the number and the note (kNoNote for none), and the location byte.
struct FileRecord {
    static constexpr uint32_t kNoNote = UINT32_MAX;
    uint32_t name, tel, note;
    char location;
};

// What a load keeps: its records in name order and the texts they point into, ended by NULs:
// the file's bytes as read when the file had its records in that order already (as this
// program writes it), else a copy of the texts in that order, each record as its location byte
// and its name, number and note.
struct LoadedBook {
    std::string file;
    std::unique_ptr<char[]> text;
    std::vector<Person> records;
};

// The book of a file whose records stand in name order; takes over file's bytes.
std::shared_ptr<LoadedBook> BookInPlace(std::string& file, std::vector<FileRecord>& records);

// The book of records in the order given: their texts (sizes[r] bytes for record r, its
// location byte and three NULs included) are copied out of the file's bytes. Releases the file's
// bytes and every vector given.
std::shared_ptr<LoadedBook> BookLaidOut(std::string& file, std::vector<FileRecord>& records,
                                        std::vector<uint32_t>& order, std::vector<uint32_t>& sizes);

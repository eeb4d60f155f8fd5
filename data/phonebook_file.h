// The phone book file: five lines per contact (name, number, location byte, note, empty
// separator); a note is written between "[" and "]" and may span lines. Written and read as
// bytes, without any conversion. Not the DOS variant (dos_beos.h).
#pragma once

#include <string>

struct Data;

class PhoneBookFile {
public:
    // Writes every contact of the store to file, replacing it safely (file_io.h); the store's
    // path becomes file once the file is opened. False when it was not written whole.
    static bool Save(Data& store, const char* file);
    // The bytes Save would write, in memory; the store is not changed.
    static std::string Text(const Data& store);
    // Replaces the store's contacts by the file's; false, with the store left as it was, when
    // the file cannot be read (why, when given, then says why), and false, with the store
    // emptied and without a file, when it is malformed or holds bytes but no whole contact.
    // A save of the file that was cut short is mended first (RepairCutRewrite); notice (when
    // given) then says so in words for a person, and is empty otherwise.
    static bool Load(Data& store, const char* file, std::string* why = nullptr,
                     std::string* notice = nullptr);
};

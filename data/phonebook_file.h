// The phone book file: five lines per contact (name, number, location byte, note, empty
// separator); a note is written between "[" and "]" and may span lines. Written and read as
// bytes, without any conversion. Not the DOS variant (dos_beos.h).
#pragma once

struct Data;

class PhoneBookFile {
public:
    // Writes every contact of the store to file, replacing it safely (file_io.h); the store's
    // path becomes file once the file is opened. False when it was not written whole.
    static bool Save(Data& store, const char* file);
    // Replaces the store's contacts by the file's; false, with the store left as it was, when
    // the file cannot be read, and false, with the store emptied, when it is malformed.
    static bool Load(Data& store, const char* file);
};

// The DOS variant of the phone book file: the same text with CR-LF line ends. Both ways go
// through memory: an export is the book's text (PhoneBookFile::Text) with a CR before every
// LF, written with the safe replace; an import reads the file's bytes and leaves out every CR.
#pragma once

#include <string>
#include <string_view>

struct Data;

// text with a CR written before every LF.
std::string WithCrLf(std::string_view text);
// text with every CR left out.
std::string WithoutCr(std::string_view text);

// Writes the store's contacts to destination as a DOS phone book, replacing it safely
// (safe_replace.h: its attributes stay). The store keeps its own file. False when it was not
// written; destination is then as it was.
bool WriteDosBook(const Data& store, const char* destination);

// The DOS phone book at source as a phone book's text (see PhoneBookFile::Read), read as every
// outside file is (outside_file.h). An export killed while it rewrote the file in place left it
// cut short: it is mended first, so that the import reads the file as it was before that
// export. False when it cannot be read; why (when given) then says why in words for a person.
bool ReadDosBook(const char* source, std::string& text, std::string* why = nullptr);

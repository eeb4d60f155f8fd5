// Conversion between the phone book file and its DOS variant with CR-LF line ends.
#pragma once

#include <string>

// Copies source to destination leaving out every CR byte. False when the source cannot be
// read (why, when given, then says why in words for a person; see ReadOutsideFile) or the
// destination cannot be written (why is then empty); the destination is then left as it was.
bool imports(const char* source, const char* destination, std::string* why = nullptr);

// Copies source to destination with a CR written before every LF. Same failures as imports.
bool exports(const char* source, const char* destination, std::string* why = nullptr);

// Reading files that come from outside the program: what is not a regular file is refused
// before it is opened (a pipe or a device would block or misbehave), and so is what is larger
// than its caller's bound. Serves the phone book file, the DOS conversions, vCard and CSV
// files, the settings, skins and the sync's files.
#pragma once

#include <cstddef>
#include <string>
#include <sys/stat.h>

// Bounds for files read whole into memory. A phone book of a million contacts is about 45 MB;
// 128 MiB leaves room for nearly three times that, while reading it and building the store
// (about twice the file) still fits easily in a desktop's memory.
constexpr size_t kPhoneBookLimit = 128u << 20;
// A settings file or a skin's colour file is a few lines.
constexpr size_t kSmallTextLimit = 64u << 10;
// A skin picture is a few kilobytes; a 2048 x 2048 picture in 32 bits is 16 MiB.
constexpr size_t kPictureLimit = 32u << 20;

// Reads the regular file at path whole into out, at most limit bytes, without blocking. False
// when the file is missing, cannot be opened, is not a regular file or is larger than limit;
// why (when given) then says which, in words for a person ("it is a folder"), and out is
// unspecified.
// opened (when given) is then the file as it was read (fstat of the open file).
bool ReadOutsideFile(const char* path, size_t limit, std::string& out, std::string* why = nullptr,
                     struct stat* opened = nullptr);

// The checks of ReadOutsideFile without the reading: whether the file at path is a regular
// file that can be opened and is at most limit bytes; why as for ReadOutsideFile.
bool CheckOutsideFile(const char* path, size_t limit, std::string* why = nullptr);

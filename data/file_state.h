// What a file was when the program last read or wrote it, so that it can tell later whether
// another program changed it meanwhile: its device, inode, size and modification time (to the
// nanosecond), and a hash of its bytes, so that a file merely touched (a new time, the same
// bytes) does not count as changed.
#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>

struct FileState {
    bool known = false; // false: no file was read or written (a new book, a failed load)
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0; // nanoseconds since the epoch
    uint64_t hash = 0;    // HashOf the bytes (hash.h)

    // The state of the file st describes, holding bytes with that hash.
    static FileState Of(const struct stat& st, uint64_t hash);
    // The same file, untouched: device, inode, size and time agree.
    bool SameStat(const struct stat& st) const;
    // One line of text ("file DEVICE INODE SIZE MODIFIED HASH") and back; false for a line that
    // is not one.
    std::string Line() const;
    static bool FromLine(const std::string& line, FileState& state);
};

enum class FileChange {
    Same,    // what the state describes, or a touch of it (same bytes)
    Changed, // other bytes
    Gone,    // no file there any more
};

// Whether the file at path is still the one state describes. Its bytes are read (within
// limit) only when its device, inode, size or time differ while its size does not; a file that
// cannot be read then counts as changed.
FileChange CompareFile(const char* path, const FileState& state, size_t limit);

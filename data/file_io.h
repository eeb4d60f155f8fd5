// Reading a whole file, and replacing a file without ever losing the old one: the new bytes
// go to a temporary file beside it, which takes over the old file's permissions and user
// attributes, is flushed to disk and renamed over it. Used by the phone book file and the DOS
// conversions.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

// Reads every byte of the file at path into out. False when it cannot be opened or read
// (out is then unspecified).
bool ReadWholeFile(const char* path, std::string& out);

// Buffered writer to an open file descriptor; remembers the first error.
class FileSink {
public:
    explicit FileSink(int fd);
    void Append(const char* bytes, size_t n) {
        if (n <= kSize - used) {
            memcpy(buffer.get() + used, bytes, n);
            used += n;
        } else {
            AppendSlow(bytes, n);
        }
    }
    void Append(char c) {
        if (used == kSize) Flush();
        buffer[used++] = c;
    }
    bool Flush(); // false once any write failed

private:
    static constexpr size_t kSize = 1 << 20;
    void AppendSlow(const char* bytes, size_t n);
    bool WriteAll(const char* bytes, size_t n);
    int fd;
    std::unique_ptr<char[]> buffer;
    size_t used = 0;
    bool ok = true;
};

enum class ReplaceResult {
    NotOpened, // the file could not be opened for writing; nothing was touched
    Failed,    // writing failed; the old file is as it was
    Written,
};

// Replaces the file at path (or, when path is a symbolic link, the file it leads to) with
// what write puts into the sink.
ReplaceResult ReplaceFile(const char* path, const std::function<void(FileSink&)>& write);

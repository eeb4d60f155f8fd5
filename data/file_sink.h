// Writing to an open file descriptor: all of a buffer at once, or buffered through a sink.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

// Writes all n bytes to fd, going on after an interrupted write; false when a write fails.
bool WriteAllTo(int fd, const char* bytes, size_t n);

class Hash;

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
    // The system's error number of the first write that failed; 0 while none did.
    int Error() const { return error; }
    // Every byte written from now on is also added to hash (which must outlive the sink).
    void HashInto(Hash* into) { hash = into; }

private:
    static constexpr size_t kSize = 1 << 20;
    void AppendSlow(const char* bytes, size_t n);
    bool WriteAll(const char* bytes, size_t n);
    int fd;
    std::unique_ptr<char[]> buffer;
    size_t used = 0;
    bool ok = true;
    int error = 0;
    Hash* hash = nullptr;
};

// BFile: a file opened for reading or writing, with the attributes of the node it is. A thin
// wrapper over a POSIX file descriptor; folders cannot be opened as files.
#pragma once

#include <Node.h>

// Open modes; combine one of the first three with the others.
enum : uint32 {
    B_READ_ONLY = 0x0000,
    B_WRITE_ONLY = 0x0001,
    B_READ_WRITE = 0x0002,
    B_CREATE_FILE = 0x0200,
    B_ERASE_FILE = 0x0400,
};

class BFile : public BNode {
public:
    BFile() = default;
    BFile(const char* path, uint32 openMode) { SetTo(path, openMode); }
    BFile(const BFile&) = delete;
    BFile& operator=(const BFile&) = delete;
    ~BFile() override;

    // B_BAD_VALUE for a folder or an unknown mode.
    status_t SetTo(const char* path, uint32 openMode);
    void Unset();

    // Reads up to `size` bytes from the current position; the count read, 0 at the end, or an
    // error code.
    ssize_t Read(void* buffer, size_t size);
    // Writes all `size` bytes at the current position; the count written or an error code.
    ssize_t Write(const void* buffer, size_t size);
    status_t GetSize(off_t* size) const;

private:
    int fd = -1;
};

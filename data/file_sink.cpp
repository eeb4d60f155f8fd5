#include "file_sink.h"

#include "hash.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool WriteAllTo(int fd, const char* bytes, size_t n) {
    while (n > 0) {
        ssize_t done = write(fd, bytes, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        n -= size_t(done);
    }
    return true;
}

FileSink::FileSink(int f) : fd(f), buffer(new char[kSize]) {}

bool FileSink::WriteAll(const char* bytes, size_t n) {
    if (!ok) return false;
    if (hash) hash->Add(bytes, n);
    ok = WriteAllTo(fd, bytes, n);
    if (!ok) error = errno ? errno : EIO;
    return ok;
}

bool FileSink::Flush() {
    WriteAll(buffer.get(), used);
    used = 0;
    return ok;
}

void FileSink::AppendSlow(const char* bytes, size_t n) {
    Flush();
    // Each full buffer starts its way to the disk at once, so that the sync that ends a save
    // waits for the last megabyte rather than the whole file (an error here changes nothing:
    // the sync still reports it).
    if (ok) sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (n >= kSize) {
        WriteAll(bytes, n);
    } else {
        memcpy(buffer.get(), bytes, n);
        used = n;
    }
}

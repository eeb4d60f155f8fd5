#include "file_sink.h"

#include <cerrno>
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
    ok = ok && WriteAllTo(fd, bytes, n);
    return ok;
}

bool FileSink::Flush() {
    WriteAll(buffer.get(), used);
    used = 0;
    return ok;
}

void FileSink::AppendSlow(const char* bytes, size_t n) {
    Flush();
    if (n >= kSize) {
        WriteAll(bytes, n);
    } else {
        memcpy(buffer.get(), bytes, n);
        used = n;
    }
}

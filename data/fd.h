// An open file descriptor that closes itself.
#pragma once

#include <unistd.h>

struct Fd {
    int fd;
    explicit Fd(int f = -1) : fd(f) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    // False when close reports an error (for a written file: its bytes may not have reached
    // the disk).
    bool Close() {
        bool ok = fd < 0 || close(fd) == 0;
        fd = -1;
        return ok;
    }
};

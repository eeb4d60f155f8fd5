/*
 * Rewinds a source and passes its bytes in pieces to a callback that copies or compares them. File
 * offsets carry state between calls: CopyBytes writes where the destination stands, and Overwrite
 * takes the final offset as the new length. A failed copy leaves the bytes already written.
 */
#include "file_bytes.h"

#include "fd.h"
#include "file_sink.h"
#include "path_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool ReadPieces(int from, uint64_t limit, const std::function<bool(const char*, size_t)>& take,
                uint64_t* copied) {
    if (lseek(from, 0, SEEK_SET) < 0) return false;
    std::vector<char> buffer(1 << 20);
    uint64_t done = 0;
    while (done < limit) {
        ssize_t n =
            read(from, buffer.data(), size_t(std::min<uint64_t>(buffer.size(), limit - done)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        if (!take(buffer.data(), size_t(n))) return false;
        done += uint64_t(n);
    }
    // Set on success only; reaching the end before limit still counts as success.
    if (copied) *copied = done;
    return true;
}

bool CopyBytes(int from, int to, uint64_t limit) {
    return ReadPieces(from, limit,
                      [to](const char* bytes, size_t n) { return WriteAllTo(to, bytes, n); });
}

bool Overwrite(int fd, const std::function<bool(int)>& write) {
    if (lseek(fd, 0, SEEK_SET) < 0 || !write(fd)) return false;
    // write must leave the offset where its output ends: 4 bytes written over 10 give end 4, and
    // the last 6 are cut.
    off_t end = lseek(fd, 0, SEEK_CUR);
    return end >= 0 && ftruncate(fd, end) == 0 && fsync(fd) == 0;
}

bool SameBytes(int a, int b, uint64_t size) {
    struct stat st;
    // ReadPieces stops at size and accepts an early end, so the length of a is checked here; b may
    // be longer.
    if (fstat(a, &st) != 0 || uint64_t(st.st_size) != size || lseek(b, 0, SEEK_SET) < 0)
        return false;
    std::vector<char> other(1 << 20);
    return ReadPieces(a, size, [&](const char* bytes, size_t n) {
        size_t have = 0;
        while (have < n) {
            ssize_t got = read(b, other.data() + have, n - have);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            have += size_t(got);
        }
        return memcmp(bytes, other.data(), n) == 0;
    });
}

void SyncFolderOf(const std::string& path) {
    Fd fd(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: the caller is not told when the folder cannot be opened or flushed.
    if (fd.fd >= 0) fsync(fd.fd);
}

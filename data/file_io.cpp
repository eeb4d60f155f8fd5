#include "file_io.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Follows symbolic links so that saving through a link replaces the file it leads to and
// keeps the link. A dangling link leads to the file it names, which is then created.
std::string FinalTarget(const char* path) {
    std::string current = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::vector<char> link(PATH_MAX + 1);
        ssize_t n = readlink(current.c_str(), link.data(), link.size() - 1);
        if (n < 0) return current;
        std::string next(link.data(), n);
        if (next.empty() || next[0] != '/') next = FolderOf(current) + "/" + next;
        current = next;
    }
    return current;
}

int CreateTemporaryBeside(const std::string& target, std::string& name) {
    static std::atomic<unsigned> counter{0};
    std::string folder = FolderOf(target);
    for (int attempt = 0; attempt < 100; attempt++) {
        name = folder + "/.vindara-" + std::to_string(getpid()) + "-" + std::to_string(counter++) +
               ".tmp";
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Copies the user attributes (file type, icons) of the old file onto the new one.
bool CopyUserAttributes(const std::string& from, int to) {
    ssize_t size = listxattr(from.c_str(), nullptr, 0);
    if (size < 0) return errno == ENOTSUP || errno == ENODATA;
    std::vector<char> names(size + 1);
    size = listxattr(from.c_str(), names.data(), size);
    if (size < 0) return false;
    std::vector<char> value;
    for (ssize_t at = 0; at < size; at += strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        if (strncmp(name, "user.", 5) != 0) continue;
        ssize_t n = getxattr(from.c_str(), name, nullptr, 0);
        if (n < 0) return false;
        value.resize(n + 1);
        n = getxattr(from.c_str(), name, value.data(), n);
        if (n < 0 || fsetxattr(to, name, value.data(), n, 0) != 0) return false;
    }
    return true;
}

bool TakeOverOldFile(const std::string& target, const struct stat& old, int fd) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Another owner cannot be given away; the file is still ours to write.
    }
    return fchmod(fd, old.st_mode & 07777) == 0 && CopyUserAttributes(target, fd);
}

void SyncFolder(const std::string& target) {
    int fd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

} // namespace

bool ReadWholeFile(const char* path, std::string& out) {
    Fd file(open(path, O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) return false;
    struct stat st;
    if (fstat(file.fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    size_t expected = S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) : 0;
    out.resize(expected + 1); // one spare byte to notice the end without a second call
    size_t have = 0;
    for (;;) {
        if (have == out.size()) out.resize(out.size() * 2 + 4096);
        ssize_t n = read(file.fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        have += n;
    }
    out.resize(have);
    return true;
}

FileSink::FileSink(int f) : fd(f), buffer(new char[kSize]) {}

bool FileSink::WriteAll(const char* bytes, size_t n) {
    while (ok && n > 0) {
        ssize_t done = write(fd, bytes, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            ok = false;
            break;
        }
        bytes += done;
        n -= done;
    }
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

ReplaceResult ReplaceFile(const char* path, const std::function<void(FileSink&)>& write) {
    std::string target = FinalTarget(path);
    struct stat old;
    bool exists = stat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0))
        return ReplaceResult::NotOpened;
    std::string temporary;
    int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0) return ReplaceResult::NotOpened;

    bool ok = !exists || TakeOverOldFile(target, old, fd);
    if (ok) {
        FileSink sink(fd);
        write(sink);
        ok = sink.Flush() && fsync(fd) == 0;
    }
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return ReplaceResult::Failed;
    }
    SyncFolder(target);
    return ReplaceResult::Written;
}

#include "file_io.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

struct Fd {
    int fd;
    explicit Fd(int f = -1) : fd(f) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    bool Close() {
        bool ok = fd < 0 || close(fd) == 0;
        fd = -1;
        return ok;
    }
};

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links so that saving through a link replaces the file it leads to and
// keeps the link. A dangling link leads to the file it names, which is then created. False
// for a loop (or a chain too long to be anything else).
bool FinalTarget(const char* path, std::string& current) {
    current = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> link(PATH_MAX + 1);
        ssize_t n = readlink(current.c_str(), link.data(), link.size() - 1);
        if (n < 0) return true;
        std::string next(link.data(), n);
        if (next.empty() || next[0] != '/') next = FolderOf(current) + "/" + next;
        current = next;
    }
    errno = ELOOP;
    return false;
}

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

// Named temporaries are ".vindara-PID-N.tmp"; one whose process is gone was left by a save
// that was killed, and holds a copy of a phone book that nothing will ever use.
constexpr char kTemporaryPrefix[] = ".vindara-";
constexpr char kTemporarySuffix[] = ".tmp";

std::string TemporaryName(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    return folder + "/" + kTemporaryPrefix + std::to_string(getpid()) + "-" +
           std::to_string(counter++) + kTemporarySuffix;
}

pid_t OwnerOfTemporary(const char* name) {
    size_t prefix = sizeof kTemporaryPrefix - 1, suffix = sizeof kTemporarySuffix - 1;
    size_t length = strlen(name);
    if (length <= prefix + suffix || strncmp(name, kTemporaryPrefix, prefix) != 0 ||
        strcmp(name + length - suffix, kTemporarySuffix) != 0)
        return 0;
    char* end = nullptr;
    long pid = strtol(name + prefix, &end, 10);
    return end != name + prefix && *end == '-' && pid > 0 ? pid_t(pid) : 0;
}

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir)) {
        pid_t owner = OwnerOfTemporary(entry->d_name);
        if (owner <= 0 || owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == geteuid())
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// A file in folder that has no name until Publish gives it one, so that a save killed before
// then leaves nothing behind. Where the file system has no unnamed files, it is named from the
// start, and the next save removes it if the process that made it is gone.
class Temporary {
public:
    explicit Temporary(const std::string& folder) : folder(folder) {
        fd.fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd.fd >= 0) return;
        for (int attempt = 0; attempt < 100; attempt++) {
            name = TemporaryName(folder);
            fd.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd.fd >= 0 || errno != EEXIST) break;
        }
        if (fd.fd < 0) name.clear();
    }
    ~Temporary() {
        fd.Close();
        if (!name.empty()) unlink(name.c_str());
    }
    int Descriptor() const { return fd.fd; }

    // Flushes the file, closes it and puts it at target in one step.
    bool Publish(const std::string& target) {
        if (fsync(fd.fd) != 0) return false;
        if (name.empty()) {
            std::string self = "/proc/self/fd/" + std::to_string(fd.fd);
            for (int attempt = 0; attempt < 100 && name.empty(); attempt++) {
                std::string candidate = TemporaryName(folder);
                if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(),
                           AT_SYMLINK_FOLLOW) == 0)
                    name = candidate;
                else if (errno != EEXIST)
                    return false;
            }
            if (name.empty()) return false;
        }
        if (!fd.Close() || rename(name.c_str(), target.c_str()) != 0) return false;
        name.clear();
        return true;
    }

private:
    std::string folder;
    std::string name; // empty while the file has none
    Fd fd;
};

// Copies every extended attribute of the old file that this user may set: the user
// attributes (file type, icons), which must come along, and the others (access control lists,
// security labels) where the system allows it.
bool CopyAttributes(int from, int to) {
    ssize_t size = flistxattr(from, nullptr, 0);
    if (size < 0) return errno == ENOTSUP || errno == ENODATA;
    std::vector<char> names(size_t(size) + 1);
    size = flistxattr(from, names.data(), size_t(size));
    if (size < 0) return false;
    std::vector<char> value;
    for (ssize_t at = 0; at < size; at += ssize_t(strlen(names.data() + at)) + 1) {
        const char* name = names.data() + at;
        bool required = strncmp(name, "user.", 5) == 0;
        ssize_t n = fgetxattr(from, name, nullptr, 0);
        if (n >= 0) {
            value.resize(size_t(n) + 1);
            n = fgetxattr(from, name, value.data(), size_t(n));
        }
        if (n < 0 || fsetxattr(to, name, value.data(), size_t(n), 0) != 0) {
            if (required) return false;
        }
    }
    return true;
}

bool SameOwner(int fd, const struct stat& old) {
    struct stat st;
    return fstat(fd, &st) == 0 && st.st_uid == old.st_uid && st.st_gid == old.st_gid;
}

// The new file takes over the old one's owner, group, permissions and attributes. False when
// the owner cannot be kept, so that the caller rewrites the old file in place instead.
bool TakeOverOldFile(int oldFd, const struct stat& old, int fd, bool* ownerKept) {
    *ownerKept = fchown(fd, old.st_uid, old.st_gid) == 0 || SameOwner(fd, old);
    if (!*ownerKept) return false;
    return fchmod(fd, old.st_mode & 07777) == 0 && CopyAttributes(oldFd, fd);
}

void SyncFolder(const std::string& target) {
    Fd fd(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd >= 0) fsync(fd.fd);
}

bool CopyBytes(int from, int to) {
    if (lseek(from, 0, SEEK_SET) < 0) return false;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        ssize_t n = read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!WriteAllTo(to, buffer.data(), size_t(n))) return false;
    }
}

// Writes from the start of fd and cuts it to what was written, then flushes it.
bool Overwrite(int fd, const std::function<bool(int)>& write) {
    if (lseek(fd, 0, SEEK_SET) < 0 || !write(fd)) return false;
    off_t end = lseek(fd, 0, SEEK_CUR);
    return end >= 0 && ftruncate(fd, end) == 0 && fsync(fd) == 0;
}

// Rewrites the file itself, so that every name it has (hard links), its owner and all its
// attributes stay. First a complete, synced copy of the old bytes is made, beside the file or,
// when its folder cannot be written, in the user's data folder; a failure is repaired from it,
// and a save killed part way leaves it for the user.
ReplaceResult RewriteInPlace(const std::string& target, int oldFd,
                             const std::function<void(FileSink&)>& write) {
    std::string backupFolder = FolderOf(target);
    std::string backupName = "." + NameOf(target) + ".vindara-backup";
    if (access(backupFolder.c_str(), W_OK) != 0) {
        backupFolder = UserDataFolder(true);
        backupName = "backup-" + NameOf(target);
    }
    // A backup an earlier, killed save left may be the only whole copy: it is never replaced.
    std::string backup;
    Fd copy;
    for (int attempt = 0; attempt < 100 && copy.fd < 0; attempt++) {
        backup = backupFolder + "/" + backupName + (attempt ? "-" + std::to_string(attempt) : "");
        copy.fd = open(backup.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (copy.fd < 0 && errno != EEXIST) break;
    }
    if (copy.fd < 0) return ReplaceResult::NotOpened;
    if (!CopyBytes(oldFd, copy.fd) || fsync(copy.fd) != 0) {
        unlink(backup.c_str());
        return ReplaceResult::NotOpened;
    }
    Fd file(open(target.c_str(), O_WRONLY | O_CLOEXEC));
    bool written = file.fd >= 0 && Overwrite(file.fd, [&](int fd) {
                       FileSink sink(fd);
                       write(sink);
                       return sink.Flush();
                   });
    if (!written && file.fd >= 0 &&
        !Overwrite(file.fd, [&](int fd) { return CopyBytes(copy.fd, fd); }))
        return ReplaceResult::Failed; // the backup stays: it is the only whole copy
    unlink(backup.c_str());
    return written ? ReplaceResult::Written : ReplaceResult::Failed;
}

std::string Reason(int error) {
    std::string text = strerror(error);
    if (!text.empty()) text[0] = char(tolower(text[0]));
    return text;
}

std::string Megabytes(size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB"
                               : std::to_string(bytes >> 10) + " KB";
}

} // namespace

namespace {

// Opens the file at path for reading when it is a regular file of at most limit bytes; -1
// otherwise, with why saying which.
int OpenOutsideFile(const char* path, size_t limit, std::string* why, struct stat& st) {
    auto refuse = [&](const std::string& reason) {
        if (why) *why = reason;
        return -1;
    };
    // Looked at before it is opened: opening a pipe blocks, opening a device may act on it.
    if (stat(path, &st) != 0) return refuse(Reason(errno));
    if (S_ISDIR(st.st_mode)) return refuse("it is a folder");
    if (!S_ISREG(st.st_mode)) return refuse("it is not a regular file");
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(Reason(errno));
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || uint64_t(st.st_size) > limit) {
        int error = errno;
        bool regular = S_ISREG(st.st_mode);
        close(fd);
        if (!regular) return refuse("it is not a regular file");
        if (uint64_t(st.st_size) > limit) return refuse("it is larger than " + Megabytes(limit));
        return refuse(Reason(error));
    }
    return fd;
}

} // namespace

bool CheckOutsideFile(const char* path, size_t limit, std::string* why) {
    struct stat st;
    Fd file(OpenOutsideFile(path, limit, why, st));
    return file.fd >= 0;
}

bool ReadOutsideFile(const char* path, size_t limit, std::string& out, std::string* why) {
    auto refuse = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    struct stat st;
    Fd file(OpenOutsideFile(path, limit, why, st));
    if (file.fd < 0) return false;
    // One spare byte to notice the end, or a file that grew, without a second call.
    out.resize(size_t(st.st_size) + 1);
    size_t have = 0;
    for (;;) {
        if (have == out.size()) {
            if (out.size() > limit) return refuse("it is larger than " + Megabytes(limit));
            out.resize(std::min(out.size() * 2 + 4096, limit + 1));
        }
        ssize_t n = read(file.fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(Reason(errno));
        if (n == 0) break;
        have += size_t(n);
    }
    if (have > limit) return refuse("it is larger than " + Megabytes(limit));
    out.resize(have);
    return true;
}

std::string UserDataFolder(bool create) {
    const char* data = getenv("XDG_DATA_HOME");
    std::string base;
    if (data && data[0] == '/') {
        base = data;
    } else {
        const char* home = getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    std::string folder = base + "/vindara";
    if (create) {
        for (size_t at = 1; at != std::string::npos; at = folder.find('/', at + 1))
            mkdir(folder.substr(0, at).c_str(), 0700);
        mkdir(folder.c_str(), 0700);
    }
    return folder;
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

ReplaceResult ReplaceFile(const char* path, const std::function<void(FileSink&)>& write,
                          unsigned newMode) {
    std::string target;
    if (!FinalTarget(path, target)) return ReplaceResult::NotOpened;
    struct stat old;
    bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return ReplaceResult::NotOpened;
    if (exists && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0))
        return ReplaceResult::NotOpened;
    std::string folder = FolderOf(target);
    Fd oldFd(exists ? open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1);
    if (exists && oldFd.fd < 0) return ReplaceResult::NotOpened;
    if (exists && (old.st_nlink > 1 || access(folder.c_str(), W_OK) != 0))
        return RewriteInPlace(target, oldFd.fd, write);

    RemoveStaleTemporaries(folder);
    Temporary temporary(folder);
    if (temporary.Descriptor() < 0) return ReplaceResult::NotOpened;
    bool ownerKept = true;
    if (exists && !TakeOverOldFile(oldFd.fd, old, temporary.Descriptor(), &ownerKept))
        return ownerKept ? ReplaceResult::Failed : RewriteInPlace(target, oldFd.fd, write);
    if (!exists && newMode != 0666 && fchmod(temporary.Descriptor(), mode_t(newMode)) != 0)
        return ReplaceResult::Failed;
    FileSink sink(temporary.Descriptor());
    write(sink);
    if (!sink.Flush() || !temporary.Publish(target)) return ReplaceResult::Failed;
    SyncFolder(target);
    return ReplaceResult::Written;
}

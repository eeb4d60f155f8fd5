#include "file_io.h"

#include "hash.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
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

// Whether name, in the folder open at dir, is a temporary of this user's whose process is gone.
bool IsStaleTemporary(int dir, const char* name) {
    pid_t owner = OwnerOfTemporary(name);
    if (owner <= 0 || owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) return false;
    struct stat st;
    return fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
           st.st_uid == geteuid();
}

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* entry = readdir(dir))
        if (IsStaleTemporary(dirfd(dir), entry->d_name)) unlinkat(dirfd(dir), entry->d_name, 0);
    closedir(dir);
}

// A file in folder that has no name until Publish gives it one, so that a save killed before
// then leaves nothing behind. Where the file system has no unnamed files, it is named from the
// start, and the next save removes it if the process that made it is gone.
class Temporary {
public:
    explicit Temporary(const std::string& folder) : folder(folder) {
        fd.fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (fd.fd >= 0) return;
        for (int attempt = 0; attempt < 100; attempt++) {
            name = TemporaryName(folder);
            fd.fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
            for (int attempt = 0; attempt < 100 && name.empty(); attempt++) {
                std::string candidate = TemporaryName(folder);
                if (LinkAs(candidate))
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

    // Gives the file the name target, which must not be taken yet (false with EEXIST when it
    // is); the file stays open.
    bool LinkAs(const std::string& target) {
        if (!name.empty()) {
            if (link(name.c_str(), target.c_str()) != 0) return false;
            unlink(name.c_str());
            name.clear();
            return true;
        }
        std::string self = "/proc/self/fd/" + std::to_string(fd.fd);
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0;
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


// Calls take with the bytes of from, from its start, in pieces, up to limit bytes; false
// when reading fails or take says so. copied (when given) is how many there were.
bool ReadPieces(int from, uint64_t limit, const std::function<bool(const char*, size_t)>& take,
                uint64_t* copied = nullptr) {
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
    if (copied) *copied = done;
    return true;
}

bool CopyBytes(int from, int to, uint64_t limit = UINT64_MAX) {
    return ReadPieces(from, limit,
                      [to](const char* bytes, size_t n) { return WriteAllTo(to, bytes, n); });
}

// Writes from the start of fd and cuts it to what was written, then flushes it.
bool Overwrite(int fd, const std::function<bool(int)>& write) {
    if (lseek(fd, 0, SEEK_SET) < 0 || !write(fd)) return false;
    off_t end = lseek(fd, 0, SEEK_CUR);
    return end >= 0 && ftruncate(fd, end) == 0 && fsync(fd) == 0;
}

// A backup of a file that is being rewritten in place: the old bytes, then a line that says
// which file (device and inode) they belong to, how many there are and their hash. It gets its
// name only once it is whole and synced, and its writer holds it locked (flock) until the
// rewrite is over, so that a backup with a name that nobody holds was left by a rewrite that
// was cut short: RepairCutRewrite then puts its bytes back.
struct BackupLine {
    uint64_t device = 0, inode = 0, size = 0, hash = 0;
};

constexpr char kBackupFormat[] = "\nvindara backup of inode %020llu on device %020llu: %020llu "
                                 "bytes, hash %016llx\n";

std::string FormatBackupLine(const BackupLine& line) {
    char text[160];
    int n = snprintf(text, sizeof text, kBackupFormat, (unsigned long long)line.inode,
                     (unsigned long long)line.device, (unsigned long long)line.size,
                     (unsigned long long)line.hash);
    return std::string(text, size_t(n));
}

const size_t kBackupLineSize = FormatBackupLine({}).size();

bool ParseBackupLine(const std::string& text, BackupLine& line) {
    unsigned long long inode, device, size, hash;
    if (sscanf(text.c_str(), kBackupFormat, &inode, &device, &size, &hash) != 4) return false;
    line = {device, inode, size, hash};
    return FormatBackupLine(line) == text; // every field whole, nothing after it
}

// A book with several names may be reached through a folder other than the one its backup is
// in. The data folder then holds a pointer to the backup (a symbolic link named after the
// book's device and inode), so that a load or save through any name finds it.
std::string PointerPath(const struct stat& book) {
    return UserDataFolder(false) + "/link-" + std::to_string(book.st_dev) + "-" +
           std::to_string(book.st_ino);
}

class InPlaceBackup {
public:
    // Makes the backup of the file open at oldFd (described by old) in folder, named name or,
    // when that is taken, name-1, name-2 and so on: a backup that a rewrite cut short left
    // may be the only whole copy of a file, and is never written over.
    bool Make(const std::string& folder, const std::string& name, int oldFd,
              const struct stat& old) {
        temporary = std::make_unique<Temporary>(folder);
        int fd = temporary->Descriptor();
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || fchmod(fd, 0600) != 0) return false;
        Hash hash;
        if (!ReadPieces(
                oldFd, UINT64_MAX,
                [&](const char* bytes, size_t n) {
                    hash.Add(bytes, n);
                    return WriteAllTo(fd, bytes, n);
                },
                &size))
            return false;
        std::string line =
            FormatBackupLine({uint64_t(old.st_dev), uint64_t(old.st_ino), size, hash.Value()});
        if (!WriteAllTo(fd, line.data(), line.size()) || fsync(fd) != 0) return false;
        for (int attempt = 0; attempt < 100 && path.empty(); attempt++) {
            std::string candidate =
                folder + "/" + name + (attempt ? "-" + std::to_string(attempt) : "");
            if (temporary->LinkAs(candidate))
                path = candidate;
            else if (errno != EEXIST)
                return false;
        }
        if (path.empty()) return false;
        SyncFolder(path); // the rewrite may only begin once the backup surely has its name
        if (old.st_nlink > 1 && FolderOf(path) != UserDataFolder(false)) Point(old);
        return true;
    }
    // Puts the old bytes back into the file open at fd.
    bool CopyBack(int fd) const {
        return Overwrite(fd, [&](int to) { return CopyBytes(temporary->Descriptor(), to, size); });
    }
    // The rewrite is over: the backup goes, for good before the save is reported done.
    void Remove() {
        unlink(path.c_str());
        SyncFolder(path);
        path.clear();
        if (!pointer.empty()) unlink(pointer.c_str());
    }

private:
    // Without a data folder the backup is still found through the names beside it.
    void Point(const struct stat& old) {
        std::string backup = path;
        if (backup[0] != '/') {
            char* here = getcwd(nullptr, 0);
            if (!here) return;
            backup = std::string(here) + "/" + backup;
            free(here);
        }
        UserDataFolder(true);
        std::string at = PointerPath(old);
        unlink(at.c_str()); // left by an earlier rewrite of this book, whose backup is gone
        if (symlink(backup.c_str(), at.c_str()) != 0) return;
        pointer = at;
        SyncFolder(pointer);
    }

    std::unique_ptr<Temporary> temporary; // open, and locked, as long as this lives
    std::string path;                     // the backup's name once it has one
    std::string pointer;                  // to it from the data folder, when one was made
    uint64_t size = 0;                    // of the old bytes
};

// Rewrites the file itself, so that every name it has (hard links), its owner and all its
// attributes stay. First a complete, synced backup of the old bytes is made, beside the file
// or, when its folder cannot be written, in the user's data folder; a failure is repaired from
// it, and a save killed part way leaves it for the next load or save (RepairCutRewrite).
ReplaceResult RewriteInPlace(const std::string& target, int oldFd, const struct stat& old,
                             const std::function<void(FileSink&)>& write, ReplaceReport& report) {
    std::string backupFolder = FolderOf(target);
    std::string backupName = "." + NameOf(target) + ".vindara-backup";
    if (access(backupFolder.c_str(), W_OK) != 0) {
        backupFolder = UserDataFolder(true);
        backupName = "backup-" + NameOf(target);
        RemoveStaleTemporaries(backupFolder);
    }
    InPlaceBackup backup;
    if (!backup.Make(backupFolder, backupName, oldFd, old)) {
        report.error = errno;
        return ReplaceResult::NotOpened;
    }
    Fd file(open(target.c_str(), O_WRONLY | O_CLOEXEC));
    // Loads hold the book shared while they read it (PhoneBookFile::Load): none reads it torn.
    if (file.fd >= 0) flock(file.fd, LOCK_EX);
    int sinkError = 0;
    bool written = file.fd >= 0 && Overwrite(file.fd, [&](int fd) {
                       FileSink sink(fd);
                       write(sink);
                       bool flushed = sink.Flush();
                       sinkError = sink.Error();
                       return flushed;
                   });
    if (!written) report.error = sinkError ? sinkError : errno;
    if (written && fstat(file.fd, &report.written) != 0) written = false;
    if (!written && file.fd >= 0 && !backup.CopyBack(file.fd))
        return ReplaceResult::Failed; // the backup stays: it is the only whole copy
    backup.Remove();
    return written ? ReplaceResult::Written : ReplaceResult::Failed;
}

bool SameBytes(int a, int b, uint64_t size) {
    struct stat st;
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

// Whether the file at path was made before the backup open at fd, where the file system keeps
// birth times: a file made after its backup only took over the inode number of a book since
// removed.
bool BornBefore(const std::string& path, int fd) {
    struct statx file, backup;
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &file) != 0 ||
        statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &backup) != 0 || !(file.stx_mask & STATX_BTIME) ||
        !(backup.stx_mask & STATX_BTIME))
        return true;
    const statx_timestamp &a = file.stx_btime, &b = backup.stx_btime;
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// What the backup `name` in the folder open at dir did for the file at target (described by
// book): Whole when it is no backup of that file, or a damaged one (left for the person).
RepairResult RepairFrom(int dir, const std::string& place, const char* name, bool beside,
                        const std::string& target, const struct stat& book, std::string* where) {
    Fd backup(openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (backup.fd < 0 || fstat(backup.fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        uint64_t(st.st_size) < kBackupLineSize)
        return RepairResult::Whole;
    uint64_t size = uint64_t(st.st_size) - kBackupLineSize;
    std::string text(kBackupLineSize, '\0');
    BackupLine line;
    if (pread(backup.fd, text.data(), text.size(), off_t(size)) != ssize_t(text.size()) ||
        !ParseBackupLine(text, line) || line.size != size || line.inode != uint64_t(book.st_ino))
        return RepairResult::Whole;
    // A device may be numbered anew at the next start; a backup beside the file is on its own.
    if (line.device != uint64_t(book.st_dev) && !(beside && st.st_dev == book.st_dev))
        return RepairResult::Whole;
    // Beside the file, anyone who may write the folder could leave one: only a backup by this
    // user, the file's owner or the administrator is taken. The data folder is this user's.
    if (beside && st.st_uid != geteuid() && st.st_uid != book.st_uid && st.st_uid != 0)
        return RepairResult::Whole;
    if (!BornBefore(target, backup.fd)) return RepairResult::Whole;
    if (flock(backup.fd, LOCK_EX | LOCK_NB) != 0) return RepairResult::Busy;
    // Its writer may have finished, or another copy repaired the file, since it was opened.
    struct stat now;
    if (fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_ino != st.st_ino ||
        now.st_dev != st.st_dev)
        return RepairResult::Whole;
    Hash hash;
    uint64_t read = 0;
    if (!ReadPieces(
            backup.fd, size,
            [&](const char* bytes, size_t n) {
                hash.Add(bytes, n);
                return true;
            },
            &read) ||
        read != size || hash.Value() != line.hash)
        return RepairResult::Whole;

    Fd file(open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    struct stat opened;
    if (file.fd >= 0 && (fstat(file.fd, &opened) != 0 || opened.st_ino != book.st_ino ||
                         opened.st_dev != book.st_dev))
        return RepairResult::Whole; // replaced by another file meanwhile
    if (file.fd >= 0 && flock(file.fd, LOCK_EX | LOCK_NB) != 0) return RepairResult::Busy;
    RepairResult result = RepairResult::Restored;
    if (file.fd < 0)
        result = RepairResult::NotRestored;
    else if (SameBytes(file.fd, backup.fd, size))
        result = RepairResult::Whole; // cut before its first byte was written, or put back
    else if (!Overwrite(file.fd, [&](int to) { return CopyBytes(backup.fd, to, size); }))
        result = RepairResult::NotRestored;
    if (result == RepairResult::NotRestored) {
        if (where) *where = place + "/" + name;
        return result;
    }
    unlinkat(dir, name, 0);
    fsync(dir);
    unlink(PointerPath(book).c_str());
    return result;
}

// A backup beside another name of the book, in another folder. A pointer whose backup is gone
// is removed; one to a backup that is damaged or held stays with it.
RepairResult RepairThroughPointer(const std::string& target, const struct stat& book,
                                  std::string* where) {
    std::string pointer = PointerPath(book);
    char to[PATH_MAX];
    ssize_t n = readlink(pointer.c_str(), to, sizeof to - 1);
    if (n <= 0) return RepairResult::Whole;
    std::string backup(to, size_t(n));
    std::string place = FolderOf(backup);
    DIR* dir = opendir(place.c_str());
    RepairResult result = RepairResult::Whole;
    if (dir) {
        result = RepairFrom(dirfd(dir), place, NameOf(backup).c_str(), true, target, book, where);
        closedir(dir);
    }
    struct stat st;
    if (lstat(backup.c_str(), &st) != 0) unlink(pointer.c_str());
    return result;
}

// Tries the backups in the folder at place: the ones kept beside a book (".NAME.vindara-backup",
// where NAME may be another of its names) when beside, then the ones kept in the user's data
// folder ("backup-NAME") when data. The book's own folder (beside) loses its stale temporaries
// first (see RemoveStaleTemporaries). One reading of the folder serves all three.
RepairResult RepairIn(const std::string& place, bool beside, bool data, const std::string& target,
                      const struct stat& book, std::string* where) {
    DIR* dir = opendir(place.c_str());
    if (!dir) return RepairResult::Whole;
    std::vector<std::string> stale, besideNames, dataNames;
    while (dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (beside && IsStaleTemporary(dirfd(dir), name))
            stale.push_back(name);
        else if (beside && name[0] == '.' && strstr(name, ".vindara-backup"))
            besideNames.push_back(name);
        else if (data && strncmp(name, "backup-", 7) == 0)
            dataNames.push_back(name);
    }
    for (const std::string& name : stale)
        unlinkat(dirfd(dir), name.c_str(), 0);
    RepairResult result = RepairResult::Whole;
    auto tryEach = [&](const std::vector<std::string>& names, bool kept) {
        for (const std::string& name : names) {
            result = RepairFrom(dirfd(dir), place, name.c_str(), kept, target, book, where);
            if (result != RepairResult::Whole) return;
        }
    };
    tryEach(besideNames, true);
    if (result == RepairResult::Whole) tryEach(dataNames, false);
    closedir(dir);
    return result;
}

RepairResult Repair(const std::string& target, const struct stat& book, std::string* where) {
    std::string folder = FolderOf(target);
    std::string data = UserDataFolder(false);
    bool same = data == folder;
    RepairResult result = RepairIn(folder, true, same, target, book, where);
    if (result == RepairResult::Whole && !same)
        result = RepairIn(data, false, true, target, book, where);
    if (result != RepairResult::Whole) return result;
    return RepairThroughPointer(target, book, where);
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

bool ReadOutsideFile(const char* path, size_t limit, std::string& out, std::string* why,
                     struct stat* opened) {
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
    if (opened && fstat(file.fd, opened) != 0) return refuse(Reason(errno));
    return true;
}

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

namespace {

// The kernel's rule for protected symbolic links, which a save that reads links itself would
// pass by: a link in a sticky folder that everybody may write (/tmp) is followed only when it
// is this user's or the folder owner's, since anybody else may have put it there to send a
// save into a file of this user's.
bool MayFollow(const std::string& link, const struct stat& st) {
    struct stat folder;
    if (st.st_uid == geteuid() || stat(FolderOf(link).c_str(), &folder) != 0) return true;
    bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || st.st_uid == folder.st_uid;
}

// Whether every folder on the way to path that is a link may be followed.
bool FoldersMayBeFollowed(const std::string& path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        std::string folder = path.substr(0, at);
        struct stat st;
        if (lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && !MayFollow(folder, st))
            return false;
    }
    return true;
}

} // namespace

// Saving through a link replaces the file it leads to and keeps the link; a dangling link
// leads to the file it names, which is then created. A chain too long to be anything else
// counts as a loop. A link that another user may have planted in a shared folder is not
// followed, on the way or at the end (MayFollow).
bool FinalTarget(const char* path, std::string& current) {
    current = path;
    for (int hops = 0; hops < 40; hops++) {
        if (!FoldersMayBeFollowed(current)) {
            errno = EACCES;
            return false;
        }
        struct stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        if (!MayFollow(current, st)) {
            errno = EACCES;
            return false;
        }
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

bool PathExists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool MakeFolders(const std::string& folder) {
    for (size_t at = 1; at != std::string::npos; at = folder.find('/', at + 1))
        mkdir(folder.substr(0, at).c_str(), 0700);
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string MakePrivateTemporaryFolder(const std::string& prefix) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern =
        std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : "";
}

std::string UserHome() {
    const char* home = getenv("HOME");
    if (home && home[0] == '/') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] != '/')
        return "/tmp";
    return found->pw_dir;
}

std::string UserDataFolder(bool create) {
    const char* data = getenv("XDG_DATA_HOME");
    std::string base;
    if (data && data[0] == '/') {
        base = data;
    } else {
        base = UserHome() + "/.local/share";
    }
    std::string folder = base + "/vindara";
    if (create) MakeFolders(folder);
    return folder;
}

namespace {

// exact: the file gets newMode whether it is new or not.
ReplaceResult Replace(const char* path, const std::function<void(FileSink&)>& write,
                      unsigned newMode, bool exact, ReplaceReport* report) {
    ReplaceReport own;
    ReplaceReport& told = report ? *report : own;
    told = ReplaceReport{};
    // The error of the step that just failed, kept before anything else can change errno.
    auto fail = [&](ReplaceResult result) {
        told.error = errno;
        return result;
    };
    std::string target;
    if (!FinalTarget(path, target)) return fail(ReplaceResult::NotOpened);
    struct stat old;
    bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return fail(ReplaceResult::NotOpened);
    if (exists && !S_ISREG(old.st_mode)) {
        errno = EINVAL;
        return fail(ReplaceResult::NotOpened);
    }
    if (exists && access(target.c_str(), W_OK) != 0) return fail(ReplaceResult::NotOpened);
    // An earlier rewrite cut short is mended first: a new backup must hold whole old bytes.
    if (exists) {
        RepairResult repair = Repair(target, old, nullptr);
        errno = EBUSY;
        if (repair == RepairResult::Busy || repair == RepairResult::NotRestored)
            return fail(ReplaceResult::NotOpened);
    }
    std::string folder = FolderOf(target);
    Fd oldFd(exists ? open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1);
    if (exists && (oldFd.fd < 0 || fstat(oldFd.fd, &old) != 0))
        return fail(ReplaceResult::NotOpened);
    if (exists && exact && (old.st_mode & 07777) != newMode &&
        fchmod(oldFd.fd, mode_t(newMode)) != 0)
        return fail(ReplaceResult::NotOpened);
    if (exists && (old.st_nlink > 1 || access(folder.c_str(), W_OK) != 0))
        return RewriteInPlace(target, oldFd.fd, old, write, told);

    if (!exists) RemoveStaleTemporaries(folder); // else Repair did
    Temporary temporary(folder);
    if (temporary.Descriptor() < 0) return fail(ReplaceResult::NotOpened);
    bool ownerKept = true;
    if (exists && !TakeOverOldFile(oldFd.fd, old, temporary.Descriptor(), &ownerKept))
        return ownerKept ? fail(ReplaceResult::Failed)
                         : RewriteInPlace(target, oldFd.fd, old, write, told);
    if ((exact || (!exists && newMode != 0666)) &&
        fchmod(temporary.Descriptor(), mode_t(newMode)) != 0)
        return fail(ReplaceResult::Failed);
    FileSink sink(temporary.Descriptor());
    write(sink);
    if (!sink.Flush()) {
        errno = sink.Error();
        return fail(ReplaceResult::Failed);
    }
    // The file as it will stand at target: a rename keeps its inode and modification time.
    if (fstat(temporary.Descriptor(), &told.written) != 0 || !temporary.Publish(target))
        return fail(ReplaceResult::Failed);
    SyncFolder(target);
    return ReplaceResult::Written;
}

} // namespace

ReplaceResult ReplaceFile(const char* path, const std::function<void(FileSink&)>& write,
                          unsigned newMode, ReplaceReport* report) {
    return Replace(path, write, newMode, false, report);
}

ReplaceResult ReplacePrivateFile(const char* path, const std::function<void(FileSink&)>& write) {
    return Replace(path, write, 0600, true, nullptr);
}

RepairResult RepairCutRewrite(const char* path, std::string* backup) {
    std::string target;
    struct stat book;
    if (!FinalTarget(path, target) || stat(target.c_str(), &book) != 0 || !S_ISREG(book.st_mode))
        return RepairResult::Whole;
    return Repair(target, book, backup);
}

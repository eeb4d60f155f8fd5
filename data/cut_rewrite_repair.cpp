#include "cut_rewrite_repair.h"

#include "fd.h"
#include "file_bytes.h"
#include "file_names.h"
#include "hash.h"
#include "in_place_backup.h"
#include "path_text.h"
#include "temporary_file.h"
#include "user_folders.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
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

// A backup found in a folder, open, with what its last line says.
struct FoundBackup {
    Fd fd;
    struct stat st {};
    BackupLine line; // line.size is the number of old bytes before it
};

// Opens `name` in the folder open at dir and reads its last line. False unless it is a backup
// of the file at target (described by book) that may be trusted: its line is whole and names
// the book, and beside the book (beside) it was made by this user, the book's owner or the
// administrator, since anyone who may write that folder could leave one there (the data folder
// is this user's); and the book is no later file that took over the inode number.
bool OpenBackupOf(int dir, const char* name, bool beside, const std::string& target,
                  const struct stat& book, FoundBackup& found) {
    found.fd.fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const struct stat& st = found.st;
    if (found.fd.fd < 0 || fstat(found.fd.fd, &found.st) != 0 || !S_ISREG(st.st_mode) ||
        uint64_t(st.st_size) < BackupLineSize())
        return false;
    uint64_t size = uint64_t(st.st_size) - BackupLineSize();
    std::string text(BackupLineSize(), '\0');
    BackupLine& line = found.line;
    if (pread(found.fd.fd, text.data(), text.size(), off_t(size)) != ssize_t(text.size()) ||
        !ParseBackupLine(text, line) || line.size != size || line.inode != uint64_t(book.st_ino))
        return false;
    // A device may be numbered anew at the next start; a backup beside the file is on its own.
    if (line.device != uint64_t(book.st_dev) && !(beside && st.st_dev == book.st_dev))
        return false;
    if (beside && st.st_uid != geteuid() && st.st_uid != book.st_uid && st.st_uid != 0)
        return false;
    return BornBefore(target, found.fd.fd);
}

// Whether the backup still has its name and its old bytes hash as its line says. Its writer
// may have finished, or another copy repaired the file, since it was opened.
bool StillWhole(int dir, const char* name, const FoundBackup& backup) {
    struct stat now;
    if (fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(now, backup.st))
        return false;
    Hash hash;
    uint64_t read = 0;
    bool readAll = ReadPieces(
        backup.fd.fd, backup.line.size,
        [&](const char* bytes, size_t n) {
            hash.Add(bytes, n);
            return true;
        },
        &read);
    return readAll && read == backup.line.size && hash.Value() == backup.line.hash;
}

// Puts the backup's old bytes into the book open at fd, which this process holds: Whole when
// it holds them already (cut before its first byte was written, or put back by another).
RepairResult PutBack(int fd, const FoundBackup& backup) {
    uint64_t size = backup.line.size;
    if (SameBytes(fd, backup.fd.fd, size)) return RepairResult::Whole;
    if (!Overwrite(fd, [&](int to) { return CopyBytes(backup.fd.fd, to, size); }))
        return RepairResult::NotRestored;
    return RepairResult::Restored;
}

// What the backup `name` in the folder open at dir (at place) did for the file at target
// (described by book): Whole when it is no backup of that file, or a damaged one (left for the
// person); NotRestored, with where its path, when its bytes could not be put back.
RepairResult RepairFrom(int dir, const std::string& place, const char* name, bool beside,
                        const std::string& target, const struct stat& book, std::string* where) {
    FoundBackup backup;
    if (!OpenBackupOf(dir, name, beside, target, book, backup)) return RepairResult::Whole;
    if (flock(backup.fd.fd, LOCK_EX | LOCK_NB) != 0) return RepairResult::Busy;
    if (!StillWhole(dir, name, backup)) return RepairResult::Whole;

    Fd file(open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    struct stat opened;
    if (file.fd >= 0 && (fstat(file.fd, &opened) != 0 || !SameFile(opened, book)))
        return RepairResult::Whole; // replaced by another file meanwhile
    if (file.fd >= 0 && flock(file.fd, LOCK_EX | LOCK_NB) != 0) return RepairResult::Busy;
    RepairResult result = file.fd >= 0 ? PutBack(file.fd, backup) : RepairResult::NotRestored;
    if (result == RepairResult::NotRestored) {
        if (where) *where = place + "/" + name;
        return result;
    }
    unlinkat(dir, name, 0);
    fsync(dir);
    unlink(BackupPointerPath(book).c_str());
    return result;
}

// A backup beside another name of the book, in another folder. A pointer whose backup is gone
// is removed; one to a backup that is damaged or held stays with it.
RepairResult RepairThroughPointer(const std::string& target, const struct stat& book,
                                  std::string* where) {
    std::string pointer = BackupPointerPath(book);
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

} // namespace

RepairResult RepairFile(const std::string& target, const struct stat& book, std::string* where) {
    std::string folder = FolderOf(target);
    std::string data = UserDataFolder(false);
    bool same = data == folder;
    RepairResult result = RepairIn(folder, true, same, target, book, where);
    if (result == RepairResult::Whole && !same)
        result = RepairIn(data, false, true, target, book, where);
    if (result != RepairResult::Whole) return result;
    return RepairThroughPointer(target, book, where);
}

RepairResult RepairCutRewrite(const char* path, std::string* backup) {
    std::string target;
    struct stat book;
    if (!FinalTarget(path, target) || stat(target.c_str(), &book) != 0 || !S_ISREG(book.st_mode))
        return RepairResult::Whole;
    return RepairFile(target, book, backup);
}

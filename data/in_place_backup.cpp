/*
 * Overwrites a book's own inode while a finished copy of its old bytes lies on disk.
 * RewriteInPlace has Make write that copy, then locks the target and overwrites it through a
 * FileSink; on failure CopyBack restores it. Remove then drops the copy, unless restoring failed
 * too. A closing BackupLine ties the copy to its book and lets a reader check it.
 */
#include "in_place_backup.h"

#include "fd.h"
#include "file_bytes.h"
#include "hash.h"
#include "path_text.h"
#include "temporary_file.h"
#include "translate.h"
#include "user_folders.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Serves both printing and parsing. Padding to the widest 64-bit values fixes the length: 52
// characters of text plus 20 + 20 + 20 + 16 digits make 128, whatever the numbers are.
constexpr char kBackupFormat[] = NOT_TRANSLATED("\nvindara backup of inode %020llu on device "
                                                "%020llu: %020llu bytes, hash %016llx\n");

} // namespace

std::string FormatBackupLine(const BackupLine& line) {
    char text[160];
    int n = snprintf(text, sizeof text, kBackupFormat, (unsigned long long)line.inode,
                     (unsigned long long)line.device, (unsigned long long)line.size,
                     (unsigned long long)line.hash);
    return std::string(text, size_t(n));
}

size_t BackupLineSize() {
    static const size_t size = FormatBackupLine({}).size();
    return size;
}

bool ParseBackupLine(const std::string& text, BackupLine& line) {
    unsigned long long inode, device, size, hash;
    if (sscanf(text.c_str(), kBackupFormat, &inode, &device, &size, &hash) != 4) return false;
    line = {device, inode, size, hash};
    // sscanf alone would accept missing padding or text after the line: an inode written as 12
    // parses, but prints back with 20 digits and so fails here.
    return FormatBackupLine(line) == text; // every field whole, nothing after it
}

std::string BackupPointerPath(const struct stat& book) {
    return UserDataFolder(false) + "/link-" + std::to_string(book.st_dev) + "-" +
           std::to_string(book.st_ino);
}

// Defined here, where TemporaryFile is a complete type, as the unique_ptr's destructor needs.
InPlaceBackup::InPlaceBackup() = default;
InPlaceBackup::~InPlaceBackup() = default;

bool InPlaceBackup::Make(const std::string& folder, const std::string& name, int oldFd,
                         const struct stat& old) {
    temporary = std::make_unique<TemporaryFile>(folder);
    int fd = temporary->Descriptor();
    // Locked before it has a name, so that nobody finds this backup named but unlocked while the
    // rewrite runs.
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
    SyncFolderOf(path); // the rewrite may only begin once the backup surely has its name
    if (old.st_nlink > 1 && FolderOf(path) != UserDataFolder(false)) Point(old);
    return true;
}

// size leaves out the closing line: of a 1128-byte backup, 1000 bytes go back into the book.
bool InPlaceBackup::CopyBack(int fd) const {
    return Overwrite(fd, [&](int to) { return CopyBytes(temporary->Descriptor(), to, size); });
}

void InPlaceBackup::Remove() {
    unlink(path.c_str());
    SyncFolderOf(path);
    path.clear();
    if (!pointer.empty()) unlink(pointer.c_str());
}

void InPlaceBackup::Point(const struct stat& old) {
    // A relative target would be resolved from the data folder, where the link lies, so the path
    // must be absolute.
    std::string backup = AbsolutePath(path);
    if (backup[0] != '/') return; // the working folder cannot be told
    UserDataFolder(true);
    std::string at = BackupPointerPath(old);
    unlink(at.c_str()); // left by an earlier rewrite of this book, whose backup is gone
    if (symlink(backup.c_str(), at.c_str()) != 0) return;
    pointer = at;
    SyncFolderOf(pointer);
}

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
    // Opened without O_TRUNC: the old bytes must stay until the lock is held, or a load in
    // progress could find the book empty.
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
    // The sink's number comes first, since later calls may have changed errno; it is 0 when the
    // failure lay outside the sink.
    if (!written) report.error = sinkError ? sinkError : errno;
    if (written && fstat(file.fd, &report.written) != 0) written = false;
    // A target that could not be opened still has its old bytes, so its backup goes without a copy
    // back.
    if (!written && file.fd >= 0 && !backup.CopyBack(file.fd))
        return ReplaceResult::Failed; // the backup stays: it is the only whole copy
    backup.Remove();
    return written ? ReplaceResult::Written : ReplaceResult::Failed;
}

#include "safe_replace.h"

#include "cut_rewrite_repair.h"
#include "fd.h"
#include "file_bytes.h"
#include "file_names.h"
#include "in_place_backup.h"
#include "path_text.h"
#include "temporary_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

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
        RepairResult repair = RepairFile(target, old, nullptr);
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

    if (!exists) RemoveStaleTemporaries(folder); // else the repair did
    TemporaryFile temporary(folder);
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
    SyncFolderOf(target);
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

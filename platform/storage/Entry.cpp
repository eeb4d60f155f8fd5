/*
 * Turns a path or ref into a normalised local path and keeps it with a status that the other
 * methods test before they use the path. Both SetTo forms end in the path one, which resolves
 * links on request and then checks the containing folder, not the entry itself.
 */
#include <Entry.h>

#include <filesystem>
#include <sys/stat.h>

#include <ErrnoStatus.h>
#include <HomeFolder.h>
#include <Path.h>

#include <path_text.h>

namespace {

namespace fs = std::filesystem;

// Follows a chain of symbolic links; a loop or a dangling link ends at the last link reached.
std::string followLinks(std::string path) {
    // The hop limit is what ends a loop of links.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) break;
        fs::path target = fs::read_symlink(path, error);
        if (error) break;
        // A relative target counts from the link's own folder: "../c" in /a/b/link becomes
        // /a/b/../c, which LocalPath reduces to /a/c.
        if (target.is_relative()) target = fs::path(path).parent_path() / target;
        std::string next = LocalPath(target.c_str());
        if (next.empty()) break;
        path = next;
    }
    return path;
}

} // namespace

status_t BEntry::SetTo(const char* newPath, bool traverse) {
    Unset();
    std::string local = LocalPath(newPath);
    if (local.empty()) return status = B_BAD_VALUE;
    if (traverse) local = followLinks(local);
    struct stat info;
    if (local != "/" && stat(FolderOf(local).c_str(), &info) != 0)
        return status = statusFromErrno(errno);
    // The root skips both checks, since nothing contains it and info was never filled.
    if (local != "/" && !S_ISDIR(info.st_mode)) return status = B_ENTRY_NOT_FOUND;
    path = local;
    return status = B_OK;
}

status_t BEntry::SetTo(const entry_ref* ref, bool traverse) {
    if (!ref) {
        Unset();
        return status = B_BAD_VALUE;
    }
    return SetTo(ref->path.c_str(), traverse);
}

void BEntry::Unset() {
    path.clear();
    status = B_NO_INIT;
}

bool BEntry::Exists() const {
    struct stat info;
    return status == B_OK && lstat(path.c_str(), &info) == 0;
}

status_t BEntry::GetPath(BPath* out) const {
    if (!out) return B_BAD_VALUE;
    if (status != B_OK) {
        out->Unset();
        return status;
    }
    return out->SetTo(path.c_str());
}

status_t BEntry::GetRef(entry_ref* ref) const {
    if (!ref) return B_BAD_VALUE;
    if (status != B_OK) return status;
    ref->path = path;
    return B_OK;
}

#include "file_names.h"

#include "path_text.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

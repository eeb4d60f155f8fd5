/*
 * Keeps a file unnamed, or under a temporary name, until its contents can take their real name.
 * The constructor settles which, and name records it: while it is empty there is nothing to
 * unlink, so Publish, LinkAs and the destructor all branch on it. Temporary names carry the
 * process id, which lets RemoveStaleTemporaries tell leftovers of dead processes from files still
 * being written.
 */
#include "temporary_file.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kTemporaryPrefix[] = ".vindara-";
constexpr char kTemporarySuffix[] = ".tmp";

std::string TemporaryName(const std::string& folder) {
    static std::atomic<unsigned> counter{0};
    return folder + "/" + kTemporaryPrefix + std::to_string(getpid()) + "-" +
           std::to_string(counter++) + kTemporarySuffix;
}

// The process id in a temporary's name, or 0 for other names: ".vindara-4711-3.tmp" gives 4711,
// since strtol stops at the dash.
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

} // namespace

TemporaryFile::TemporaryFile(const std::string& folder) : folder(folder) {
    fd.fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd.fd >= 0) return;
    for (int attempt = 0; attempt < 100; attempt++) {
        name = TemporaryName(folder);
        fd.fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd.fd >= 0 || errno != EEXIST) break;
    }
    // The last name tried may be another file's, which the destructor would otherwise unlink.
    if (fd.fd < 0) name.clear();
}

TemporaryFile::~TemporaryFile() {
    fd.Close();
    if (!name.empty()) unlink(name.c_str());
}

bool TemporaryFile::Publish(const std::string& target) {
    if (fsync(fd.fd) != 0) return false;
    // rename needs a name to start from, and linking straight to target would fail where target
    // exists, so an unnamed file first gets a temporary name.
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

bool TemporaryFile::LinkAs(const std::string& target) {
    if (!name.empty()) {
        // link fails when target exists, where rename would replace it.
        if (link(name.c_str(), target.c_str()) != 0) return false;
        unlink(name.c_str());
        name.clear();
        return true;
    }
    std::string self = "/proc/self/fd/" + std::to_string(fd.fd);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool IsStaleTemporary(int dir, const char* name) {
    pid_t owner = OwnerOfTemporary(name);
    // Only ESRCH shows that the process is gone; with EPERM it exists but belongs to another user.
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

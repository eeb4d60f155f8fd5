/*
 * Opens a folder with opendir and hands its entries out one at a time as BEntry objects. SetTo
 * must succeed before GetNextEntry yields anything, and SetTo and the destructor both go through
 * Unset, which closes the previous stream.
 */
#include <Directory.h>

#include <cstring>
#include <sys/stat.h>

#include <Entry.h>
#include <ErrnoStatus.h>
#include <HomeFolder.h>

BDirectory::~BDirectory() {
    Unset();
}

status_t BDirectory::SetTo(const char* newPath) {
    Unset();
    std::string local = LocalPath(newPath);
    if (local.empty()) return status = B_BAD_VALUE;
    folder = opendir(local.c_str());
    // The shared table turns ENOTDIR into B_ENTRY_NOT_FOUND, so it is caught here first.
    if (!folder) return status = errno == ENOTDIR ? B_BAD_VALUE : statusFromErrno(errno);
    path = local;
    return status = B_OK;
}

void BDirectory::Unset() {
    if (folder) closedir(folder);
    folder = nullptr;
    path.clear();
    status = B_NO_INIT;
}

status_t BDirectory::GetNextEntry(BEntry* entry, bool traverse) {
    if (!entry) return B_BAD_VALUE;
    if (!folder) return B_ENTRY_NOT_FOUND;
    for (;;) {
        errno = 0;
        dirent* next = readdir(folder);
        if (!next) return B_ENTRY_NOT_FOUND; // the end, or a read error: the walk ends either way
        if (strcmp(next->d_name, ".") == 0 || strcmp(next->d_name, "..") == 0) continue;
        // The root adds no prefix of its own, giving "/etc" rather than "//etc".
        std::string child = (path == "/" ? "" : path) + "/" + next->d_name;
        return entry->SetTo(child.c_str(), traverse);
    }
}

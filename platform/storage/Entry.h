// entry_ref names a file by its path; BEntry is a thin wrapper over that path that can tell
// whether the entry exists and hand out its path or ref.
#pragma once

#include <string>

#include <SupportDefs.h>

class BPath;

// A reference to a file system entry. Here it simply holds the entry's absolute path.
struct entry_ref {
    entry_ref() = default;
    explicit entry_ref(const char* path) : path(path ? path : "") {}
    bool operator==(const entry_ref&) const = default;

    std::string path;
};

// An entry of the file system, named by its normalised local path (see LocalPath). The entry
// need not exist (a file about to be saved), but the folder that would hold it must.
class BEntry {
public:
    BEntry() = default;
    explicit BEntry(const char* path, bool traverse = false) { SetTo(path, traverse); }
    explicit BEntry(const entry_ref* ref, bool traverse = false) { SetTo(ref, traverse); }

    // With traverse, a symbolic link is replaced by what it points to; without, the entry is
    // the link itself. B_BAD_VALUE for an empty path, B_ENTRY_NOT_FOUND when the folder that
    // would hold the entry does not exist.
    status_t SetTo(const char* path, bool traverse = false);
    status_t SetTo(const entry_ref* ref, bool traverse = false);
    void Unset();
    status_t InitCheck() const { return status; }

    // True when something (a file, folder, link) is there.
    bool Exists() const;
    status_t GetPath(BPath* path) const;
    status_t GetRef(entry_ref* ref) const;

private:
    std::string path;
    status_t status = B_NO_INIT;
};

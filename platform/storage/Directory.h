// BDirectory: walks the entries of a folder in the order the file system gives them, without
// "." and "..". It never descends into sub-folders.
#pragma once

#include <dirent.h>
#include <string>

#include <SupportDefs.h>

class BEntry;

class BDirectory {
public:
    BDirectory() = default;
    explicit BDirectory(const char* path) { SetTo(path); }
    BDirectory(const BDirectory&) = delete;
    BDirectory& operator=(const BDirectory&) = delete;
    ~BDirectory();

    // Opens the folder for reading; B_ENTRY_NOT_FOUND, B_NOT_ALLOWED or B_BAD_VALUE (not a
    // folder) when that fails.
    status_t SetTo(const char* path);
    void Unset();
    status_t InitCheck() const { return status; }

    // Sets `entry` to the next entry. B_ENTRY_NOT_FOUND at the end, and also for a folder that
    // could not be opened or read, so that every walk ends. With traverse, links are followed.
    status_t GetNextEntry(BEntry* entry, bool traverse = false);

private:
    std::string path;
    DIR* folder = nullptr;
    status_t status = B_NO_INIT;
};

// A rewrite in place keeps every name of a file (hard links), its owner and all its attributes,
// at the price of a window in which the file is neither old nor new. Before it begins, a backup
// of the old bytes is made: the bytes, then a line that says which file (device and inode) they
// belong to, how many there are and their hash. It gets its name only once it is whole and
// synced, and its writer holds it locked (flock) until the rewrite is over, so that a backup
// with a name that nobody holds was left by a rewrite that was cut short, and the next load or
// save puts its bytes back (data/cut_rewrite_repair.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "safe_replace.h"

class TemporaryFile;

// The last line of a backup.
struct BackupLine {
    uint64_t device = 0, inode = 0, size = 0, hash = 0;
};

// The length of every backup's last line.
size_t BackupLineSize();

// The last line of a backup, as text; and back (false unless text is exactly such a line).
std::string FormatBackupLine(const BackupLine& line);
bool ParseBackupLine(const std::string& text, BackupLine& line);

// A book with several names may be reached through a folder other than the one its backup is
// in. The data folder then holds a pointer to the backup (a symbolic link named after the
// book's device and inode), so that a load or save through any name finds it. Its path.
std::string BackupPointerPath(const struct stat& book);

class InPlaceBackup {
public:
    InPlaceBackup();
    ~InPlaceBackup();

    // Makes the backup of the file open at oldFd (described by old) in folder, named name or,
    // when that is taken, name-1, name-2 and so on: a backup that a rewrite cut short left
    // may be the only whole copy of a file, and is never written over.
    bool Make(const std::string& folder, const std::string& name, int oldFd,
              const struct stat& old);
    // Puts the old bytes back into the file open at fd.
    bool CopyBack(int fd) const;
    // The rewrite is over: the backup goes, for good before the save is reported done.
    void Remove();

private:
    // Without a data folder the backup is still found through the names beside it.
    void Point(const struct stat& old);

    std::unique_ptr<TemporaryFile> temporary; // open, and locked, as long as this lives
    std::string path;                         // the backup's name once it has one
    std::string pointer;                      // to it from the data folder, when one was made
    uint64_t size = 0;                        // of the old bytes
};

// Rewrites the file target, open at oldFd and described by old, with what write puts into the
// sink. First a complete, synced backup of the old bytes is made, beside the file or, when its
// folder cannot be written, in the user's data folder; a failure is repaired from it, and a save
// killed part way leaves it for the next load or save (RepairCutRewrite).
ReplaceResult RewriteInPlace(const std::string& target, int oldFd, const struct stat& old,
                             const std::function<void(FileSink&)>& write, ReplaceReport& report);

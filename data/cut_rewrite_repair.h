// Putting back a file whose rewrite in place (data/in_place_backup.h) was cut short.
#pragma once

#include <string>
#include <sys/stat.h>

enum class RepairResult {
    Whole,       // no rewrite in place of the file was cut short
    Restored,    // one was, and the file holds its old bytes again
    Busy,        // another process is rewriting the file in place right now
    NotRestored, // one was, and its backup (a whole copy of the old bytes) could not be put back
};

// A rewrite in place of the file at path (see ReplaceFile) that was cut short (the process
// killed, the power cut) leaves the file cut short too, and a synced backup of the old bytes
// beside it (".NAME.vindara-backup", NAME being any of its names in that folder) or in the
// user's data folder ("backup-NAME"). This puts those bytes back into the file itself, so that
// every name of it gets them, and removes the backup; a file that still holds them loses only
// the backup. For NotRestored, backup (when given) is the backup's path, which stays.
RepairResult RepairCutRewrite(const char* path, std::string* backup = nullptr);

// RepairCutRewrite for target, a regular file described by book, that links no further. Stale
// temporaries beside it go too (see RemoveStaleTemporaries).
RepairResult RepairFile(const std::string& target, const struct stat& book, std::string* where);

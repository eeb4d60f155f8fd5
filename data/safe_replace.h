// Replacing a file without ever losing the old one: the new bytes go to an unnamed file beside
// the old one, which gets the old file's owner, permissions and attributes, is flushed and only
// then takes the old one's place. A file with other names (hard links), or one whose folder or
// owner cannot be kept that way, is rewritten in place after a synced backup of it exists
// (data/in_place_backup.h), which the next load or save puts back when that rewrite was cut
// short (data/cut_rewrite_repair.h). Serves the phone book file, the DOS conversions, vCard and
// CSV files, the recovery copy, the sync's files and PDF exports. The settings are replaced by a
// rename of their own, never rewritten in place (see base/confloadsave.cpp).
#pragma once

#include <functional>
#include <sys/stat.h>

#include "file_sink.h"

enum class ReplaceResult {
    NotOpened, // the file could not be opened for writing; nothing was touched
    Failed,    // writing failed; the old file is as it was
    Written,
};

// What a replacement did beyond its result: the file it wrote as it stood once written (for
// Written), or the system's error number of the step that failed (0 when none was reported).
struct ReplaceReport {
    struct stat written {};
    int error = 0;
};

// Replaces the file at path (or, when path is a symbolic link, the file it leads to) with
// what write puts into the sink. A symbolic link loop, or anything but a regular file at
// path, is not opened. Temporary files that an earlier, killed save left beside the file are
// removed first, and a rewrite in place of it that was cut short is repaired first
// (RepairCutRewrite); the file is not opened while another process rewrites it in place, or
// when such a repair fails. A new file gets the usual mode (0666 less the umask), or newMode
// exactly when one is given; an old one keeps its own.
ReplaceResult ReplaceFile(const char* path, const std::function<void(FileSink&)>& write,
                          unsigned newMode = 0666, ReplaceReport* report = nullptr);

// ReplaceFile for a file with contacts or secrets of the user's: whether new or not, it is
// left readable and writable by its owner only (0600).
ReplaceResult ReplacePrivateFile(const char* path, const std::function<void(FileSink&)>& write);

// Reading files that come from outside the program, and replacing a file without ever losing the
// old one. Reading refuses what is not a regular file before opening it (a pipe or a device
// would block or misbehave) and what is larger than its caller's bound. Replacing writes the new
// bytes to an unnamed file beside the old one, gives it the old file's owner, permissions and
// attributes, flushes it and only then puts it in the old one's place; a file with other names
// (hard links), or one whose folder or owner cannot be kept that way, is rewritten in place
// after a synced backup of it exists, which the next load or save puts back when that rewrite
// was cut short. Reading serves the phone book file, the DOS conversions, vCard files, the
// settings and skins; replacing serves the phone book file, the DOS conversions, vCard files
// and the recovery copy. The settings are replaced by a rename of their own, never rewritten in
// place (see base/confloadsave.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "file_sink.h"

// Bounds for files read whole into memory. A phone book of a million contacts is about 45 MB;
// 128 MiB leaves room for nearly three times that, while reading it and building the store
// (about twice the file) still fits easily in a desktop's memory.
constexpr size_t kPhoneBookLimit = 128u << 20;
// A settings file or a skin's colour file is a few lines.
constexpr size_t kSmallTextLimit = 64u << 10;
// A skin picture is a few kilobytes; a 2048 x 2048 picture in 32 bits is 16 MiB.
constexpr size_t kPictureLimit = 32u << 20;

// Reads the regular file at path whole into out, at most limit bytes, without blocking. False
// when the file is missing, cannot be opened, is not a regular file or is larger than limit;
// why (when given) then says which, in words for a person ("it is a folder"), and out is
// unspecified.
// opened (when given) is then the file as it was read (fstat of the open file).
bool ReadOutsideFile(const char* path, size_t limit, std::string& out, std::string* why = nullptr,
                     struct stat* opened = nullptr);

// The checks of ReadOutsideFile without the reading: whether the file at path is a regular
// file that can be opened and is at most limit bytes; why as for ReadOutsideFile.
bool CheckOutsideFile(const char* path, size_t limit, std::string* why = nullptr);

// The folder of path ("." for a bare name, "/" for a file in the root) and its last part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// Sets current to the file that path, a chain of symbolic links, leads to (path itself when it
// is no link; the file a dangling link names). False, with errno ELOOP, for a loop, and with
// EACCES when path, or a folder on the way, is a link in a sticky folder that everybody may
// write whose owner is neither this user nor the folder's owner (the kernel's rule for
// protected links, which holds for every file replaced through this).
bool FinalTarget(const char* path, std::string& current);

// Whether something (a dangling link included) has the name path.
bool PathExists(const std::string& path);

// Makes the folder and any of its parents that are missing, for this user only (0700). True
// when the folder is there afterwards.
bool MakeFolders(const std::string& folder);

// Makes a new folder for this process alone (mode 0700) in the temporary folder ($TMPDIR when
// it is a full path, else /tmp), named prefix followed by six random characters. Its path; ""
// when none could be made.
std::string MakePrivateTemporaryFolder(const std::string& prefix);

// The user's home folder: $HOME, or the password database's entry only when $HOME is unset (or
// not a full path), as the base-directory rule and the platform's HomeFolder() have it.
std::string UserHome();

// The folder for the program's own files of the user's: $XDG_DATA_HOME/vindara, or
// UserHome()/.local/share/vindara. Created (with its parents) when create is true and it is missing.
std::string UserDataFolder(bool create);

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

// A name in the file system: whether it is there, and which file it leads to through symbolic
// links, by the kernel's rule for links in shared folders.
#pragma once

#include <string>

// Sets current to the file that path, a chain of symbolic links, leads to (path itself when it
// is no link; the file a dangling link names). False, with errno ELOOP, for a loop, and with
// EACCES when path, or a folder on the way, is a link in a sticky folder that everybody may
// write whose owner is neither this user nor the folder's owner (the kernel's rule for
// protected links, which holds for every file replaced through this).
bool FinalTarget(const char* path, std::string& current);

// Whether something (a dangling link included) has the name path.
bool PathExists(const std::string& path);

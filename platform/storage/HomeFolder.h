// Where the interface's home folder "/boot/home" lives on this system: the user's home folder,
// $HOME (the password database's entry only when $HOME is unset), the same home the settings,
// the data folder and the recovery copies follow. Every storage class turns the paths it is given into local paths
// through LocalPath, so "/boot/home/people" means ~/people everywhere.
#pragma once

#include <string>

// The user's home folder: the one set for testing, else $HOME, else the password database's
// entry.
std::string HomeFolder();

// An absolute, lexically normalised path with a leading "/boot/home" replaced by HomeFolder():
// no "." or ".." components, no repeated or trailing "/". A relative path is taken relative to
// the current folder. A path already in the home folder is left as it is, so translating twice
// is the same as once. Returns "" for a null or empty path.
std::string LocalPath(const char* path);

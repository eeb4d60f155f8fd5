// The user's folders: the home, the program's data folder, folders made for this user alone and
// a private temporary folder.
#pragma once

#include <string>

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

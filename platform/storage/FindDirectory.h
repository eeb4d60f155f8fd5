// Where the user's own files of a program go: the folders of the XDG base directory rules.
// The settings folder is $XDG_CONFIG_HOME (else ~/.config), the data folder $XDG_DATA_HOME
// (else ~/.local/share); a variable that holds a relative path is ignored, as the rules say.
// The folder is not created.
#pragma once

#include <SupportDefs.h>

class BPath;

enum directory_which {
    B_USER_SETTINGS_DIRECTORY, // $XDG_CONFIG_HOME
    B_USER_DATA_DIRECTORY,     // $XDG_DATA_HOME
};

// Sets path to the folder; B_BAD_VALUE for an unknown folder or no path.
status_t find_directory(directory_which which, BPath* path);

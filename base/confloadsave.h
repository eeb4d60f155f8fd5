// The settings: where the program lives, the current skin folder and the dialing port. They are
// kept in "Config" beside the program when that file exists (a portable install), else in
// $XDG_CONFIG_HOME/vindara/Config.
#pragma once

#include <string>
#include <vector>

#include <Path.h>
#include <String.h>

extern BPath VindaraPath; // the folder that holds the program's files (skins, help, Config)
extern BString SkinPath;  // the folder of the current skin
extern BString COM;       // the serial port to dial on
// The desktop entry of another program that dials instead of the modem (one that takes tel:
// links); empty for the modem on COM.
extern BString DialWith;

// The main window's size and its columns' widths as the person left them (Frame().Width() and
// Height(); one width per column); zero and empty until they have been set.
struct WindowLayout {
    float width = 0;
    float height = 0;
    std::vector<float> columns;
};
extern WindowLayout MainLayout;

// Reads the settings: line 1 the skin folder, line 2 the port, then "dial-with: ID" when another
// program dials; defaults when absent or stale. Lines that follow, in any order, hold the window ("vindara-window W H") and its columns
// ("vindara-columns W0 W1 ..."); a value out of bounds leaves that line unread.
// "Config" beside the program is read when it exists, unless it cannot be written and the
// user's own file exists (that one then holds the later choices).
void ConfLoad();
// Writes the settings back, to the file read when it can be written, else to the other one.
// A settings file that is a link is followed: the file it names is replaced, the link stays.
// Leaves every file as it was when no place can be written.
void ConfSave();

// The real program for the fuzz targets that feed its main window: started once per fuzz
// process under Qt's offscreen platform, in a temporary program folder (with the built skins),
// home folder and user folders, every alert answered with its first button. Each input then
// starts from an empty phone book, and ends with the checks that hold after any message.
#pragma once

#include <string>

class MainWindow;

namespace fuzzing {

// The main window of the running program; the first call starts it.
MainWindow* Program();
// The store emptied and the rows rebuilt, as after File > New.
void ResetProgram();
// Handles everything posted so far, and what that posts in turn.
void Settle();
// Aborts unless the store is in name order and the list shows one row per contact.
void CheckProgram();
// The program's temporary home folder ("/boot/home" to the program).
std::string HomeFolderPath();

} // namespace fuzzing

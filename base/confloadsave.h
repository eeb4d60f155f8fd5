// The settings: where the program lives, the current skin folder and the dialing port, kept in
// the file "Config" beside the program.
#pragma once

#include <Path.h>
#include <String.h>

extern BPath VindaraPath; // the folder that holds the program file
extern BString SkinPath;  // the folder of the current skin
extern BString COM;       // the serial port to dial on

// Reads "Config": line 1 the skin folder, line 2 the port; defaults when absent or stale.
void ConfLoad();
// Writes both settings back to "Config"; leaves the file as it was when that fails.
void ConfSave();

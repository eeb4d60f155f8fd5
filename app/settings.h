// Where the program's files are and what the settings say, for the window and for the
// commands of the command line alike.
#pragma once

// Finds the program's files (VindaraPath) from the program file, reads the settings (SkinPath,
// COM) and, when no port is chosen, takes the first port the machine lists.
void LoadSettings();

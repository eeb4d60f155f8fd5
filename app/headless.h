// The commands of the command line that run without any window: each works on files only (or
// the modem), prints one line on success and a clear message on failure, and returns the exit
// status. Files are written with the same safe replace as Save.
#pragma once

#include "commandline.h"

int RunHelp(const CommandLine& line, Console& console);
int RunVersion(const CommandLine& line, Console& console);
int RunVCardImport(const CommandLine& line, Console& console); // IN.vcf BOOK.pbk
int RunVCardExport(const CommandLine& line, Console& console); // BOOK.pbk OUT.vcf
int RunCsvImport(const CommandLine& line, Console& console);   // IN.csv BOOK.pbk
int RunCsvExport(const CommandLine& line, Console& console);   // BOOK.pbk OUT.csv
int RunDial(const CommandLine& line, Console& console);        // NUMBER or a tel: link

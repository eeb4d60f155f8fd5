// The sync commands of the command line: setting a phone book up for CardDAV sync, and
// syncing it, without any window.
#pragma once

#include "commandline.h"

int RunSyncSetup(const CommandLine& line, Console& console); // BOOK.pbk URL USER
int RunSync(const CommandLine& line, Console& console);      // BOOK.pbk

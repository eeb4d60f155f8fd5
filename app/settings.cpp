#include "settings.h"

#include <string>
#include <sys/stat.h>

#include <Application.h>
#include <Entry.h>
#include <Path.h>

#include "confloadsave.h"
#include "dial.h"

// The installed program's files, from the folder of the installed program (set by the build).
#ifndef VINDARA_DATA_FROM_BIN
#define VINDARA_DATA_FROM_BIN "../share/vindara"
#endif

namespace {

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Where the program's files are: beside the program (a program folder, run from anywhere), or
// in share/vindara of the prefix it was installed into (bin/vindara), wherever that prefix is.
BPath programFolder(const BPath& program) {
    BPath folder;
    program.GetParent(&folder);
    std::string beside = folder.Path();
    std::string installed = beside + "/" VINDARA_DATA_FROM_BIN;
    if (!isFolder(beside + "/Skins") && isFolder(installed + "/Skins"))
        folder.SetTo(installed.c_str());
    return folder;
}

} // namespace

void LoadSettings() {
    entry_ref ref(BApplication::ProgramFile().c_str());
    BEntry program(&ref, false);
    BPath programPath;
    program.GetPath(&programPath);
    VindaraPath = programFolder(programPath);
    ConfLoad();
    if (COM.Length() == 0) COM = FirstSerialPort().c_str();
}

// For benchmarks that run the program: a program folder at `folder` with the built program's
// skins, made the program's own, and every alert answered with its first button.
#pragma once

#include <filesystem>
#include <string>

#include <Alert.h>
#include <Application.h>
#include <TestingHooks.h>

inline void MakeProgramFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "Vindara";
    if (fs::exists(built / "Skins"))
        fs::copy(built / "Skins", folder + "/Skins", fs::copy_options::recursive);
    SetProgramFileForTesting((folder + "/vindara").c_str());
    BAlert::SetResponder([](const AlertRecord&) { return int32(0); });
}

#include "Program.h"

// The program's headers come before Qt's: data.h names a member "slots", a word Qt defines.
#include "data.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include <Alert.h>
#include <Application.h>
#include <HomeFolder.h>
#include <Roster.h>
#include <SerialPort.h>

#include "BookChange.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "Scratch.h"
#include "commands.h"
#include "vindara.h"

#include <QApplication>
#include <TestingHooks.h>

namespace fs = std::filesystem;

// Fontconfig's caches, which Qt fills while it finds fonts for the texts it draws, live as long
// as the process and are never freed: not a leak of the program's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace fuzzing {

namespace {

std::string root;

void RemoveRoot() {
    std::error_code ignored;
    if (!root.empty()) fs::remove_all(root, ignored);
}

VindaraApp* Start() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps argc and argv for its whole life; the fuzzer's own options are not Qt's.
    static int argc = 1;
    static char name[] = "vindara-fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);

    std::string pattern = ScratchFolder() + "/vindara-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    root = pattern;
    atexit(RemoveRoot);
    fs::create_directories(root + "/Vindara");
    fs::create_directories(root + "/home/people");
    // The user's settings, recovery copies, scratch files and the socket between copies all
    // stay in the run's own folder, away from the user's and from other fuzz processes.
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR", "XDG_RUNTIME_DIR"}) {
        std::string path = root + "/" + folder;
        fs::create_directories(path);
        chmod(path.c_str(), 0700);
        setenv(folder, path.c_str(), 1);
    }
    fs::path built = VINDARA_BUILD_DIR;
    if (fs::exists(built / "Skins"))
        fs::copy(built / "Skins", root + "/Vindara/Skins", fs::copy_options::recursive);

    SetProgramFileForTesting((root + "/Vindara/vindara").c_str());
    SetHomeFolderForTesting((root + "/home").c_str());
    BAlert::SetResponder([](const AlertRecord&) { return int32(0); });
    SetOpenerForTesting([](const std::string&) { return true; });
    SetSerialDevicesForTesting(std::vector<std::string>{});
    auto* app = new VindaraApp();
    Settle();
    return app;
}

} // namespace

MainWindow* Program() {
    static VindaraApp* app = Start();
    return app->mainWindow;
}

void ResetProgram() {
    MainWindow* window = Program();
    database->New();
    Saved = true;
    window->PostMessage(MSG_REFRESH);
    Settle();
}

void Settle() {
    // A message may post another (the window's 'refr' goes through the application); a few
    // rounds settle every chain the program makes.
    for (int round = 0; round < 6; round++)
        QCoreApplication::sendPostedEvents();
}

void CheckProgram() {
    for (int32_t i = 1; i < database->count; i++)
        if (std::strcmp(database->people[i - 1]->name, database->people[i]->name) > 0) abort();
    if (Program()->View()->List()->CountItems() != database->count) abort();
}

std::string HomeFolderPath() {
    Program();
    return root + "/home";
}

} // namespace fuzzing

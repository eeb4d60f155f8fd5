// File > Import People Files on 100 and 1,000 People files in ~/people: the whole import as the
// program runs it, from 'impe' to the rebuilt and selected list. Each file has a name, a number
// and an address, as real user.* extended attributes.
#include "BookChange.h"
#include "ProgramFolder.h"
#include "confloadsave.h"
#include "data.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>

#include <Alert.h>
#include <Application.h>
#include <HomeFolder.h>
#include <Looper.h>
#include <Window.h>

#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "vindara.h"

#include <QCoreApplication>
#include <TestingHooks.h>

namespace fs = std::filesystem;

namespace {

std::string tempRoot() {
    static std::string root = [] {
        char pattern[] = "/tmp/vindara-bench-people-XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    // Registered once root is made, so it runs while root still stands.
    [[maybe_unused]] static const int removed = std::atexit([] { fs::remove_all(root); });
    return root;
}

// A program folder with the built skins, and a home folder of its own.
void prepareFolders() {
    std::string program = tempRoot() + "/Vindara";
    if (fs::exists(program)) return;
    MakeProgramFolder(program);
}

void setText(const std::string& path, const char* name, const std::string& value) {
    std::string attribute = std::string("user.") + name;
    setxattr(path.c_str(), attribute.c_str(), value.c_str(), value.size() + 1, 0);
}

// ~/people holding `count` People files, under a home folder of that size.
void makePeopleFolder(int count) {
    std::string home = tempRoot() + "/home-" + std::to_string(count);
    std::string folder = home + "/people";
    if (!fs::exists(folder)) {
        fs::create_directories(folder);
        for (int i = 0; i < count; i++) {
            // Names in no particular order, so insertions land all over the store.
            int key = (i * 7919) % count;
            std::string path = folder + "/person-" + std::to_string(i);
            std::ofstream(path).close();
            setText(path, "mime_type", "application/x-person");
            setText(path, "META:name", "Person " + std::to_string(100000 + key));
            setText(path, "META:hphone", "555-" + std::to_string(key));
            setText(path, "META:address", std::to_string(key) + " High Street");
        }
    }
    SetHomeFolderForTesting(home.c_str());
}

void processUntilSettled(MainWindow* window, int32 expected) {
    MyColumnListView* list = window->View()->List();
    do {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    } while (list->CountItems() != expected || window->IsMessageWaiting(MSG_REFRESH) ||
             window->IsMessageWaiting(MSG_INDEX));
}

void BM_ImportPeopleFolder(benchmark::State& state) {
    const int count = int(state.range(0));
    prepareFolders();
    makePeopleFolder(count);
    database->New();
    auto* app = new VindaraApp();
    MainWindow* window = app->mainWindow;
    processUntilSettled(window, 0);
    for (auto _ : state) {
        window->PostMessage(MSG_IMPORT_PEOPLE);
        processUntilSettled(window, count);
        state.PauseTiming();
        database->New();
        window->PostMessage(MSG_REFRESH);
        processUntilSettled(window, 0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
    Saved = true;
    window->Quit();
    QCoreApplication::processEvents();
    delete app;
    SetHomeFolderForTesting(nullptr);
}
BENCHMARK(BM_ImportPeopleFolder)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

// Opening a file panel on a large folder: its entries read, sorted as people order names, and
// listed, for 1,000 to 100,000 files (a download folder of many years).
#include <Entry.h>
#include <FilePanel.h>

#include "BenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <TestingHooks.h>

namespace {

// A folder of `files` empty files with numbered names and a hundred folders, made once.
std::string FolderOf(int files) {
    std::string folder =
        "/tmp/vindara-bench-panel-" + std::to_string(getpid()) + "-" + std::to_string(files);
    if (std::filesystem::exists(folder)) return folder;
    std::filesystem::create_directories(folder);
    for (int i = 0; i < 100; i++)
        std::filesystem::create_directory(folder + "/Folder " + std::to_string(i));
    for (int i = 0; i < files; i++) {
        std::string name = folder + "/Photo " + std::to_string((i * 7919) % files) + ".jpg";
        if (FILE* f = fopen(name.c_str(), "w")) fclose(f);
    }
    return folder;
}

// Opens and closes a panel on a folder of range(0) files, typed for phone books when typed.
void OpenPanels(benchmark::State& state, bool typed) {
    EnsureQtApplication();
    std::string folder = FolderOf(int(state.range(0)));
    entry_ref start(folder.c_str());
    for (auto _ : state) {
        auto* panel = new BFilePanel(B_OPEN_PANEL, nullptr, &start);
        if (typed) panel->SetFileType("Phone books", ".pbk");
        panel->Show();
        QCoreApplication::processEvents();
        CancelNewestFilePanelForTesting();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the window goes
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PanelOpensOnAFolder(benchmark::State& state) {
    OpenPanels(state, false);
}
BENCHMARK(BM_PanelOpensOnAFolder)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// A panel for phone books, as the program opens them: only the folders and the .pbk files
// are listed.
void BM_TypedPanelOpensOnAFolder(benchmark::State& state) {
    OpenPanels(state, true);
}
BENCHMARK(BM_TypedPanelOpensOnAFolder)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// The folders made for the benchmarks go with the program.
struct RemoveFolders {
    ~RemoveFolders() {
        for (int files : {1000, 10000, 100000})
            std::filesystem::remove_all("/tmp/vindara-bench-panel-" + std::to_string(getpid()) +
                                        "-" + std::to_string(files));
    }
} removeFolders;

} // namespace

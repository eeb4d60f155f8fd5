// The main window's list rebuilt from the store (Refresh) at 10,000 and 100,000 contacts, the
// memory each row takes, how often each mark file is opened per rebuild, and the time from
// creating the application to the first paint of its main window.
#include "BookChange.h"
#include "ProgramFolder.h"
#include "confloadsave.h"
#include "data.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

#include <Alert.h>
#include <Application.h>
#include <Looper.h>
#include <String.h>
#include <Window.h>

#include "Item.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "vindara.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace fs = std::filesystem;

namespace {

// A program folder in /tmp with the built skins, like a fresh installation.
std::string makeProgramFolder() {
    static std::string folder;
    if (!folder.empty()) return folder;
    char pattern[] = "/tmp/vindara-bench-XXXXXX";
    folder = std::string(mkdtemp(pattern)) + "/Vindara";
    MakeProgramFolder(folder);
    return folder;
}

void processEvents() {
    for (int i = 0; i < 5; i++) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void closeEverything(VindaraApp*& app) {
    Saved = true;
    std::vector<BWindow*> windows;
    for (BLooper* looper : BLooper::Loopers())
        if (auto* window = dynamic_cast<BWindow*>(looper)) windows.push_back(window);
    for (BWindow* window : windows)
        window->Quit();
    processEvents();
    delete app;
    app = nullptr;
}

void fillStore(int32 count) {
    database->New();
    for (int32 i = 0; i < count; i++) {
        std::string name = "Contact " + std::to_string(i), tel = "555-" + std::to_string(i);
        std::string note = i % 2 ? "a note" : "";
        Person p{.name = name.data(),
                 .tel = tel.data(),
                 .location = i % 3 ? 'h' : 'w',
                 .note = note.data()};
        database->Create(p);
    }
}

// Counts the openings of the skin's mark files while it lives.
class MarkOpenCounter {
public:
    explicit MarkOpenCounter(const std::string& skin) : fd(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd, skin.c_str(), IN_OPEN);
    }
    ~MarkOpenCounter() { close(fd); }
    void Read(int64_t* note, int64_t* noNote) {
        alignas(inotify_event) char buffer[65536];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(p);
                std::string name = event->len ? event->name : "";
                if (name == "Note") ++*note;
                if (name == "NoNote") ++*noNote;
                p += sizeof(inotify_event) + event->len;
            }
    }

private:
    int fd;
};

void BM_Refresh(benchmark::State& state) {
    makeProgramFolder();
    VindaraApp* app = new VindaraApp();
    processEvents();
    int32 count = int32(state.range(0));
    fillStore(count);
    MainView* view = app->mainWindow->View();
    // Memory the rows take: each its slot in the row pool, plus what the heap grows by with them
    // (the list's own per-row data); a row holds no texts of its own.
    view->Refresh(); // the pool now holds a slot for every row
    view->DeleteRows();
    size_t without = mallinfo2().uordblks;
    view->Refresh();
    size_t withRows = mallinfo2().uordblks;
    int64_t noteOpens = 0, noNoteOpens = 0;
    MarkOpenCounter counter(SkinPath.String());
    counter.Read(&noteOpens, &noNoteOpens); // discard what came before
    noteOpens = noNoteOpens = 0;
    for (auto _ : state)
        view->Refresh();
    counter.Read(&noteOpens, &noNoteOpens);
    benchmark::DoNotOptimize(view->List()->CountItems());
    state.counters["rows"] = count;
    state.counters["ns_per_row"] =
        benchmark::Counter(double(count) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["Note_opens_per_refresh"] = double(noteOpens) / double(state.iterations());
    state.counters["NoNote_opens_per_refresh"] = double(noNoteOpens) / double(state.iterations());

    double perRow = double(sizeof(Item)) + double(withRows - without) / double(count);
    state.counters["heap_bytes_per_row"] = perRow;
    state.counters["sizeof_Item"] = double(sizeof(Item));
    database->New();
    closeEverything(app);
}
BENCHMARK(BM_Refresh)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Sees the first paint of a widget.
class PaintWatcher : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void BM_StartUpToFirstPaint(benchmark::State& state) {
    makeProgramFolder();
    database->New();
    for (auto _ : state) {
        PaintWatcher watcher;
        VindaraApp* app = new VindaraApp();
        QWidget* widget = app->mainWindow->Widget();
        widget->installEventFilter(&watcher);
        while (!watcher.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        widget->removeEventFilter(&watcher);
        closeEverything(app);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// The program started with a phone book of a million contacts, in a process of its own: the
// time from starting the process to the first paint of the list with rows in it, and the
// program's resident memory then and once it has settled with the book open.
//
// The benchmark starts this same executable again with --child: that process is the program
// (the application object, its command line naming the book) plus a watcher of its paints,
// which writes what it saw to a pipe and ends.
#include "BenchMain.h"
#include "data_corpus.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <Alert.h>
#include <Application.h>

#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "vindara.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <TestingHooks.h>

namespace fs = std::filesystem;

namespace {

long NowNs() {
    return long(std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count());
}

// "VmRSS" or "VmHWM" of this process, in bytes.
long StatusBytes(const char* field) {
    FILE* f = fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    size_t n = strlen(field);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, field, n) == 0 && line[n] == ':') kb = atol(line + n + 1);
    fclose(f);
    return kb * 1024;
}

// Sees the first paint while the list holds rows.
class FirstRowsWatcher : public QObject {
public:
    explicit FirstRowsWatcher(VindaraApp* app) : app(app) {}
    long paintedAt = 0;
    long residentThen = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (paintedAt == 0 && event->type() == QEvent::Paint &&
            app->mainWindow->View()->List()->CountItems() > 0) {
            paintedAt = NowNs();
            residentThen = StatusBytes("VmRSS");
        }
        return false;
    }

private:
    VindaraApp* app;
};

// The program, as main runs it, with the given program file and book; reports on fd
// "painted_ns resident_at_paint resident_settled peak_resident rows".
int RunChild(const char* programFile, const char* book, int fd) {
    SetProgramFileForTesting(programFile);
    SetCommandLineForTesting({"vindara", book});
    BAlert::SetResponder([](const AlertRecord&) { return int32(0); });
    VindaraApp* app = new VindaraApp();
    FirstRowsWatcher watcher(app);
    QCoreApplication::instance()->installEventFilter(&watcher);
    auto* settle = new QTimer;
    QObject::connect(settle, &QTimer::timeout, [&] {
        if (watcher.paintedAt == 0) return;
        dprintf(fd, "%ld %ld %ld %ld %d\n", watcher.paintedAt, watcher.residentThen,
                StatusBytes("VmRSS"), StatusBytes("VmHWM"),
                int(app->mainWindow->View()->List()->CountItems()));
        _exit(0);
    });
    settle->start(1000); // the book open and nothing more to do
    app->Run();
    return 1;
}

const BenchChild child("--child", [](int argc, char** argv) {
    return argc == 5 ? RunChild(argv[2], argv[3], atoi(argv[4])) : 2;
});

// A program folder with the built skins and the book as a saved phone book.
struct Installation {
    std::string programFile, sortedBook, shuffledBook;
    Installation() {
        char pattern[] = "/tmp/vindara-bench-open-XXXXXX";
        std::string root = mkdtemp(pattern);
        std::string folder = root + "/Vindara";
        fs::create_directories(folder);
        fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "Vindara";
        if (fs::exists(built / "Skins"))
            fs::copy(built / "Skins", folder + "/Skins", fs::copy_options::recursive);
        programFile = folder + "/vindara";
        sortedBook = Book(corpus::SortedFile(), root + "/sorted.pbk");
        shuffledBook = Book(corpus::ShuffledFile(), root + "/shuffled.pbk");
    }
    static std::string Book(const std::string& from, const std::string& to) {
        fs::copy_file(from, to);
        const char type[] = "text/Vindara";
        setxattr(to.c_str(), "user.mime_type", type, sizeof type, 0);
        return to;
    }
    ~Installation() { fs::remove_all(fs::path(programFile).parent_path().parent_path()); }
};

Installation& installation() {
    static Installation i;
    return i;
}

void BM_OpenMillion_FirstRows(benchmark::State& state) {
    Installation& where = installation();
    const std::string& book = state.range(0) ? where.shuffledBook : where.sortedBook;
    long residentAtPaint = 0, settled = 0, peak = 0;
    int rows = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) state.SkipWithError("no pipe");
        std::string fd = std::to_string(out[1]);
        const char* argv[] = {"/proc/self/exe", "--child",  where.programFile.c_str(),
                              book.c_str(),     fd.c_str(), nullptr};
        long start = NowNs();
        pid_t pid;
        if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(argv),
                        environ) != 0)
            state.SkipWithError("cannot start the program");
        close(out[1]);
        FILE* report = fdopen(out[0], "r");
        long paintedAt = 0;
        if (fscanf(report, "%ld %ld %ld %ld %d", &paintedAt, &residentAtPaint, &settled, &peak,
                   &rows) != 5)
            state.SkipWithError("no report from the program");
        fclose(report);
        waitpid(pid, nullptr, 0);
        state.SetIterationTime(double(paintedAt - start) / 1e9);
    }
    state.counters["rows"] = rows;
    state.counters["resident_at_first_paint_MB"] = double(residentAtPaint) / 1e6;
    state.counters["resident_settled_MB"] = double(settled) / 1e6;
    state.counters["peak_resident_MB"] = double(peak) / 1e6;
}
BENCHMARK(BM_OpenMillion_FirstRows)
    ->ArgName("shuffled")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

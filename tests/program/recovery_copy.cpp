// Unsaved work survives a crash, a kill or a logout: the recovery copy is kept a few seconds
// after each change and at once on SIGTERM, goes after a save or "Don't save", and the next
// start offers it back with Restore as the default.
#include "ProgramFixture.h"

#include "data.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include <AppDefs.h>
#include <Application.h>
#include <Message.h>

#include "EventLoop.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "Recovery.h"
#include "commands.h"
#include "people_files.h"
#include "phonebook_file.h"
#include "recovery_copy.h"
#include "vindara.h"

namespace fs = std::filesystem;

namespace {

class RecoveryCopies : public RunningProgram {
protected:
    void Tick() {
        app->PostMessage(MSG_RECOVERY_TICK);
        ProcessEvents();
        Recovery::Flush(); // the copy is written on a thread of its own
    }
    std::string Copy() const { return ReadFile(Recovery::ContactsFile()); }
};

TEST_F(RecoveryCopies, AreKeptAfterAChangeAndGoOnceTheBookIsSaved) {
    std::string book = HomePath("book.pbk");
    FillStore({{"Ann", "1", 'h', ""}, {"Bob", "2", 'w', "n"}});
    database->path = book;
    Tick();
    EXPECT_FALSE(fs::exists(Recovery::ContactsFile())); // nothing unsaved yet

    List()->Select(0, false);
    Send(MSG_DELETE);
    Tick();
    ASSERT_TRUE(fs::exists(Recovery::ContactsFile()));
    EXPECT_EQ(Copy(), "Bob\n2\nw\n[n]\n\n");

    Send(MSG_SAVE);
    ASSERT_TRUE(Saved);
    Tick();
    EXPECT_FALSE(fs::exists(Recovery::ContactsFile()));
}

// The signal is real: the test process, which runs the program, gets SIGTERM.
TEST_F(RecoveryCopies, SigtermKeepsTheUnsavedWorkAtOnce) {
    FillStore({{"Ann", "1", 'h', ""}});
    List()->Select(0, false);
    Send(MSG_DELETE);
    Send(MSG_UNDO);
    ASSERT_FALSE(Saved);
    ASSERT_EQ(raise(SIGTERM), 0);
    ProcessEvents();
    ASSERT_TRUE(fs::exists(Recovery::ContactsFile()));
    EXPECT_EQ(Copy(), "Ann\n1\nh\n\n\n");
}

TEST_F(RecoveryCopies, DontSaveAtQuitRemovesTheCopy) {
    FillStore({{"Ann", "1", 'h', ""}});
    List()->Select(0, false);
    Send(MSG_DELETE);
    Tick();
    ASSERT_TRUE(fs::exists(Recovery::ContactsFile()));
    answers = {2}; // "Don't save"
    Main()->PostMessage(B_QUIT_REQUESTED);
    ProcessEvents();
    EXPECT_FALSE(fs::exists(Recovery::ContactsFile()));
}

// Work an earlier run left, as its files stand after that run was killed.
class LeftWork : public ProgramFixture {
protected:
    std::string Leave(const std::string& book, const std::string& contacts) {
        fs::create_directories(DataHome("vindara"));
        std::string base = DataHome("vindara/recovery-4242-1-0");
        WriteFile(base + ".book", book);
        WriteFile(base + ".pbk", contacts);
        return base;
    }
};

struct Answer {
    const char* what;
    int32 button;
    bool restored, keptForLater;
};

TEST_F(LeftWork, IsOfferedAtStartWithRestoreAsTheDefault) {
    const Answer answers_[] = {
        {"Restore", 2, true, false},
        {"Discard", 1, false, false},
        {"Later", 0, false, true},
    };
    for (const Answer& a : answers_) {
        SCOPED_TRACE(a.what);
        std::string book = HomePath("my book.pbk");
        std::string base = Leave(book, "Ann\n1\nh\n\n\nZoe\n9\nw\n[x]\n\n");
        alerts.clear();
        answers = {a.button};
        Start();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_NE(alerts[0].text.find(book), std::string::npos) << alerts[0].text;
        EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Later", "Discard", "Restore"}));
        EXPECT_EQ(alerts[0].defaultButton, 2);
        EXPECT_EQ(alerts[0].escapeButton, 0);
        if (a.restored) {
            EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Zoe"}));
            EXPECT_EQ(database->path, book); // the unsaved state of that book
            EXPECT_FALSE(Saved);
            ExpectRowsShowStore(List());
            EXPECT_EQ(ReadFile(Recovery::ContactsFile()), "Ann\n1\nh\n\n\nZoe\n9\nw\n[x]\n\n");
        } else {
            EXPECT_EQ(database->count, 0);
            EXPECT_TRUE(Saved);
        }
        EXPECT_EQ(fs::exists(base + ".pbk"), a.keptForLater);
        // Closes the program as a test's end does, and starts afresh for the next answer.
        TearDown();
        SetUp();
    }
}

// A real program process gets SIGTERM while it asks about the work an earlier run left: it
// ends at once and cleanly, writes its settings, and the left work is still there.
TEST_F(LeftWork, ARealProgramEndsCleanlyOnSigtermEvenWhileItAsks) {
    std::string base = Leave("", "Ann\n1\nh\n\n\n");
    fs::copy_file(std::string(VINDARA_BUILD_DIR) + "/vindara", ProgramPath("vindara"));
    pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Under the sanitizers: the font library keeps a cache it never frees, and Qt's own
        // worker threads (which the test programs leave unwatched, TsanSuppressions.h) look
        // racy to ThreadSanitizer; neither says anything of how the program ends, which is
        // what this test looks at. The program's own code runs watched in the other tests.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        setenv("TSAN_OPTIONS", "report_bugs=0", 1);
        execl(ProgramPath("vindara").c_str(), "vindara", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Once it is up it holds its own copy's lock: a second recovery file appears.
    bool up = false;
    for (int i = 0; i < 2000 && !up; i++) {
        for (const auto& entry : fs::directory_iterator(DataHome("vindara")))
            up = up || (entry.path().extension() == ".lock" &&
                        entry.path().string().find("recovery-4242") == std::string::npos);
        if (!up) usleep(5000);
    }
    ASSERT_TRUE(up);
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(ConfigHome("vindara/Config")));
    EXPECT_EQ(ReadFile(base + ".pbk"), "Ann\n1\nh\n\n\n");
}

} // namespace

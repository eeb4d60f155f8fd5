// Recovery copies that cannot mislead: a copy kept before another program saved the book puts
// its changes onto the book as it is now (and the question says so); a copy that cannot be
// written is reported once and tried again; an old copy goes only once this run's exists; and
// of two copies of the program started together, only one offers a left-over copy.
#include "ProgramFixture.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <Application.h>

#include "EventLoop.h"
#include "FileSizeLimit.h"
#include "MyColumnListView.h"
#include "Recovery.h"
#include "commands.h"
#include "data.h"
#include "recovery_copy.h"
#include "vindara.h"

namespace fs = std::filesystem;

namespace {

class RecoveryAndOthers : public ProgramFixture {
protected:
    std::string Book() const { return HomePath("b.pbk"); }
    // The built program, another process on the same user's files.
    int CommandLine(const std::string& arguments) {
        std::string command = "cd '" + HomePath() + "' && '" VINDARA_BUILD_DIR "/vindara' " +
                              arguments + " </dev/null >/dev/null 2>&1";
        int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A run of the program that loaded the book, added a contact and was killed once its
    // recovery copy was written: a real process that keeps its copy and dies without a word.
    void KilledAfterItsCopy(const std::string& added) {
        pid_t child = fork();
        if (child == 0) {
            Data store;
            store.Load(Book().c_str());
            std::string name = added, tel = "4", note;
            Person p{.name = name.data(), .tel = tel.data(), .location = 'h', .note = note.data()};
            store.Create(p);
            auto* copy = new RecoveryCopy(DataHome("vindara"));
            copy->Write(store, true);
            kill(getpid(), SIGKILL);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    void Tick() {
        app->PostMessage(MSG_RECOVERY_TICK);
        ProcessEvents();
        Recovery::Flush();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int32 i = 0; i < database->count; i++)
            names.push_back(database->people[i]->name);
        return names;
    }
    std::vector<std::string> Orphans() const {
        std::vector<std::string> found;
        for (const auto& o : RecoveryCopy::FindOrphans(DataHome("vindara")))
            found.push_back(o.contacts);
        return found;
    }
};

TEST_F(RecoveryAndOthers, RestoreOfACopyKeptBeforeAnotherSavePutsItOntoTheBookAsItIsNow) {
    WriteFile(Book(), "Ann\n1\nh\n\n\n");
    KilledAfterItsCopy("Dan");
    WriteFile(HomePath("eve.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eve\r\nTEL:5\r\nEND:VCARD\r\n");
    ASSERT_EQ(CommandLine("--vcard-import eve.vcf b.pbk"), 0);

    answers = {2}; // Enter: Restore
    Start();
    ASSERT_GE(alerts.size(), 1u);
    EXPECT_NE(alerts[0].text.find("\nThe phone book was saved again after these changes were "
                                  "kept:\nrestoring puts them onto the book as it is now.\n"),
              std::string::npos)
        << alerts[0].text;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Dan", "Eve"}));
    EXPECT_FALSE(Saved);
    Send(MSG_SAVE);
    EXPECT_TRUE(Saved);
    Data saved;
    ASSERT_TRUE(saved.Load(Book().c_str()));
    EXPECT_EQ(saved.count, 3);
}

TEST_F(RecoveryAndOthers, ACopyOfAnUnchangedBookRestoresAsItWasWithoutTheWarning) {
    WriteFile(Book(), "Ann\n1\nh\n\n\n");
    KilledAfterItsCopy("Dan");
    answers = {2};
    Start();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text.find("saved again"), std::string::npos) << alerts[0].text;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Dan"}));
}

// The disk is full: the copy is not written, which is said once, with why; it is tried at every
// tick, and once there is room it is there. An old copy restored meanwhile stays until then.
TEST_F(RecoveryAndOthers, ACopyThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    WriteFile(Book(), "Ann\n1\nh\n\n\n");
    KilledAfterItsCopy("Dan");
    answers = {2};
    WithFileSizeLimit(4, [&] {
        Start();
        Tick();
        Tick();
        Tick();
        return 0;
    });
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Dan"}));
    EXPECT_EQ(Orphans().size(), 1u); // this run's own copy could not be written: the old stays
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[1].text, "Vindara could not keep a copy of your unsaved changes in\n" +
                                  DataHome("vindara") +
                                  "\n(file too large), so a crash would lose them.\nIt keeps "
                                  "trying; saving the phone book keeps them for good.");
    EXPECT_FALSE(fs::exists(Recovery::ContactsFile()));
    Tick();
    ASSERT_TRUE(fs::exists(Recovery::ContactsFile()));
    EXPECT_EQ(ReadFile(Recovery::ContactsFile()), "Ann\n1\nh\n\n\nDan\n4\nh\n\n\n");
    EXPECT_EQ(alerts.size(), 2u);
}

// A real second copy of the program is asking about the left-over copy: this one does not
// offer it too.
TEST_F(RecoveryAndOthers, OnlyOneRunningCopyOffersALeftOverCopy) {
    WriteFile(Book(), "Ann\n1\nh\n\n\n");
    KilledAfterItsCopy("Dan");
    std::vector<RecoveryCopy::Orphan> left = RecoveryCopy::FindOrphans(DataHome("vindara"));
    ASSERT_EQ(left.size(), 1u);
    fs::copy_file(std::string(VINDARA_BUILD_DIR) + "/vindara", ProgramPath("vindara"));
    pid_t other = fork();
    if (other == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        setenv("TSAN_OPTIONS", "report_bugs=0", 1);
        execl(ProgramPath("vindara").c_str(), "vindara", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The other copy holds the left-over copy's lock while its question waits.
    bool asking = false;
    for (int i = 0; i < 2000 && !asking; i++) {
        int fd = open(left[0].lock.c_str(), O_RDWR | O_CLOEXEC);
        asking = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) close(fd);
        if (!asking) usleep(5000);
    }
    EXPECT_TRUE(asking);
    Start();
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(database->count, 0);
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(fs::exists(left[0].contacts));
}

} // namespace

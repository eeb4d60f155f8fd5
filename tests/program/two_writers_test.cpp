// One phone book, two writers: the window and the command line (a real process) change the same
// file, and nothing either of them added is lost; saves that fail keep the book where it was
// and say why; a book the program saved always opens again; a load never reads a book that
// another process is rewriting in place.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include <FilePanel.h>

#include "EventLoop.h"
#include "FileSizeLimit.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "StoppedRewrite.h"
#include "commands.h"
#include "data.h"
#include "file_names.h"
#include "outside_file.h"
#include "user_folders.h"
#include "history.h"
#include <TestingHooks.h>

namespace {

class TwoWriters : public RunningProgram {
protected:
    std::string Book(const std::string& name = "b.pbk") const { return HomePath(name); }

    // The built program run as another process on the same user's files, as a person runs it
    // in a terminal; its exit status.
    int CommandLine(const std::string& arguments) {
        std::string command = "cd '" + HomePath() + "' && '" VINDARA_BUILD_DIR "/vindara' " +
                              arguments + " </dev/null >/dev/null 2>&1";
        int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Adds a contact as the Add form does.
    void AddInWindow(const Contact& c) {
        std::string name = c.name, tel = c.tel, note = c.note;
        Person person{
            .name = name.data(), .tel = tel.data(), .location = c.location, .note = note.data()};
        history.Create(*database, person);
        history.Commit();
        Saved = false;
        Send(MSG_REFRESH);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int32 i = 0; i < database->count; i++)
            names.push_back(database->people[i]->name);
        return names;
    }
    // The names in the file at path, as a fresh load finds them.
    static std::vector<std::string> NamesIn(const std::string& path) {
        Data d;
        d.Load(path.c_str());
        std::vector<std::string> names;
        for (int32 i = 0; i < d.count; i++)
            names.push_back(d.people[i]->name);
        return names;
    }
    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> texts;
        for (const AlertRecord& a : alerts)
            texts.push_back(a.text);
        return texts;
    }
};

const char* const kEve = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eve\r\nTEL:5\r\nEND:VCARD\r\n";
const char* const kMerged = "This phone book was changed by another program since you opened "
                            "it.\nVindara kept its 1 new contact and your 1 change.";

TEST_F(TwoWriters, SaveKeepsWhatTheCommandLineAddedMeanwhileAndUndoStillWorks) {
    WriteFile(Book(), "Ann\n1\nh\n\n\n");
    WriteFile(HomePath("eve.vcf"), kEve);
    DropFiles({Book()});
    AddInWindow({"Dan", "4"});
    ASSERT_EQ(CommandLine("--vcard-import eve.vcf b.pbk"), 0);
    EXPECT_EQ(NamesIn(Book()), (std::vector<std::string>{"Ann", "Eve"}));

    Send(MSG_SAVE);
    ProcessEvents();
    EXPECT_EQ(NamesIn(Book()), (std::vector<std::string>{"Ann", "Dan", "Eve"}));
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{kMerged});
    EXPECT_TRUE(Saved);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ann", "Dan", "Eve"}));

    // The window's own step is still there to take back; the other program's contact stays.
    Send(MSG_UNDO);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Eve"}));
    Send(MSG_SAVE);
    EXPECT_EQ(NamesIn(Book()), (std::vector<std::string>{"Ann", "Eve"}));
}

TEST_F(TwoWriters, ABookThatBecameAnotherFileIsNeverWrittenIntoSaveAsIsOffered) {
    WriteFile(Book(), "Ann\n1\nh\n\n\n");
    DropFiles({Book()});
    AddInWindow({"Dan", "4"});
    const std::string other = "not a phone book at all\n\n\n";
    WriteFile(Book(), other);
    ClearFilePanelsShownForTesting();
    answers = {1}; // the default: Save As ...
    Send(MSG_SAVE);
    ProcessEvents();
    EXPECT_EQ(ReadFile(Book()), other);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Cancel", "Save As ..."}));
    EXPECT_EQ(alerts[0].defaultButton, 1);
    EXPECT_FALSE(Saved);
    ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
    EXPECT_EQ(FilePanelsShownForTesting()[0].title, "Save phone book as");
}

TEST_F(TwoWriters, AFailedSaveAsLeavesTheBookItsOwnFile) {
    WriteFile(Book(), "Ann\n1\nh\n\n\n");
    DropFiles({Book()});
    FillNumbered(20);
    Saved = false;
    // The disk fills up: the copy cannot be written whole.
    WithFileSizeLimit(200, [&] {
        ChooseAndConfirm(MSG_SAVE_AS, {HomePath("copy.pbk")});
        return 0;
    });
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text,
              "The phone book could not be saved to\n" + HomePath("copy.pbk") + "\nfile too large.");
    EXPECT_EQ(database->path, Book());
    Send(MSG_SAVE);
    EXPECT_TRUE(Saved);
    EXPECT_EQ(NamesIn(Book()).size(), 21u);
    EXPECT_FALSE(PathExists(HomePath("copy.pbk")));
}

TEST_F(TwoWriters, AFailedSaveSaysWhyThenOffersSaveAsInTheBooksFolder) {
    std::string folder = HomePath("books");
    ASSERT_TRUE(MakeFolders(folder));
    WriteFile(folder + "/b.pbk", "Ann\n1\nh\n\n\n");
    DropFiles({folder + "/b.pbk"});
    FillNumbered(20);
    Saved = false;
    ClearFilePanelsShownForTesting();
    WithFileSizeLimit(200, [&] {
        Send(MSG_SAVE);
        ProcessEvents();
        return 0;
    });
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text,
              "The phone book could not be saved to\n" + folder + "/b.pbk\nfile too large.");
    ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
    EXPECT_EQ(FilePanelsShownForTesting()[0].title, "Save phone book as");
    EXPECT_EQ(FilePanelsShownForTesting()[0].folder, folder);
    EXPECT_EQ(ReadFile(folder + "/b.pbk"), "Ann\n1\nh\n\n\n");
}

// A book just under the load bound opens; one contact more would take it over, so that save is
// refused before anything is written, and the book still opens.
TEST_F(TwoWriters, ABookTheProgramSavedAlwaysOpensAgain) {
    const std::string note(1 << 20, 'n');
    std::string bytes;
    for (int i = 0; bytes.size() + note.size() + 20 < kPhoneBookLimit - 100; i++)
        bytes += "Big " + std::to_string(1000 + i) + "\n1\nh\n[" + note + "]\n\n";
    bytes += "Last\n1\nh\n[" + std::string(kPhoneBookLimit - 100 - bytes.size() - 12, 'x') + "]\n\n";
    ASSERT_LE(bytes.size(), kPhoneBookLimit);
    WriteFile(Book(), bytes);
    bytes.clear();
    DropFiles({Book()});
    ASSERT_GT(database->count, 100);
    int32 count = database->count;
    AddInWindow({"One more", "2", 'h', std::string(200, 'm')});
    Send(MSG_SAVE);
    ProcessEvents();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts[0].text, "The phone book could not be saved to\n" + Book() +
                                  "\nit would be larger than 128 MB, which Vindara cannot open "
                                  "again.");
    EXPECT_FALSE(Saved);
    Data again;
    ASSERT_TRUE(again.Load(Book().c_str()));
    EXPECT_EQ(again.count, count);
}

// Another process rewrites a hard-linked book in place, and is stopped half way: a load
// through the other name waits, and once that process is gone reads the whole old book.
TEST_F(TwoWriters, ALoadDuringARewriteInPlaceWaitsAndNeverReadsATornBook) {
    std::string old;
    for (int i = 0; i < 200; i++)
        old += "Old " + std::to_string(100 + i) + "\n1\nh\n\n\n";
    WriteFile(Book(), old);
    ASSERT_EQ(link(Book().c_str(), HomePath("other.pbk").c_str()), 0);
    std::string cut;
    for (int i = 0; i < 200; i++)
        cut += "New " + std::to_string(100 + i) + "\n2\nw\n\n\n";

    // The command line, through the other name: it waits until the rewrite is over.
    pid_t rewrite = StartRewriteStoppedHalfWay(Book(), cut);
    ASSERT_GT(rewrite, 0);
    std::string command = "cd '" + HomePath() + "' && '" VINDARA_BUILD_DIR
                          "/vindara' --vcard-export other.pbk out.vcf 2>&1";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    usleep(500 * 1000);
    kill(rewrite, SIGKILL);
    waitpid(rewrite, nullptr, 0);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, run)) > 0;)
        out.append(buffer, n);
    EXPECT_EQ(WEXITSTATUS(pclose(run)), 0) << out;
    EXPECT_NE(out.find("Exported 200 contacts to out.vcf"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(Book()), old);

    // The window, while the rewrite goes on for good: a clear message, and the store as it was.
    FillStore({{"Kept", "9"}});
    pid_t stuck = StartRewriteStoppedHalfWay(Book(), cut);
    ASSERT_GT(stuck, 0);
    DropFiles({HomePath("other.pbk")});
    kill(stuck, SIGKILL);
    waitpid(stuck, nullptr, 0);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "The file\n" + HomePath("other.pbk") +
                                  "\ncould not be read: another program is writing it right now; "
                                  "try again in a moment.");
    EXPECT_EQ(Names(), std::vector<std::string>{"Kept"});
}

// The window follows the file: without unsaved changes it takes in what another program saved
// and keeps the selection, without a word; with unsaved changes it merges at once and says what
// it kept, and the Save that follows has nothing more to merge.
TEST_F(TwoWriters, TheWindowFollowsTheFileWhetherItHasUnsavedChangesOrNot) {
    WriteFile(Book(), "Ann\n1\nh\n\n\nBob\n2\nh\n\n\n");
    WriteFile(HomePath("eve.vcf"), kEve);
    DropFiles({Book()});
    ClickRow(1); // Bob
    ASSERT_EQ(CommandLine("--vcard-import eve.vcf b.pbk"), 0);
    EXPECT_TRUE(WaitUntil([&] {
        ProcessEvents();
        return RowNames().size() == 3;
    }));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ann", "Bob", "Eve"}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(Saved);

    AddInWindow({"Dan", "4"});
    WriteFile(HomePath("zoe.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoe\r\nTEL:6\r\nEND:VCARD\r\n");
    ASSERT_EQ(CommandLine("--vcard-import zoe.vcf b.pbk"), 0);
    EXPECT_TRUE(WaitUntil([&] {
        ProcessEvents();
        return RowNames().size() == 5;
    }));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ann", "Bob", "Dan", "Eve", "Zoe"}));
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{kMerged});
    EXPECT_FALSE(Saved);
    Send(MSG_SAVE);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(Saved);
    EXPECT_EQ(NamesIn(Book()), (std::vector<std::string>{"Ann", "Bob", "Dan", "Eve", "Zoe"}));
}

} // namespace

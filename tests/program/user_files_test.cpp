// Where the program keeps the user's files: the settings beside the program or in the user's
// settings folder, links followed, conversions through private temporary files, a read-only
// program folder, the user's own skins, and phone books that lost their file type.
#include "ProgramFixture.h"

#include "data.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <AppDefs.h>
#include <Application.h>
#include <FilePanel.h>
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>

#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "ReadOnlyFolder.h"
#include "commands.h"
#include "confloadsave.h"
#include "documents.h"
#include "vindara.h"
#include <TestingHooks.h>

namespace fs = std::filesystem;

namespace {

// Gives paths relative to the folder, with those in its subfolders. Being a set, two results
// compare equal whatever order the file system lists entries in. Only names are compared, so a
// file whose content changed needs a check of its own.
std::set<std::string> entriesOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

} // namespace

class SettingsPlaces : public ProgramFixture {
protected:
    // These tests call ConfLoad and ConfSave directly, without Start, so the program folder is set
    // by hand. The two skins differ so that the loaded SkinPath can tell which settings file was
    // read.
    void SetUp() override {
        ProgramFixture::SetUp();
        VindaraPath.SetTo(ProgramPath().c_str());
        skinBeside = SkinFolder("Default");
        skinUser = MakeSkin("Other");
    }
    std::string Beside() const { return ProgramPath("Config"); }
    std::string User() const { return ConfigHome("vindara/Config"); }
    std::string skinBeside, skinUser;
};

// Every case starts from the files its flags ask for, loads, changes one setting and saves. It
// then checks both places: the one that should be written and the one that should be left alone.
TEST_F(SettingsPlaces, AreReadBesideTheProgramFirstAndWrittenWhereTheyWereRead) {
    const struct {
        const char* what;
        bool beside, user, readOnlyProgram;
        const char* readFrom;  // "beside", "user" or "" for the defaults
        const char* writtenTo; // "beside" or "user"
    } cases[] = {
        {"a portable install", true, false, false, "beside", "beside"},
        {"an installed program", false, true, false, "user", "user"},
        {"both: the one beside wins", true, true, false, "beside", "beside"},
        {"a first start", false, false, false, "", "user"},
        {"a read-only program folder", true, false, true, "beside", "user"},
        {"a read-only program folder after a first exit", true, true, true, "user", "user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both places are emptied first, or the files saved by the case before would be read in
        // this one.
        fs::remove(Beside());
        fs::remove_all(ConfigHome("vindara"));
        // A settings file holds the skin's path on its first line and COM on its second.
        if (c.beside) WriteFile(Beside(), skinBeside + "\nttyBeside\n");
        if (c.user) {
            fs::create_directories(ConfigHome("vindara"));
            WriteFile(User(), skinUser + "\nttyUser\n");
        }
        std::string besideBefore = ReadFile(Beside()), userBefore = ReadFile(User());
        {
            // The optional is filled only for the read-only cases. It ends with this block, so the
            // guard is gone before the next case removes and writes files in the same folder.
            std::optional<ReadOnlyFolder> readOnly;
            if (c.readOnlyProgram && !readOnly.emplace(ProgramPath()).Made())
                GTEST_SKIP() << "this file system has no read-only folders";
            ConfLoad();
            std::string from = c.readFrom;
            // The default skin is also the one named in the file beside, so a first start expects
            // skinBeside too. What tells the defaults from that file is COM: empty for the
            // defaults, "ttyBeside" for the file.
            EXPECT_EQ(SkinPath.String(), from == "user" ? skinUser : skinBeside);
            EXPECT_STREQ(COM.String(), from == "user"     ? "ttyUser"
                                       : from == "beside" ? "ttyBeside"
                                                          : "");
            // A value found in neither file, so that a save which wrote nothing cannot pass for
            // one that did.
            COM = "ttyChosen";
            ConfSave();
        }
        std::string written = std::string(SkinPath.String()) + "\nttyChosen\n";
        bool toUser = std::string(c.writtenTo) == "user";
        EXPECT_EQ(ReadFile(toUser ? User() : Beside()), written);
        // The place not chosen must keep its old content. With a read-only program folder the file
        // beside still says "ttyBeside", while the user's file gets the skin read from beside
        // together with "ttyChosen".
        EXPECT_EQ(ReadFile(toUser ? Beside() : User()), toUser ? besideBefore : userBefore);
    }
}

TEST_F(SettingsPlaces, ThatAreLinksStayLinksAndTheFileTheyNameIsWritten) {
    fs::create_directories(HomePath("dotfiles"));
    fs::create_directories(ConfigHome("vindara"));
    const struct {
        const char* what;
        std::string link;
        // A relative target counts from the folder that holds the link. From the user's vindara
        // folder, two steps up lead to the folder that also contains home, and from there down to
        // dotfiles/user.
        std::string target; // as the link holds it
        std::string file;   // the file it names
    } cases[] = {
        {"beside, absolute", Beside(), HomePath("dotfiles/vindara"), HomePath("dotfiles/vindara")},
        {"user's, relative", User(), "../../home/dotfiles/user", HomePath("dotfiles/user")},
        {"a link to a file not there yet", User(), HomePath("dotfiles/new"),
         HomePath("dotfiles/new")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Beside());
        fs::remove(User());
        // The third case leaves its target out, so ConfLoad meets a link that leads nowhere and
        // ConfSave has to create the file it names.
        if (c.file != HomePath("dotfiles/new")) WriteFile(c.file, skinUser + "\nttyOld\n");
        fs::create_symlink(c.target, c.link);
        ConfLoad();
        if (fs::exists(c.file)) {
            EXPECT_STREQ(COM.String(), "ttyOld");
        }
        COM = "ttyNew";
        ConfSave();
        // Renaming a finished file over the link itself would leave a regular file here, and the
        // file in dotfiles would keep its old settings.
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link).string(), c.target);
        EXPECT_EQ(ReadFile(c.file), std::string(SkinPath.String()) + "\nttyNew\n");
    }
}

TEST_F(SettingsPlaces, LeaveNoTemporaryFileAndNeverTouchAnotherCopysOne) {
    WriteFile(Beside(), skinBeside + "\nttyS0\n");
    WriteFile(ProgramPath("Config.new"), "another copy's half-written settings");
    // Taken after both files are written, so the set already holds Config and Config.new, and any
    // name added or lost by the save makes the sets differ.
    std::set<std::string> before = entriesOf(ProgramPath());
    ConfLoad();
    ConfSave();
    EXPECT_EQ(entriesOf(ProgramPath()), before);
    EXPECT_EQ(ReadFile(ProgramPath("Config.new")), "another copy's half-written settings");
}

// Opening a pipe to read normally blocks until someone opens it to write, so a wrong ConfLoad
// would show here as a test that never ends.
TEST_F(SettingsPlaces, ThatAreNoRegularFileAreNotWaitedFor) {
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a link loop", [](const std::string& p) { fs::create_symlink(p, p); }},
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder case leaves a folder with something in it, which a plain remove would refuse
        // to delete.
        fs::remove_all(Beside());
        fs::remove_all(ConfigHome("vindara"));
        c.make(Beside());
        ConfLoad(); // returns at once with the defaults
        EXPECT_EQ(SkinPath.String(), skinBeside);
        COM = "ttyS0";
        ConfSave(); // the thing beside stays; the settings go to the user's file
        // symlink_status looks at the entry itself. Following the looping link would end in an
        // error instead of an answer.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(Beside())));
        EXPECT_EQ(ReadFile(User()), skinBeside + "\nttyS0\n");
    }
}

// Import and export convert through private temporary files: nothing goes into the program
// folder, nothing stays behind, and a read-only program folder works.
class Conversions : public ProgramFixture {
protected:
    // Panels shown earlier are forgotten first, so the newest one can only be the panel this
    // command opens. A failed ASSERT_TRUE leaves just this helper, and the caller goes on to its
    // own checks.
    void ChooseAndConfirm(uint32 what, const std::string& path) {
        ClearFilePanelsShownForTesting();
        Send(what);
        ASSERT_TRUE(ConfirmNewestFilePanelForTesting({path}));
        ProcessEvents();
    }
    // Exports, imports and ends as a user would; the program folder must stay as it was.
    void ConvertBothWays() {
        // Taken before Start, so files the program would create while starting are noticed as well
        // as those from the conversions.
        std::set<std::string> before = entriesOf(ProgramPath());
        Start();
        FillStore({{"Eve", "99", 'h', "x"}});
        std::string exported = HomePath("export.txt");
        ChooseAndConfirm(MSG_EXPORT, exported);
        // The exported form ends its lines with CR LF and puts the note in brackets: Eve's note x
        // becomes [x], followed by an empty line.
        EXPECT_EQ(ReadFile(exported), "Eve\r\n99\r\nh\r\n[x]\r\n\r\n");
        WriteFile(HomePath("dos.txt"), "Dora\r\n0123\r\nw\r\n\r\n\r\n");
        ChooseAndConfirm(MSG_IMPORT, HomePath("dos.txt"));
        // No alert is expected; if one came, its text is reported as the failure, which says more
        // than a wrong count.
        for (const AlertRecord& alert : alerts)
            ADD_FAILURE() << alert.text;
        // The imported book replaces the open one: Dora is there alone, and Eve is gone.
        ASSERT_EQ(database->count, 1);
        EXPECT_STREQ(database->people[0]->name, "Dora");
        ConfSave();
        EXPECT_EQ(entriesOf(ProgramPath()), before);
        EXPECT_TRUE(fs::is_empty(TempFolder())) << "left behind in the temporary folder";
        // COM was left empty, so the file is the skin's path, its line end, and the line end of an
        // empty second line.
        EXPECT_EQ(ReadFile(ConfigHome("vindara/Config")), std::string(SkinPath.String()) + "\n\n");
    }
};

TEST_F(Conversions, LeaveNothingBehindInTheProgramFolderOrTheTemporaryOne) {
    ConvertBothWays();
}

TEST_F(Conversions, WorkFromAReadOnlyProgramFolder) {
    // Has to live until ConvertBothWays returns, since that covers start, export, import and the
    // saving of settings.
    ReadOnlyFolder readOnly(ProgramPath());
    if (!readOnly.Made()) GTEST_SKIP() << "this file system has no read-only folders";
    ConvertBothWays();
}

// The user's own skins, in $XDG_DATA_HOME/vindara/Skins, come after the shipped ones.
class UserSkins : public ProgramFixture {
protected:
    // Searches the menu bar by the submenus' names, not by position, and gives nullptr when none
    // is called Skins.
    BMenu* Skins() const {
        BMenuBar* bar = View()->MenuBar();
        for (int32 i = 0; i < bar->CountItems(); i++)
            if (std::string(bar->SubmenuAt(i)->Name()) == "Skins") return bar->SubmenuAt(i);
        return nullptr;
    }
};

TEST_F(UserSkins, FollowTheShippedOnesAndCanBeChosen) {
    std::string mine = DataHome("vindara/Skins/Mine");
    // Mine starts as a full copy of the Default skin, so it has every file a skin needs, and only
    // its Color is then changed to make it recognisable.
    fs::create_directories(mine);
    for (const auto& file : fs::directory_iterator(SkinFolder("Default")))
        fs::copy(file.path(), mine + "/" + file.path().filename().string());
    WriteFile(mine + "/Color", "200 10 10");
    // Written before Start, because the settings are what choose Mine as the skin to start with.
    WriteFile(ProgramPath("Config"), mine + "\nttyS0\n");
    Start();
    BMenu* skins = Skins();
    ASSERT_NE(skins, nullptr);
    // Counts what is in the shipped Skins folder, so the test holds when skins are added: three
    // shipped ones would mean four items in the menu.
    auto shipped = size_t(std::distance(fs::directory_iterator(ProgramPath("Skins")), {}));
    ASSERT_EQ(size_t(skins->CountItems()), shipped + 1);
    BMenuItem* last = skins->ItemAt(skins->CountItems() - 1);
    EXPECT_STREQ(last->Label(), "Mine");
    EXPECT_TRUE(last->IsMarked());
    EXPECT_EQ(View()->ViewColor(), (rgb_color{200, 10, 10, 255}));
    // Stops before the last item, which is Mine; all those ahead of it must come from the
    // program's own folder.
    for (int32 i = 0; i + 1 < skins->CountItems(); i++) {
        const char* path = nullptr;
        ASSERT_EQ(skins->ItemAt(i)->Message()->FindString("SkinPath", &path), B_OK);
        EXPECT_EQ(fs::path(path).parent_path(), fs::path(ProgramPath("Skins")));
    }
}

// A phone book copied by a tool that drops attributes is still known by its name.
class TypelessPhoneBooks : public RunningProgram {};

// A stored type decides before the name does: typed.pbk is refused for being text/plain, and
// typed.txt is loaded for being text/Vindara. The name counts only when no type is stored, and it
// must end in .pbk with the dot, so a file called just pbk is refused.
TEST_F(TypelessPhoneBooks, AreLoadedWhenTheirNameEndsInPbk) {
    const struct {
        const char* name;
        const char* storedType; // nullptr: none
        bool loads;
    } cases[] = {
        {"copied.pbk", nullptr, true},
        {"copied.txt", nullptr, false},
        {"typed.pbk", "text/plain", false},
        {"typed.txt", "text/Vindara", true},
        {"pbk", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.clear();
        // Each case begins with a book holding only Kept, so a refused file can be seen to leave
        // the open book as it was.
        database->New();
        FillStore({{"Kept", "1", 'h', ""}});
        std::string path = HomePath(c.name);
        WriteFile(path, "Ann\n555\nh\n\n\n");
        // Makes sure no type is stored. The result is ignored, as the call also fails when there
        // was none to remove.
        removexattr(path.c_str(), "user.mime_type");
        if (c.storedType)
            setxattr(path.c_str(), "user.mime_type", c.storedType, strlen(c.storedType), 0);
        BMessage refs(B_REFS_RECEIVED);
        entry_ref ref(path.c_str());
        refs.AddRef("refs", &ref);
        app->PostMessage(&refs);
        ProcessEvents();
        // The count is one whether the file was loaded or refused; the name tells which of the two
        // happened.
        ASSERT_EQ(database->count, 1);
        EXPECT_STREQ(database->people[0]->name, c.loads ? "Ann" : "Kept");
        EXPECT_EQ(alerts.size(), c.loads ? 0u : 1u);
        for (const AlertRecord& alert : alerts)
            EXPECT_EQ(alert.text, kNotAPhoneBook);
    }
}

// Installed under a prefix, the program finds its files in PREFIX/share/vindara.
class InstalledProgram : public ProgramFixture {};

TEST_F(InstalledProgram, FindsItsFilesUnderThePrefixWhereverThatIs) {
    fs::path prefix = fs::path(HomePath("moved/prefix"));
    // The recursive copy creates share/vindara but not the folders above it, so share has to exist
    // beforehand.
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share");
    fs::copy(ProgramPath(), prefix / "share/vindara", fs::copy_options::recursive);
    // Must come before Start, which looks for the files from this path. No program is put in bin;
    // the path alone is enough.
    SetProgramFileForTesting((prefix / "bin/vindara").c_str());
    Start();
    EXPECT_EQ(std::string(VindaraPath.Path()), (prefix / "share/vindara").string());
    EXPECT_EQ(std::string(SkinPath.String()), (prefix / "share/vindara/Skins/Default").string());
    EXPECT_TRUE(alerts.empty());
}

// Without the XDG variables, every folder of the user's is found from $HOME, which need not be
// the password database's home: the settings, the data folder and its recovery copies alike.
TEST(OneHome, TheSettingsAndTheRecoveryCopiesOfARealProgramFollowHome) {
    // An array and not a pointer to a literal, because mkdtemp writes the name it chose over the
    // X's.
    char pattern[] = "/tmp/vindara-home-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // The space in the folder's name would expose a path that is split at blanks on its way.
    const std::string root = pattern, home = root + "/elsewhere home";
    fs::create_directories(root + "/program");
    fs::create_directories(home);
    fs::copy(VINDARA_BUILD_DIR, root + "/program", fs::copy_options::recursive);
    // A Config copied from the build folder would be read and written beside the program, and the
    // settings would then not reach the home folder.
    fs::remove(root + "/program/Config");
    const std::string vcard = root + "/ann.vcf";
    ProgramFixture::WriteFile(vcard, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL:1\r\nEND:VCARD\r\n");
    // The variables are changed in the child alone, so the tests that run after this one keep
    // their environment.
    pid_t child = fork();
    if (child == 0) {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        // The program makes its vindara folder in here, and the loop below waits for something to
        // appear in it.
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1); // see LeftWork in recovery_copy.cpp
        setenv("TSAN_OPTIONS", "report_bugs=0", 1);
        std::string program = root + "/program/vindara";
        execl(program.c_str(), "vindara", vcard.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl failed. It ends the child at once, without running the rest of the
        // tests a second time, and the 127 fails the exit status check below.
        _exit(127);
    }
    // Once up, the program listens for later copies; SIGTERM then keeps the imported card,
    // unsaved work, in a recovery copy at once, and the settings are written as it ends.
    bool up = false;
    // At most 6000 waits of 5 milliseconds, about 30 seconds, and it stops as soon as the program
    // is up.
    for (int i = 0; i < 6000 && !up; i++) {
        std::error_code error;
        // is_empty also gives false when the folder is not there yet, which would look like a
        // program that is up, so the error has to be checked too.
        up = !fs::is_empty(root + "/vindara", error) && !error;
        if (!up) usleep(5000);
    }
    kill(child, SIGTERM);
    int status = 0;
    // The child is waited for before up is checked, so that a program which started too slowly is
    // not left behind by the failed assertion.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(up);
    // The program must end by itself with status 0; being killed by the signal would not count.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::is_regular_file(home + "/.config/vindara/Config"));
    bool kept = false;
    std::error_code error;
    // With an error code given, a missing folder yields no entries instead of an exception, so
    // kept stays false and the message below explains the failure.
    for (const auto& entry : fs::directory_iterator(home + "/.local/share/vindara", error))
        kept = kept || entry.path().extension() == ".pbk";
    EXPECT_TRUE(kept) << "no recovery copy in " << home << "/.local/share/vindara";
    fs::remove_all(root);
}

// The screen's frame and the roster opening documents through the desktop.
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <Entry.h>
#include <Roster.h>
#include <Screen.h>
#include <TestingHooks.h>

namespace {

// A BRect counts its right and bottom edges as inside while Qt gives a pixel count, so each size
// comparison adds one to the BRect's integer width or height.
TEST(Screen, FrameIsThePrimaryScreenWithBothEdgesIncluded) {
    BScreen screen(B_MAIN_SCREEN_ID);
    ASSERT_TRUE(screen.IsValid());
    QRect qt = QGuiApplication::primaryScreen()->geometry();
    BRect frame = screen.Frame();
    EXPECT_EQ(frame.left, qt.x());
    EXPECT_EQ(frame.top, qt.y());
    EXPECT_EQ(frame.IntegerWidth() + 1, qt.width()); // 1024 wide ends at 1023
    EXPECT_EQ(frame.IntegerHeight() + 1, qt.height());
    // A BScreen built without an id has to report the same frame as the one asked for by
    // B_MAIN_SCREEN_ID.
    EXPECT_EQ(BScreen().Frame(), frame);
}

// Puts a recording lambda in place of the desktop opener, so the tests see which paths Launch
// hands over without starting a program. The lambda holds this fixture's pointer, so it must be
// taken out again before the fixture goes.
class Roster : public ::testing::Test {
protected:
    void SetUp() override {
        SetOpenerForTesting([this](const std::string& path) {
            opened.push_back(path);
            return desktopSucceeds;
        });
        // mkstemp overwrites the X's in place, so the name must be a writable array. It also
        // creates the file, which Launch needs: a missing document is refused before the opener is
        // asked.
        char name[] = "/tmp/vindara-roster-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        document = name;
    }
    void TearDown() override {
        // An empty function drops the lambda. Left in place, a later Launch would push into a
        // vector that no longer exists.
        SetOpenerForTesting({});
        unlink(document.c_str());
    }
    std::vector<std::string> opened;
    // Read through the fixture at each call, so a test may change it after SetUp has installed the
    // lambda.
    bool desktopSucceeds = true;
    std::string document;
};

TEST_F(Roster, LaunchOpensTheDocument) {
    entry_ref ref(document.c_str());
    EXPECT_EQ(be_roster->Launch(&ref), B_OK);
    EXPECT_EQ(opened, std::vector<std::string>{document});
}

// A path that does not exist gives B_ENTRY_NOT_FOUND, while a null ref and a ref without a path
// both give B_BAD_VALUE. The recorder stays empty in all three cases.
TEST_F(Roster, MissingDocumentOpensNothing) {
    entry_ref ref("/tmp/vindara-roster-missing/Doc/Readme.html");
    EXPECT_EQ(be_roster->Launch(&ref), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(be_roster->Launch(nullptr), B_BAD_VALUE);
    entry_ref empty;
    EXPECT_EQ(be_roster->Launch(&empty), B_BAD_VALUE);
    EXPECT_TRUE(opened.empty());
}

TEST_F(Roster, DesktopFailureIsReported) {
    desktopSucceeds = false;
    entry_ref ref(document.c_str());
    EXPECT_EQ(be_roster->Launch(&ref), B_ERROR);
    // One recorded path means the opener was asked once and its refusal was passed on without a
    // second try.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(Roster, PathsWithShellCharactersReachTheDesktopUnchanged) {
    // Never a shell: such a name is just a name.
    std::string odd = "/tmp/vindara roster; $(touch x) 'a'.html";
    FILE* f = fopen(odd.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    entry_ref ref(odd.c_str());
    EXPECT_EQ(be_roster->Launch(&ref), B_OK);
    // Comparing the whole string shows that nothing was split at the space or semicolon, expanded,
    // quoted or escaped on the way.
    EXPECT_EQ(opened, std::vector<std::string>{odd});
    unlink(odd.c_str());
}

} // namespace

namespace {

// The real desktop, in a desktop of the test's own: the defaults it knows are those written
// here. Without a program for the type, Launch says so instead of handing the file to nobody.
TEST(RosterDesktop, WithoutAProgramForTheTypeLaunchFails) {
    char pattern[] = "/tmp/vindara-desktop-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    std::string page = root + "/guide.html";
    FILE* file = fopen(page.c_str(), "w");
    ASSERT_NE(file, nullptr);
    fputs("<html></html>", file);
    fclose(file);
    std::vector<std::pair<std::string, const char*>> saved;
    // The values are copied because the setenv calls below may invalidate what getenv returned. A
    // null copy marks a variable that was not set, which differs from one set to an empty string.
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                             "BROWSER", "XDG_CURRENT_DESKTOP"}) {
        const char* value = getenv(name);
        saved.emplace_back(name, value ? strdup(value) : nullptr);
    }
    // Both the HOME and the DIRS variables point into the temporary folder; leaving either alone
    // would let the machine's own file associations decide the result.
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/config").c_str(), 1);
    setenv("XDG_CURRENT_DESKTOP", "X-Generic", 1);
    // BROWSER can name a program for a web page without any file association, so it has to go too.
    unsetenv("BROWSER");

    entry_ref ref(page.c_str());
    EXPECT_EQ(be_roster->Launch(&ref), B_ERROR);

    // Puts the environment back for the tests that follow in this process. Freeing a null copy
    // does nothing.
    for (auto& [name, value] : saved) {
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
        free(const_cast<char*>(value));
    }
    std::filesystem::remove_all(root);
}

} // namespace

// BApplication: documents from the command line, quitting through the windows, and what it
// knows of the program file.
#include <AppDefs.h>
#include <Application.h>
#include <Message.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "EventLoop.h"
#include <TestingHooks.h>

namespace {

class RecordingApp : public BApplication {
public:
    RecordingApp() : BApplication("application/x-vnd.test") {}
    void RefsReceived(BMessage* message) override {
        entry_ref ref;
        for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++)
            refs.push_back(ref.path);
        PostMessage(B_QUIT_REQUESTED); // so that Run ends once the documents are in
    }
    std::vector<std::string> refs;
};

class Agreeing : public BLooper {
public:
    Agreeing(bool agree, bool* destroyed) : agree(agree), destroyed(destroyed) {}
    ~Agreeing() override { *destroyed = true; }
    bool QuitRequested() override { return agree; }
    bool agree;
    bool* destroyed;
};

} // namespace

TEST(Application, RunHandsOverTheCommandLineDocumentsAsOneMessage) {
    SetCommandLineForTesting({"vindara", "book.pbk", "/tmp/other book.pbk"});
    RecordingApp app;
    EXPECT_EQ(be_app, &app);
    app.Run(); // returns once RefsReceived has asked to quit
    SetCommandLineForTesting({});
    std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(app.refs, (std::vector<std::string>{here + "/book.pbk", "/tmp/other book.pbk"}));
}

TEST(Application, QuitRequestedAsksEveryOtherLooperAndQuitsThemOnlyWhenAllAgree) {
    RecordingApp app;
    bool firstGone = false, secondGone = false;
    new Agreeing(true, &firstGone); // a looper of the application from here on
    auto* second = new Agreeing(false, &secondGone);
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_FALSE(firstGone);
    EXPECT_FALSE(secondGone);
    second->agree = true;
    EXPECT_TRUE(app.QuitRequested());
    ProcessEvents();
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(secondGone);
}

TEST(Application, ProgramFileIsTheRunningProgramUnlessATestNamesOne) {
    EXPECT_EQ(BApplication::ProgramFile(), std::filesystem::canonical("/proc/self/exe").string());
    SetProgramFileForTesting("/opt/Vindara/vindara");
    EXPECT_EQ(BApplication::ProgramFile(), "/opt/Vindara/vindara");
    SetProgramFileForTesting(nullptr);
}

// The toolkit never sees the program's arguments: "-reverse" and "-style" are documents, not
// toolkit options, and a name that is not UTF-8 arrives byte for byte.
TEST(Application, EveryCommandLineWordIsTheProgramsOwnAndKeepsItsBytes) {
    char folder[] = "/tmp/vindara-args-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string notUtf8 = "caf\xE9 book.pbk";
    std::string command = std::string("cd ") + folder + " && QT_QPA_PLATFORM=offscreen '" +
                          VINDARA_ARGUMENTS_PROBE + "' -reverse -style fusion '" + notUtf8 +
                          "' 2>/dev/null";
    FILE* probe = popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    std::string out;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, probe))
        out += buffer;
    EXPECT_EQ(pclose(probe), 0);
    std::filesystem::remove_all(folder);
    std::string here = folder;
    EXPECT_EQ(out, "direction left-to-right\nref " + here + "/-reverse\nref " + here +
                       "/-style\nref " + here + "/fusion\nref " + here + "/" + notUtf8 + "\n");
}

// BApplication: documents from the command line, quitting through the windows, and what it
// knows of the program file.
#include <AppDefs.h>
#include <Application.h>
#include <Message.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "EventLoop.h"

namespace {

class RecordingApp : public BApplication {
public:
    RecordingApp() : BApplication("application/x-vnd.test") {}
    void RefsReceived(BMessage* message) override {
        entry_ref ref;
        for (int32 i = 0; message->FindRef("refs", i, &ref) == B_OK; i++) refs.push_back(ref.path);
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
    BApplication::SetCommandLineForTesting({"vindara", "book.pbk", "/tmp/other book.pbk"});
    RecordingApp app;
    EXPECT_EQ(be_app, &app);
    app.Run(); // returns once RefsReceived has asked to quit
    BApplication::SetCommandLineForTesting({});
    std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(app.refs, (std::vector<std::string>{here + "/book.pbk", "/tmp/other book.pbk"}));
}

TEST(Application, QuitRequestedAsksEveryOtherLooperAndQuitsThemOnlyWhenAllAgree) {
    RecordingApp app;
    bool firstGone = false, secondGone = false;
    auto* first = new Agreeing(true, &firstGone);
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

TEST(Application, AppInfoNamesTheProgramFileAndSignature) {
    RecordingApp app;
    app_info info;
    ASSERT_EQ(app.GetAppInfo(&info), B_OK);
    EXPECT_EQ(info.ref.path, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(info.signature, "application/x-vnd.test");
    BApplication::SetProgramFileForTesting("/opt/Vindara/vindara");
    ASSERT_EQ(app.GetAppInfo(&info), B_OK);
    BApplication::SetProgramFileForTesting(nullptr);
    EXPECT_EQ(info.ref.path, "/opt/Vindara/vindara");
}

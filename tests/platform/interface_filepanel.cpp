// File panels: what each kind sends to its target when confirmed, the record of panels shown,
// and that a panel goes away once it is done. The panel's window: storage_panel_window.cpp.
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EventLoop.h"
#include "PortalChooser.h"
#include "panel_replies.h"
#include <AppDefs.h>
#include <Application.h>
#include <FilePanel.h>
#include <Message.h>
#include <Window.h>
#include <TestingHooks.h>

namespace {

// Shows open and save panels, answers them through the testing hooks instead of a dialog, and
// checks the message that reaches the target. A panel given no target replies to the application
// object, which collects what it receives. Tests run ProcessEvents after an answer and before
// looking at the replies. Tests create panels with new and do not delete them: an accepted answer
// or a cancel ends a panel, while a refused answer leaves it open. A separate test checks how file
// URIs turn into path bytes.
class FilePanels : public ::testing::Test {
protected:
    void SetUp() override {
        app = new PanelReplies;
        // The record of shown panels outlives a test, so it is emptied here for counts and indices
        // to start from zero.
        ClearFilePanelsShownForTesting();
    }
    void TearDown() override {
        // A failed assertion can leave panels open, so they are cancelled until the hook reports
        // that none is left.
        while (CancelNewestFilePanelForTesting()) {
        }
        // Runs while the application object still exists, so that pending work is done before its
        // deletion.
        ProcessEvents();
        delete app;
    }
    PanelReplies* app;
};

TEST_F(FilePanels, OpenPanelSendsTheChosenFilesAsRefs) {
    BMessage load('load');
    (new BFilePanel(B_OPEN_PANEL, nullptr, nullptr, 0, true, &load, nullptr, false, true))->Show();
    // Stops the test here if nothing was recorded, since the next lines index the record.
    ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
    EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_OPEN_PANEL);
    EXPECT_EQ(FilePanelsShownForTesting()[0].what, uint32('load'));
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({"/tmp/a.pbk", "/tmp/b c.pbk"}));
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    EXPECT_EQ(app->received[0].what, uint32('load'));
    EXPECT_EQ(RefsOf(app->received[0]), (std::vector<std::string>{"/tmp/a.pbk", "/tmp/b c.pbk"}));
    // Done: the panel is gone.
    EXPECT_FALSE(ConfirmNewestFilePanelForTesting({"/tmp/a.pbk"}));
}

TEST_F(FilePanels, SavePanelSendsFolderAndName) {
    BMessage expo('expo');
    (new BFilePanel(B_SAVE_PANEL, nullptr, nullptr, 0, true, &expo, nullptr, false, true))->Show();
    // The path is split at its last slash: "/tmp/some folder" travels as the directory ref and
    // "book.pbk" as the name.
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({"/tmp/some folder/book.pbk"}));
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    const BMessage& m = app->received[0];
    EXPECT_EQ(m.what, uint32('expo'));
    entry_ref folder;
    ASSERT_EQ(m.FindRef("directory", &folder), B_OK);
    EXPECT_EQ(folder.path, "/tmp/some folder");
    const char* name = nullptr;
    ASSERT_EQ(m.FindString("name", &name), B_OK);
    EXPECT_STREQ(name, "book.pbk");
    // A save reply carries no refs, so a receiver can tell it from an open reply by its fields as
    // well as its code.
    EXPECT_EQ(m.GetInfo("refs", nullptr, nullptr), B_NAME_NOT_FOUND);
}

TEST_F(FilePanels, DefaultMessagesPerMode) {
    (new BFilePanel(B_SAVE_PANEL))->Show();
    (new BFilePanel(B_OPEN_PANEL))->Show();
    ASSERT_EQ(FilePanelsShownForTesting().size(), 2u);
    // The record is in the order of showing: save first, then open.
    EXPECT_EQ(FilePanelsShownForTesting()[0].what, uint32(B_SAVE_REQUESTED));
    EXPECT_EQ(FilePanelsShownForTesting()[1].what, uint32(B_REFS_RECEIVED));
    // The newest is the open panel; the save panel stays until it is answered.
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({"/tmp/x.pbk"}));
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({"/tmp/y.pbk"}));
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 2u);
    // Replies come in the order of the answers, the reverse of the order of showing, because the
    // newest panel is answered first.
    EXPECT_EQ(app->received[0].what, uint32(B_REFS_RECEIVED));
    EXPECT_EQ(app->received[1].what, uint32(B_SAVE_REQUESTED));
}

TEST_F(FilePanels, CancelSendsNothing) {
    (new BFilePanel(B_OPEN_PANEL))->Show();
    EXPECT_TRUE(CancelNewestFilePanelForTesting());
    // The first cancel already closed the panel, so there is none left to cancel.
    EXPECT_FALSE(CancelNewestFilePanelForTesting());
    ProcessEvents();
    EXPECT_TRUE(app->received.empty());
}

TEST_F(FilePanels, ChoicesThatDoNotFitTheModeAreRefused) {
    (new BFilePanel(B_SAVE_PANEL))->Show();
    // A save panel needs exactly one path that ends in a name. No path, two paths and a bare
    // folder are each turned down without a reply.
    EXPECT_FALSE(ConfirmNewestFilePanelForTesting({}));
    EXPECT_FALSE(ConfirmNewestFilePanelForTesting({"/tmp/a", "/tmp/b"}));
    EXPECT_FALSE(ConfirmNewestFilePanelForTesting({"/tmp/"})); // no name
    ProcessEvents();
    EXPECT_TRUE(app->received.empty());
    EXPECT_TRUE(ConfirmNewestFilePanelForTesting({"/tmp/ok.pbk"})); // still open
}

TEST_F(FilePanels, RelativeChoicesBecomeAbsolute) {
    (new BFilePanel(B_OPEN_PANEL))->Show();
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({"relative.pbk"}));
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    // The expected path is built from the working directory at run time, so the test passes
    // wherever it is started.
    EXPECT_EQ(
        RefsOf(app->received[0]),
        std::vector<std::string>{QDir::current().absoluteFilePath("relative.pbk").toStdString()});
}

TEST_F(FilePanels, ThePanelKeepsItsOwnCopyOfTheMessage) {
    BMessage load('load');
    load.AddInt32("mine", 7);
    auto* panel = new BFilePanel(B_OPEN_PANEL, nullptr, nullptr, 0, true, &load);
    // Changed after construction but before Show, so the copy must be made in the constructor; one
    // made on showing would carry the new code and lack the field.
    load.what = 'gone';
    load.MakeEmpty();
    panel->Show();
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({"/tmp/a.pbk"}));
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    EXPECT_EQ(app->received[0].what, uint32('load'));
    int32 mine = 0;
    EXPECT_EQ(app->received[0].FindInt32("mine", &mine), B_OK);
    EXPECT_EQ(mine, 7);
}

TEST_F(FilePanels, AGivenTargetReceivesTheReply) {
    // Keeps just the codes of what arrives, enough to tell which object got the reply.
    struct Target : BWindow {
        Target() : BWindow(BRect(0, 0, 10, 10), "t", B_TITLED_WINDOW, 0) {}
        void MessageReceived(BMessage* m) override { codes.push_back(m->what); }
        std::vector<uint32> codes;
    };
    auto* window = new Target;
    BMessage impo('impo');
    (new BFilePanel(B_OPEN_PANEL, window, nullptr, 0, true, &impo))->Show();
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({"/tmp/a.pbk"}));
    ProcessEvents();
    EXPECT_EQ(window->codes, std::vector<uint32>{'impo'});
    // The reply goes to the given target alone and is not repeated to the application.
    EXPECT_TRUE(app->received.empty());
    // TearDown knows nothing of this window, so the test closes it itself.
    window->Quit();
}

} // namespace

// The desktop's dialog answers with file: URIs; the panel sends the bytes they name.
TEST(PortalUris, FileUrisGiveTheBytesOfThePath) {
    // Escapes are decoded to bytes without regard to encoding: %E9 gives the single byte e9, while
    // %C3%A9 gives the two bytes c3 a9. The host name localhost counts as this machine, just like
    // no host.
    const struct {
        const char* uri;
        std::string path;
    } cases[] = {
        {"file:///home/ana/Book.pbk", "/home/ana/Book.pbk"},
        {"file:///home/ana/caf%E9.pbk", "/home/ana/caf\xe9.pbk"},    // Latin-1, not UTF-8
        {"file:///home/ana/caf%C3%A9%20book.pbk", "/home/ana/caf\xc3\xa9 book.pbk"},
        {"file://localhost/tmp/x.pbk", "/tmp/x.pbk"},
        {"file://otherhost/tmp/x.pbk", ""},  // another machine's file
        {"https://example.org/x.pbk", ""},
        {"file:///tmp/a%2", ""},             // a cut escape
        {"file:///tmp/a%00b", ""},           // no NUL inside a path
        {"file:///tmp/a?b", ""},
    };
    // The URI is printed on a mismatch, since the cases share one assertion.
    for (const auto& c : cases)
        EXPECT_EQ(portal::PathOfFileUri(c.uri), c.path) << c.uri;
}

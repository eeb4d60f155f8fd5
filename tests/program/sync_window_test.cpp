// Sync from the window: File > Sync ... sets the account up and syncs, File > Sync Now syncs
// again, and what cannot be done is said, all against a real Radicale.
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "RadicaleServer.h"
#include "SyncController.h"
#include "SyncWindow.h"

#include <Message.h>
#include <TextControl.h>

#include "EventLoop.h"
#include "commands.h"
#include "data.h"

#include <cstdlib>
#include <filesystem>
#include <utime.h>

namespace {

class SyncInTheWindow : public RunningProgram {
protected:
    RadicaleServer server;
    std::string book;

    void SetUp() override {
        RunningProgram::SetUp();
        server.MakeBook();
        ASSERT_EQ(server.PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"})), 201);
        book = TempFolder() + "/book.pbk";
        FillStore({{"Cecilia Dahl", "070 111", 'h', ""}});
        database->path = book;
        ASSERT_TRUE(database->Save());
    }

    SyncWindow* Window() { return Main()->Sync()->Window(); }
    void Type(const char* field, const std::string& text) {
        auto* control = dynamic_cast<BTextControl*>(Window()->FindView(field));
        ASSERT_NE(control, nullptr) << field;
        control->SetText(text.c_str());
    }
    // Presses the window's Sync Now and waits for the outcome.
    std::string SyncFromWindow() {
        BMessage press(MSG_SYNC_START);
        Window()->PostMessage(&press);
        return WaitForOutcome();
    }
    std::string WaitForOutcome() {
        ProcessEvents();
        EXPECT_TRUE(WaitUntil([&] { return !Main()->Sync()->Running(); }, 30000));
        ProcessEvents();
        return Window() ? Window()->StatusText() : "";
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int32 i = 0; i < database->count; i++)
            names.push_back(database->people[i]->name);
        return names;
    }
};

} // namespace

TEST_F(SyncInTheWindow, SetsUpThenSyncsAndSyncsAgainWithCtrlR) {
    Send(MSG_SYNC_WINDOW);
    ASSERT_NE(Window(), nullptr);
    Type("Server", server.Root());
    Type("User", RadicaleServer::kUser);
    Type("PasswordCommand", "echo 'correct horse'");
    std::string outcome = SyncFromWindow();
    EXPECT_EQ(outcome, "Sync done: 1 received, 1 sent, 0 deleted here, 0 deleted on the server.");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bo Ek", "Cecilia Dahl"}));
    EXPECT_TRUE(Saved);
    EXPECT_EQ(ReadFile(book), "Bo Ek\n555 0100\nw\n\n\nCecilia Dahl\n070 111\nh\n\n\n");
    EXPECT_TRUE(std::filesystem::exists(book + ".sync"));
    EXPECT_EQ(server.Cards().size(), 2u);

    // Changed on the server; Ctrl+R (File > Sync Now) brings it over.
    ASSERT_EQ(server.PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0199"})), 201);
    Send(MSG_SYNC_NOW);
    EXPECT_EQ(WaitForOutcome(),
              "Sync done: 1 received, 0 sent, 0 deleted here, 0 deleted on the server.");
    EXPECT_STREQ(database->people[0]->tel, "555 0199");
    EXPECT_TRUE(alerts.empty()) << alerts.front().text;
}

TEST_F(SyncInTheWindow, WhatCannotBeDoneIsSaidAndChangesNothing) {
    // A typed password goes to the keyring; there is none here.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + TempFolder() + "/no-bus").c_str(), 1);
    Send(MSG_SYNC_WINDOW);
    Type("Server", server.Root());
    Type("User", RadicaleServer::kUser);
    Type("Password", RadicaleServer::kPassword);
    std::string outcome = SyncFromWindow();
    EXPECT_NE(outcome.find("no keyring could be reached"), std::string::npos) << outcome;
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, outcome);
    EXPECT_FALSE(std::filesystem::exists(book + ".sync"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cecilia Dahl"}));

    // A wrong password, through a command.
    Type("Password", "");
    Type("PasswordCommand", "echo wrong");
    outcome = SyncFromWindow();
    EXPECT_NE(outcome.find("refused the user name or password"), std::string::npos) << outcome;
    EXPECT_EQ(outcome.find(RadicaleServer::kPassword), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cecilia Dahl"}));
    EXPECT_EQ(server.Cards().size(), 1u);
}

TEST_F(SyncInTheWindow, ABookWithoutAFileCannotBeSynced) {
    database->path.clear();
    Send(MSG_SYNC_NOW);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].text.find("Save the phone book to a file first"), std::string::npos);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(SyncInTheWindow, SyncsEveryNMinutesOnceTheTimeIsUp) {
    Send(MSG_SYNC_WINDOW);
    Type("Server", server.BookUrl());
    Type("User", RadicaleServer::kUser);
    Type("PasswordCommand", "echo 'correct horse'");
    Type("Interval", "5");
    ASSERT_NE(SyncFromWindow().find("Sync done"), std::string::npos);
    Window()->PostMessage(MSG_CANCEL);
    ProcessEvents();
    ASSERT_EQ(Window(), nullptr);
    ASSERT_EQ(server.PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0199"})), 201);

    // The minute's tick right after a sync: not yet.
    Send(MSG_SYNC_TICK);
    EXPECT_FALSE(Main()->Sync()->Running());
    EXPECT_STREQ(database->people[0]->tel, "555 0100");

    // Six minutes after the last sync (its state written then): the tick syncs, quietly.
    std::string state = book + ".sync";
    time_t then = time(nullptr) - 6 * 60;
    utimbuf times{then, then};
    ASSERT_EQ(utime(state.c_str(), &times), 0);
    Send(MSG_SYNC_TICK);
    EXPECT_TRUE(Main()->Sync()->Running());
    WaitForOutcome();
    EXPECT_STREQ(database->people[0]->tel, "555 0199");
    EXPECT_TRUE(alerts.empty()) << alerts.front().text;
    EXPECT_TRUE(Saved);
}

TEST_F(SyncInTheWindow, ASelfSignedCertificateIsAcceptedOnceWhenThePersonSaysSo) {
    RadicaleServer tls(true);
    tls.MakeBook();
    ASSERT_EQ(tls.PutCard("zoe", Card("zoe", {"FN:Zoe Quist", "TEL:555 0142"})), 201);
    Send(MSG_SYNC_WINDOW);
    Type("Server", tls.Root());
    Type("User", RadicaleServer::kUser);
    Type("PasswordCommand", "echo 'correct horse'");
    answers.push_back(0); // Cancel: refused, nothing kept
    std::string outcome = SyncFromWindow();
    ASSERT_GE(alerts.size(), 1u);
    EXPECT_NE(alerts[0].text.find(tls.Fingerprint()), std::string::npos) << alerts[0].text;
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Cancel", "Accept"}));
    EXPECT_NE(outcome.find("not trusted"), std::string::npos) << outcome;
    EXPECT_FALSE(std::filesystem::exists(book + ".sync"));

    alerts.clear();
    answers.push_back(1); // Accept
    outcome = SyncFromWindow();
    ProcessEvents();
    WaitForOutcome();
    EXPECT_EQ(
        Window()->StatusText(),
        std::string("Sync done: 1 received, 1 sent, 0 deleted here, 0 deleted on the server."));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cecilia Dahl", "Zoe Quist"}));
    EXPECT_NE(ReadFile(book + ".sync").find("certificate " + tls.Fingerprint()), std::string::npos);
}

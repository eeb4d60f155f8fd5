// Sync from the window: File > Sync ... sets the account up and syncs, File > Sync Now syncs
// again, and what cannot be done is said, all against a real Radicale.
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "RadicaleServer.h"
#include "SyncController.h"
#include "SyncService.h"
#include "SyncWindow.h"
#include "VCardCodec.h"

#include <Message.h>
#include <RadioButton.h>
#include <StatusBar.h>
#include <TextControl.h>

#include <QProgressBar>
#include <QTest>
#include <QWidget>

#include "EventLoop.h"
#include "commands.h"
#include "data.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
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
    // The contacts of the store, sorted, as "name/tel/location/note".
    std::vector<std::string> StoreKeys() {
        std::vector<std::string> keys;
        for (int32 i = 0; i < database->count; i++) {
            const auto* p = database->people[i];
            keys.push_back(std::string(p->name) + "/" + p->tel + "/" + std::string(1, p->location) +
                           "/" + p->note);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The same for the server's cards, as the book would store them.
    std::vector<std::string> ServerKeys() {
        VCardCodec codec;
        std::vector<std::string> keys;
        for (const auto& [uid, card] : server.Cards()) {
            auto c = codec.Read(card);
            if (!c) continue;
            SyncContact s = codec.Stored(*c);
            keys.push_back(s.name + "/" + s.tel + "/" + std::string(1, s.location) + "/" + s.note);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    void ExpectTheFileHoldsTheStore() {
        Data file;
        ASSERT_TRUE(file.Load(book.c_str()));
        std::vector<std::string> keys;
        for (int32 i = 0; i < file.count; i++) {
            const auto* p = file.people[i];
            keys.push_back(std::string(p->name) + "/" + p->tel + "/" + std::string(1, p->location) +
                           "/" + p->note);
        }
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, StoreKeys());
    }
};

// The account set up for the book, whose password command waits at a named pipe: the sync
// thread cannot go past reading its password until the test writes it there, so the test
// decides what happens before the sync's outcome comes back.
class HeldSync : public SyncInTheWindow {
public:
    // The changes a person makes meanwhile, through the program's own windows and commands.
    void Select(const char* name) {
        for (int32 i = 0; i < database->count; i++)
            if (std::string(database->people[i]->name) == name) ClickRow(i);
        ProcessEvents();
    }
    void AddThroughTheWindow(const char* name, const char* tel) {
        Send(MSG_ADD);
        BWindow* add = OtherWindows().back();
        dynamic_cast<BTextControl*>(add->FindView("Name"))->SetText(name);
        dynamic_cast<BTextControl*>(add->FindView("Telephone"))->SetText(tel);
        Click(add->FindView("Add"));
        ProcessEvents();
    }
    void EditThroughTheWindow(const char* name, const char* tel) {
        Select(name);
        Send(MSG_EDIT);
        BWindow* edit = OtherWindows().back();
        dynamic_cast<BTextControl*>(edit->FindView("Telephone"))->SetText(tel);
        Click(edit->FindView("Edit"));
        ProcessEvents();
    }
    void DeleteThroughTheMenu(const char* name) {
        Select(name);
        Send(MSG_DELETE);
    }

protected:
    std::string gate;

    void SetUp() override {
        SyncInTheWindow::SetUp();
        SyncSetup setup;
        setup.book = book;
        setup.server = server.Root();
        setup.user = RadicaleServer::kUser;
        setup.passwordCommand = "echo 'correct horse'";
        SyncResult r = SetUpSync(setup);
        ASSERT_TRUE(r.ok) << r.message;
        gate = TempFolder() + "/gate";
        ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
        SyncAccount account;
        std::string error;
        ASSERT_TRUE(SyncAccounts::Find(book, account, &error)) << error;
        account.passwordCommand = "cat '" + gate + "'";
        ASSERT_TRUE(SyncAccounts::Keep(book, account, &error)) << error;
    }
    // Lets the held sync go on: the open waits until the password command reads the pipe.
    void Release() {
        int fd = open(gate.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const char password[] = "correct horse\n";
        ASSERT_EQ(write(fd, password, sizeof password - 1), ssize_t(sizeof password - 1));
        close(fd);
    }
};

struct ChangeWhileSynced {
    const char* name;
    std::function<void(HeldSync&)> change;
    // The store once the held sync came back (the change on top of what the sync brought),
    // and the server too after syncing again.
    std::vector<std::string> kept;
};

class ChangedWhileSynced : public HeldSync,
                           public ::testing::WithParamInterface<ChangeWhileSynced> {
public:
    static void Add(HeldSync& t) { t.AddThroughTheWindow("Dag Berg", "070 222"); }
    static void Delete(HeldSync& t) { t.DeleteThroughTheMenu("Cecilia Dahl"); }
    static void Edit(HeldSync& t) { t.EditThroughTheWindow("Cecilia Dahl", "070 999"); }
};

} // namespace

// The sync works on a copy of the store; a change made before its outcome comes back is kept
// on top of what the sync brought, the person is told, and the next sync brings it over.
TEST_P(ChangedWhileSynced, KeepsTheChangeAndTheNextSyncBringsItOver) {
    const ChangeWhileSynced& c = GetParam();
    Send(MSG_SYNC_NOW);
    ASSERT_TRUE(Main()->Sync()->Running());
    c.change(*this);
    ASSERT_TRUE(Main()->Sync()->Running()) << "the sync waits for its password";
    Release();
    WaitForOutcome();

    const std::string told =
        "The phone book changed while it was synced; sync again to bring the change over.";
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, told);
    EXPECT_EQ(Window()->StatusText(), told);
    EXPECT_EQ(StoreKeys(), c.kept);
    EXPECT_TRUE(Saved);
    ExpectTheFileHoldsTheStore();

    // Syncing again brings the change over; the book's file, the store and the server agree.
    alerts.clear();
    Send(MSG_SYNC_NOW);
    Release();
    std::string outcome = WaitForOutcome();
    EXPECT_NE(outcome.find("Sync done"), std::string::npos) << outcome;
    EXPECT_TRUE(alerts.empty()) << alerts.front().text;
    EXPECT_EQ(StoreKeys(), c.kept);
    EXPECT_EQ(ServerKeys(), c.kept);
    EXPECT_TRUE(Saved);
    ExpectTheFileHoldsTheStore();

    // And one more finds nothing left to do.
    Send(MSG_SYNC_NOW);
    Release();
    EXPECT_EQ(WaitForOutcome(),
              "Sync done: 0 received, 0 sent, 0 deleted here, 0 deleted on the server.");
    EXPECT_EQ(StoreKeys(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedWhileSynced,
    ::testing::Values(
        ChangeWhileSynced{"Add",
                          ChangedWhileSynced::Add,
                          {"Bo Ek/555 0100/w/", "Cecilia Dahl/070 111/h/", "Dag Berg/070 222/h/"}},
        ChangeWhileSynced{"Delete", ChangedWhileSynced::Delete, {"Bo Ek/555 0100/w/"}},
        ChangeWhileSynced{
            "Edit", ChangedWhileSynced::Edit, {"Bo Ek/555 0100/w/", "Cecilia Dahl/070 999/h/"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a person sees in the Sync window's bar: busy while the sync starts, the count of the
// changes sent moving on, and the bar full with the outcome at the end.
TEST_F(HeldSync, TheBarShowsTheSyncGoingOnAndFullWhenDone) {
    FillStore({{"Dag Berg", "070 222", 'h', ""},
               {"Eva Falk", "070 333", 'w', ""},
               {"Gus Holm", "070 444", 'h', ""}});
    Send(MSG_SYNC_NOW);
    auto* bar = dynamic_cast<BStatusBar*>(Window()->FindView("Status"));
    ASSERT_NE(bar, nullptr);
    auto* shown = bar->Widget()->findChild<QProgressBar*>();
    ASSERT_NE(shown, nullptr);
    ProcessEvents();
    // Held before its first request: "Starting", and a bar that says work goes on.
    EXPECT_STREQ(bar->Text(), "Starting");
    EXPECT_EQ(shown->minimum(), 0);
    EXPECT_EQ(shown->maximum(), 0);

    std::vector<std::pair<int, int>> seen; // (value, maximum) each time the bar moved
    QObject::connect(shown, &QProgressBar::valueChanged, [&](int value) {
        seen.push_back({value, shown->maximum()});
    });
    Release();
    EXPECT_EQ(WaitForOutcome(),
              "Sync done: 1 received, 4 sent, 0 deleted here, 0 deleted on the server.");
    // One card fetched and four sent, each counted as it goes; then the bar is full.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                        {0, 1}, {1, 4}, {2, 4}, {3, 4}, {0, 100}, {100, 100}}));
    EXPECT_EQ(shown->value(), 100);
    EXPECT_EQ(shown->maximum(), 100);
    EXPECT_EQ(bar->CurrentValue(), 100);
    EXPECT_EQ(bar->MaxValue(), 100);
}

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
    // Nothing was done, and the bar does not say otherwise.
    auto* bar = dynamic_cast<BStatusBar*>(Window()->FindView("Status"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CurrentValue(), 0);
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
    EXPECT_NE(ReadFile(SyncAccounts::FilePath()).find("certificate " + tls.Fingerprint()),
              std::string::npos);
    EXPECT_EQ(ReadFile(book + ".sync").find(tls.Fingerprint()), std::string::npos);

    // Set up with another server, the book starts with no certificate accepted.
    Type("Server", server.Root());
    EXPECT_NE(SyncFromWindow().find("Sync done"), std::string::npos);
    EXPECT_EQ(ReadFile(SyncAccounts::FilePath()).find("certificate"), std::string::npos);
}

TEST_F(SyncInTheWindow, APlantedStateFileRunsNothingOnTheTickAndIsKeptOnlyWhenAgreed) {
    // A state file of an earlier version beside the book, as an archive or a shared folder may
    // bring one: its command would run on the tick, once its interval is past.
    std::string pwned = TempFolder() + "/PWNED", state = book + ".sync";
    std::ofstream(state) << "vindara-sync 1\nserver " << server.Root()
                         << "\nuser alice\npassword-command touch '" << pwned
                         << "'; echo 'correct horse'\ninterval 1\naddressbook " << server.BookUrl()
                         << "\n";
    utimbuf old{0, 0};
    ASSERT_EQ(utime(state.c_str(), &old), 0);
    Send(MSG_SYNC_TICK);
    ProcessEvents();
    EXPECT_FALSE(Main()->Sync()->Running());
    WaitForOutcome();
    EXPECT_FALSE(std::filesystem::exists(pwned));
    EXPECT_TRUE(alerts.empty()) << "the tick asks nothing";

    // The Sync window asks first, showing what the account would run; Cancel keeps nothing.
    answers.push_back(0);
    Send(MSG_SYNC_WINDOW);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].text.find("Password command: touch '" + pwned + "'"), std::string::npos)
        << alerts[0].text;
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Cancel", "Keep"}));
    ASSERT_NE(Window(), nullptr);
    auto* command = dynamic_cast<BTextControl*>(Window()->FindView("PasswordCommand"));
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->Text(), "") << "nothing of it is offered";
    EXPECT_FALSE(std::filesystem::exists(pwned));
    SyncAccount none;
    EXPECT_FALSE(SyncAccounts::Find(book, none));

    // Keep: the account is the user's now, and syncs.
    Window()->PostMessage(MSG_CANCEL);
    ProcessEvents();
    answers.push_back(1);
    Send(MSG_SYNC_NOW);
    WaitForOutcome();
    EXPECT_TRUE(std::filesystem::exists(pwned)) << "the person agreed to run it";
    EXPECT_TRUE(SyncAccounts::Find(book, none));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bo Ek", "Cecilia Dahl"}));
}

TEST_F(SyncInTheWindow, TheServersAddressBooksAreListedAndTheOneChosenIsSynced) {
    server.MakeBook("b2");
    ASSERT_EQ(server.PutCard("ann", Card("ann", {"FN:Ann Ny", "TEL:1"}), "b2"), 201);
    Send(MSG_SYNC_WINDOW);
    ASSERT_NE(Window(), nullptr);
    Type("Server", server.Root());
    Type("User", RadicaleServer::kUser);
    Type("PasswordCommand", "echo 'correct horse'");
    EXPECT_EQ(SyncFromWindow(),
              "The server offers several address books: choose one, then Sync Now.");
    EXPECT_TRUE(alerts.empty()) << alerts.front().text;
    EXPECT_FALSE(std::filesystem::exists(book + ".sync"));
    BView* list = Window()->FindView("AddressBooks");
    ASSERT_NE(list, nullptr);
    std::vector<std::string> labels;
    BRadioButton* b2 = nullptr;
    for (int32 i = 0; i < list->CountChildren(); i++) {
        auto* radio = dynamic_cast<BRadioButton*>(list->ChildAt(i));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->Value(), B_CONTROL_OFF) << radio->Label();
        labels.push_back(radio->Label());
        if (labels.back() == "b2") b2 = radio;
    }
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"b2", "book"}));
    ASSERT_NE(b2, nullptr);
    // On its round mark, where a person aims.
    QTest::mouseClick(b2->Widget(), Qt::LeftButton, {}, QPoint(8, b2->Widget()->height() / 2));
    ProcessEvents();
    ASSERT_EQ(b2->Value(), B_CONTROL_ON);
    EXPECT_EQ(SyncFromWindow(),
              "Sync done: 1 received, 1 sent, 0 deleted here, 0 deleted on the server.");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann Ny", "Cecilia Dahl"}));
    SyncAccount account;
    ASSERT_TRUE(SyncAccounts::Find(book, account));
    EXPECT_EQ(account.addressBook, server.BookUrl("b2"));
    // Listed anew by the set-up, the one taken switched on.
    for (int32 i = 0; i < list->CountChildren(); i++) {
        auto* radio = dynamic_cast<BRadioButton*>(list->ChildAt(i));
        EXPECT_EQ(radio->Value(),
                  std::string(radio->Label()) == "b2" ? B_CONTROL_ON : B_CONTROL_OFF)
            << radio->Label();
    }
    EXPECT_EQ(server.Cards("b2").size(), 2u);
    EXPECT_EQ(server.Cards().size(), 1u) << "the other address book is left alone";
}

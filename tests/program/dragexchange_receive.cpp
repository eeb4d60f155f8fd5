// Contacts dropped on the main window as 'DAdd': from another running copy they are added
// unless the store has them; from this copy they are ignored; malformed messages give what
// they hold complete and nothing else.
#include "people_files.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>

#include <AppDefs.h>
#include <Looper.h>
#include <Message.h>
#include <TextControl.h>
#include <View.h>

#include "AddWindow.h"
#include "DialNumberWindow.h"
#include "DragAndDrop.h"
#include "EditWindow.h"
#include "EventLoop.h"
#include "MainWindow.h"
#include "SyncController.h"
#include "SyncWindow.h"
#include "commands.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <TestingHooks.h>

namespace {

struct Dragged {
    std::string name, note, tel, location;
};

BMessage ContactsMessage(const std::vector<Dragged>& contacts) {
    BMessage message(MSG_DRAG_ADD);
    for (const Dragged& c : contacts) {
        message.AddString("Name", c.name.c_str());
        message.AddString("Note", c.note.c_str());
        message.AddString("Tel", c.tel.c_str());
        message.AddString("Location", c.location.c_str());
    }
    return message;
}

class DropIn : public RunningProgram {
protected:
    // What the platform posts for a drop on the main window.
    void DropMessage(BMessage message, bool remote) {
        message.SetDropInfo(BPoint(200, 200), BPoint(15, 15), remote);
        Send(message);
    }

    // A real drop of drag data on the main window's list, sent by the process `pid`.
    bool DropData(const BMessage& message, int64 pid) {
        std::unique_ptr<QMimeData> data(dragdrop::EncodeMessage(message, BPoint(15, 15), pid));
        QWidget* window = Main()->Widget();
        QPoint where = List()->Widget()->mapTo(window, QPoint(50, 50));
        QDragEnterEvent enter(where, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QDropEvent drop(QPointF(where), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        ProcessEvents();
        return enter.isAccepted() && drop.isAccepted();
    }
};

TEST_F(DropIn, ZedAndAbeOnMoeSelectTheIndexWhereZedLanded) {
    FillStore({{"Moe", "2", 'h', ""}});
    DropMessage(ContactsMessage({{"Zed", "", "26", "w"}, {"Abe", "a note", "1", "h"}}), true);
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{
                  {"Abe", "1", 'h', "a note"}, {"Moe", "2", 'h', ""}, {"Zed", "26", 'w', ""}}));
    ExpectRowsShowStore(List());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1}); // Moe's row
    EXPECT_FALSE(Saved);
}

TEST_F(DropIn, FromThisCopyNothingChangesNotEvenSaved) {
    FillStore({{"Moe", "2", 'h', ""}});
    List()->Select(0, false);
    DropMessage(ContactsMessage({{"Zed", "", "26", "w"}}), false);
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Moe"});
    EXPECT_TRUE(Saved);
    // A 'DAdd' that was posted, not dropped, is no drop from another copy either.
    Send(ContactsMessage({{"Zed", "", "26", "w"}}));
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Moe"});
    EXPECT_TRUE(Saved);
}

TEST_F(DropIn, DuplicatesAddNothingPostNothingAndLeaveTheBookSaved) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}, {"Zed", "26", 'w', ""}});
    List()->Select(2, false);
    // Same names and numbers; other locations and notes do not make them new.
    DropMessage(ContactsMessage({{"Moe", "other", "2", "w"}, {"Abe", "", "1", "h"}}), true);
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Abe", "Moe", "Zed"}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{2}); // no 'refr', no 'indx'
    EXPECT_TRUE(Saved) << "nothing was added, so nothing is unsaved";
    EXPECT_FALSE(Main()->IsModified());
}

// The store keeps a line break in a name or number as a space and an empty one as a space, so a
// second drop of such a contact is a duplicate of what the first one stored.
TEST_F(DropIn, DuplicatesAreFoundAsTheStoreKeepsThem) {
    const std::vector<Dragged> odd = {{"Ann\nLee", "", "555\r\n1", "h"}, {"", "", "", "w"}};
    DropMessage(ContactsMessage(odd), true);
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{{" ", " ", 'w', ""}, {"Ann Lee", "555  1", 'h', ""}}));
    DropMessage(ContactsMessage(odd), true);
    EXPECT_EQ(database->count, 2);
}

TEST_F(DropIn, NewAndDuplicateMixedSelectTheFirstNew) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}});
    DropMessage(ContactsMessage({{"Abe", "", "1", "h"}, {"Kim", "", "3", "w"}}), true);
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Abe", "Kim", "Moe"}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
}

TEST_F(DropIn, RealDropFromAnotherProcessAddsFromThisOneIsIgnored) {
    FillStore({{"Moe", "2", 'h', ""}});
    BMessage contacts = ContactsMessage({{"Ann", "n", "5", "w"}});
    EXPECT_TRUE(DropData(contacts, int64(getpid())));
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Moe"});
    EXPECT_TRUE(Saved);
    EXPECT_TRUE(DropData(contacts, int64(getpid()) + 1));
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{{"Ann", "5", 'w', "n"}, {"Moe", "2", 'h', ""}}));
    ExpectRowsShowStore(List());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
    EXPECT_FALSE(Saved);
}

// The whole road: a drag out of this list, its data dropped as if from another copy.
TEST_F(DropIn, WhatTheListDragsTheOtherCopyAdds) {
    FillStore({{"Abe", "1", 'h', ""}, {"Bea", "2", 'w', "desk"}, {"Cat", "3", 'h', ""}});
    std::vector<DragRecord> drags;
    SetDragRecorderForTesting([&](const DragRecord& r) { drags.push_back(r); });
    List()->Select(1, false);
    List()->Select(2, true);
    List()->InitiateDrag(BPoint(30, 40), 1, true);
    SetDragRecorderForTesting({});
    ASSERT_EQ(drags.size(), 1u);
    database->New();
    Send(MSG_REFRESH);
    EXPECT_TRUE(DropData(drags[0].message, int64(getpid()) + 1));
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{{"Bea", "2", 'w', "desk"}, {"Cat", "3", 'h', ""}}));
}

// A drop is data from whoever dropped it: a command in it, from this or another process, is
// not carried out, and the window stays open.
TEST_F(DropIn, DroppedCommandsAreNotCarriedOut) {
    FillStore({{"Abe", "1", 'h', ""}, {"Moe", "2", 'h', ""}});
    for (uint32 command : {uint32(B_QUIT_REQUESTED), uint32(MSG_DELETE), uint32(MSG_NEW),
                           uint32(MSG_EDIT), uint32(MSG_DIAL), uint32(MSG_ABOUT)})
        for (bool remote : {true, false}) {
            SCOPED_TRACE(std::to_string(command) + (remote ? " remote" : " local"));
            List()->Select(1, false);
            DropMessage(BMessage(command), remote);
            EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Abe", "Moe"}));
            EXPECT_TRUE(OtherWindows().empty());
            EXPECT_TRUE(alerts.empty());
            ASSERT_EQ(std::count(BLooper::Loopers().begin(), BLooper::Loopers().end(), Main()), 1);
        }
    // Posted, not dropped, the same command is carried out.
    Send(MSG_DELETE);
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Abe"});
}

// The other windows take no drops at all: a dropped copy of the command of their own button
// (add, change, dial, sync) is not carried out, and the window stays open.
TEST_F(DropIn, TheFormsCarryOutNoDroppedCommand) {
    const struct {
        const char* what;
        uint32 opens, command;
        std::function<BWindow*()> window;
    } forms[] = {
        {"Add", MSG_ADD, MSG_ADD, [this] { return Newest<AddWindow>(); }},
        {"Edit", MSG_EDIT, MSG_EDIT, [this] { return Newest<EditWindow>(); }},
        {"Dial Number", MSG_ASK_NUMBER, 'dtyp', [this] { return Newest<DialNumberWindow>(); }},
        {"Sync", MSG_SYNC_WINDOW, MSG_SYNC_START, [this] { return Newest<SyncWindow>(); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        database->New();
        FillStore({{"Abe", "1", 'h', ""}});
        database->path = TempFolder() + "/book.pbk"; // a book with a file can be synced
        List()->Select(0, false);
        Send(form.opens);
        BWindow* window = form.window();
        ASSERT_NE(window, nullptr);
        if (auto* name = dynamic_cast<BTextControl*>(window->FindView("Name")))
            name->SetText("Zed"); // complete, so that a carried-out Add or Edit would store it
        for (const char* field : {"Telephone", "Number"})
            if (auto* tel = dynamic_cast<BTextControl*>(window->FindView(field)))
                tel->SetText("123");
        if (auto* server = dynamic_cast<BTextControl*>(window->FindView("Server")))
            server->SetText("http://127.0.0.1:9/");
        BMessage command(form.command);
        command.SetDropInfo(BPoint(3, 3), BPoint(0, 0), true); // on the window's background
        window->PostMessage(&command);
        ProcessEvents();
        bool open = form.window() == window;
        EXPECT_TRUE(open);
        EXPECT_EQ(StoreNames(), std::vector<std::string>{"Abe"});
        EXPECT_FALSE(Main()->Sync()->Running());
        EXPECT_TRUE(alerts.empty());
        if (open) window->PostMessage(B_QUIT_REQUESTED);
        ProcessEvents();
    }
}

// ---- Malformed messages ----

struct MalformedCase {
    const char* title;
    std::function<BMessage()> build;
    std::vector<Contact> added;
};

BMessage withFields(std::vector<std::pair<const char*, std::vector<const char*>>> fields) {
    BMessage message(MSG_DRAG_ADD);
    for (auto& [field, values] : fields)
        for (const char* value : values)
            message.AddString(field, value);
    return message;
}

class MalformedDrop : public DropIn, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedDrop, TakesTheCompleteContactsAndSkipsTheRest) {
    FillStore({{"Moe", "2", 'h', ""}});
    DropMessage(GetParam().build(), true);
    std::vector<Contact> expected = GetParam().added;
    expected.push_back({"Moe", "2", 'h', ""});
    std::sort(expected.begin(), expected.end(),
              [](const Contact& a, const Contact& b) { return a.name < b.name; });
    EXPECT_EQ(StoreContacts(), expected);
    ExpectRowsShowStore(List());
    EXPECT_EQ(Saved, GetParam().added.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MalformedDrop,
    ::testing::Values(
        MalformedCase{"Empty", [] { return BMessage(MSG_DRAG_ADD); }, {}},
        MalformedCase{"FewerNumbersThanNames",
                      [] {
                          return withFields({{"Name", {"Ann", "Bob"}},
                                             {"Note", {"", ""}},
                                             {"Tel", {"1"}},
                                             {"Location", {"h", "w"}}});
                      },
                      {{"Ann", "1", 'h', ""}}},
        MalformedCase{"FewerNotesAndLocations",
                      [] {
                          return withFields({{"Name", {"Ann", "Bob", "Cy"}},
                                             {"Note", {"a", "b"}},
                                             {"Tel", {"1", "2", "3"}},
                                             {"Location", {"w"}}});
                      },
                      {{"Ann", "1", 'w', "a"}}},
        MalformedCase{
            "NoNoteField",
            [] {
                return withFields({{"Name", {"Ann"}}, {"Tel", {"1"}}, {"Location", {"h"}}});
            },
            {}},
        MalformedCase{
            "EmptyLocationIsHome",
            [] {
                return withFields(
                    {{"Name", {"Ann"}}, {"Note", {""}}, {"Tel", {"1"}}, {"Location", {""}}});
            },
            {{"Ann", "1", 'h', ""}}},
        MalformedCase{"LongerLocationGivesItsFirstLetterAnyLetterKept",
                      [] {
                          return withFields({{"Name", {"Ann", "Bob", "Cy", "Di"}},
                                             {"Note", {"", "", "", ""}},
                                             {"Tel", {"1", "2", "3", "4"}},
                                             {"Location", {"hw", "x", "w", "work"}}});
                      },
                      {{"Ann", "1", 'h', ""},
                       {"Bob", "2", 'x', ""},
                       {"Cy", "3", 'w', ""},
                       {"Di", "4", 'w', ""}}},
        MalformedCase{
            "LocationNotAString",
            [] {
                BMessage m = withFields({{"Name", {"Ann"}}, {"Note", {""}}, {"Tel", {"1"}}});
                m.AddInt32("Location", 'h');
                return m;
            },
            {}},
        MalformedCase{
            "NameNotAString",
            [] {
                BMessage m = withFields({{"Note", {""}}, {"Tel", {"1"}}, {"Location", {"h"}}});
                m.AddInt32("Name", 7);
                return m;
            },
            {}},
        MalformedCase{
            "NumberAsRawBytes",
            [] {
                BMessage m = withFields({{"Name", {"Ann"}}, {"Note", {""}}, {"Location", {"h"}}});
                m.AddData("Tel", 'RAWT', "555", 3);
                return m;
            },
            {}},
        MalformedCase{
            "ExtraFieldsAreIgnored",
            [] {
                BMessage m = withFields(
                    {{"Name", {"Ann"}}, {"Note", {""}}, {"Tel", {"1"}}, {"Location", {"w"}}});
                m.AddString("Email", "a@b.example");
                m.AddInt32("Tel2", 5);
                return m;
            },
            {{"Ann", "1", 'w', ""}}}),
    [](const auto& info) { return std::string(info.param.title); });

} // namespace

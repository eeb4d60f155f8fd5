// Unsaved work is never thrown away by accident: loading over it asks first, Enter keeps it,
// Ctrl+Z takes changes back (and Ctrl+Shift+Z does them again), and the selected row is in
// sight after the rows are rebuilt, so Delete never removes a contact the person cannot see.
#include "ProgramFixture.h"

#include "data.h"

#include <filesystem>

#include <AppDefs.h>
#include <Application.h>
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <Node.h>
#include <NodeInfo.h>
#include <TextControl.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "AddWindow.h"
#include "EditWindow.h"
#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "people_files.h"
#include "vindara.h"

namespace {

const char* kQuestion = "You didn't saved anything !!\nAre you sure you want to continue ?";
constexpr int32 kCancelAnswer = 0, kSaveAnswer = 1, kDontSaveAnswer = 2;

struct Door {
    const char* what;
    uint32 code;
    bool toMainWindow;
};

const Door kDoors[] = {
    {"Load", MSG_LOAD, false},
    {"document", B_REFS_RECEIVED, false},
    {"drop", B_SIMPLE_DATA, true},
};

class UnsavedWork : public RunningProgram {
protected:
    std::string Book(const std::string& name, const std::string& text) {
        std::string path = HomePath(name);
        WriteFile(path, text);
        BNode node(path.c_str());
        BNodeInfo(&node).SetType("text/Vindara");
        return path;
    }
    void Bring(const Door& door, const std::string& path) {
        BMessage message(door.code);
        entry_ref ref(path.c_str());
        message.AddRef("refs", &ref);
        if (door.toMainWindow) {
            message.SetDropInfo(BPoint(10, 10), BPoint(0, 0), true);
            Send(message);
        } else if (door.code != B_REFS_RECEIVED) { // a panel's answer
            Send(message);
        } else {
            app->PostMessage(&message);
            ProcessEvents();
        }
    }
    // The unsaved book: "Mine" added to the file's "Old".
    void StartUnsaved(const std::string& file) {
        database->Free();
        database->path = file;
        FillStore({{"Old", "1", 'h', ""}, {"Mine", "2", 'h', ""}});
        Saved = false;
        alerts.clear();
    }
    // Ctrl (with Shift) and Z on the main window, as the person presses them.
    void PressUndo(bool redo = false) {
        QWidget* window = Main()->Widget();
        QApplication::setActiveWindow(window);
        Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
        if (redo) modifiers |= Qt::ShiftModifier;
        QTest::keyClick(window, Qt::Key_Z, modifiers);
        ProcessEvents();
    }
    bool RowShown(int32 index) {
        BRect frame = List()->ItemFrame(index);
        return frame.top >= float(List()->HeaderHeight()) &&
               frame.bottom <= List()->Bounds().bottom;
    }
};

TEST_F(UnsavedWork, LoadingOverItAsksFirstThroughEveryDoor) {
    std::string other = Book("other.pbk", "Zoe\n9\nw\n\n\n");
    for (const Door& door : kDoors) {
        SCOPED_TRACE(door.what);
        std::string mine = Book("mine.pbk", "Old\n1\nh\n\n\n");

        StartUnsaved(mine);
        answers = {kCancelAnswer};
        Bring(door, other);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, kQuestion);
        EXPECT_EQ(alerts[0].defaultButton, kSaveAnswer);
        EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Mine", "Old"}));
        EXPECT_FALSE(Saved);

        StartUnsaved(mine);
        answers = {kSaveAnswer};
        Bring(door, other);
        EXPECT_EQ(ReadFile(mine), "Mine\n2\nh\n\n\nOld\n1\nh\n\n\n"); // saved first
        EXPECT_EQ(StoreNames(), std::vector<std::string>{"Zoe"});
        EXPECT_TRUE(Saved);

        mine = Book("mine.pbk", "Old\n1\nh\n\n\n");
        StartUnsaved(mine);
        answers = {kDontSaveAnswer};
        Bring(door, other);
        EXPECT_EQ(ReadFile(mine), "Old\n1\nh\n\n\n");
        EXPECT_EQ(StoreNames(), std::vector<std::string>{"Zoe"});
        EXPECT_EQ(database->path, other);
        EXPECT_TRUE(Saved);

        // Nothing unsaved: no question.
        alerts.clear();
        Bring(door, Book("third.pbk", "Tim\n3\nh\n\n\n"));
        EXPECT_TRUE(alerts.empty());
        EXPECT_EQ(StoreNames(), std::vector<std::string>{"Tim"});
    }
}

// Each change is one step; several steps go back and come again, and every step marks the
// book unsaved.
TEST_F(UnsavedWork, CtrlZUndoesDeleteAddAndEditSeveralStepsAndCtrlShiftZRedoes) {
    FillStore({{"Ann", "1", 'h', ""}, {"Bob", "2", 'w', "note"}, {"Cid", "3", 'h', ""}});
    Saved = true;
    // Delete two rows at once: one step.
    List()->Select(0, false);
    List()->Select(2, true);
    Send(MSG_DELETE);
    ASSERT_EQ(StoreNames(), std::vector<std::string>{"Bob"});
    // Add Dan through the form.
    Send(MSG_ADD);
    AddWindow* add = Newest<AddWindow>();
    ASSERT_NE(add, nullptr);
    static_cast<BTextControl*>(add->FindView("Name"))->SetText("Dan");
    static_cast<BTextControl*>(add->FindView("Telephone"))->SetText("4");
    add->PostMessage(MSG_ADD);
    ProcessEvents();
    ASSERT_EQ(StoreNames(), (std::vector<std::string>{"Bob", "Dan"}));
    // Edit Bob's number.
    List()->Select(0, false);
    Send(MSG_EDIT);
    EditWindow* edit = Newest<EditWindow>();
    ASSERT_NE(edit, nullptr);
    static_cast<BTextControl*>(edit->FindView("Telephone"))->SetText("22");
    edit->PostMessage(MSG_EDIT);
    ProcessEvents();
    ASSERT_EQ(StoreContacts(),
              (std::vector<Contact>{{"Bob", "22", 'w', "note"}, {"Dan", "4", 'h', ""}}));

    Saved = true;
    PressUndo(); // the edit
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{{"Bob", "2", 'w', "note"}, {"Dan", "4", 'h', ""}}));
    EXPECT_FALSE(Saved);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0}); // Bob, as he was
    PressUndo();                                      // the add
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Bob"});
    PressUndo(); // the delete of two
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{
                  {"Ann", "1", 'h', ""}, {"Bob", "2", 'w', "note"}, {"Cid", "3", 'h', ""}}));
    ExpectRowsShowStore(List());
    PressUndo(); // nothing left to undo
    EXPECT_EQ(database->count, 3);

    PressUndo(true); // the delete again
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Bob"});
    PressUndo(true); // the add again
    PressUndo(true); // the edit again
    EXPECT_EQ(StoreContacts(),
              (std::vector<Contact>{{"Bob", "22", 'w', "note"}, {"Dan", "4", 'h', ""}}));
    ExpectRowsShowStore(List());
}

TEST_F(UnsavedWork, UndoTakesBackAWholePeopleImportAndAWholeDrop) {
    FillStore({{"Moe", "2", 'h', ""}});
    std::filesystem::create_directories(HomePath("people"));
    MakePeopleFile(HomePath("people/ann"), {Text("META:name", "Ann"), Text("META:hphone", "1")});
    MakePeopleFile(HomePath("people/zed"), {Text("META:name", "Zed"), Text("META:hphone", "9")});
    Send(MSG_IMPORT_PEOPLE);
    ASSERT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Moe", "Zed"}));

    BMessage drop(MSG_DRAG_ADD);
    for (const char* name : {"Kim", "Lou"}) {
        drop.AddString("Name", name);
        drop.AddString("Note", "");
        drop.AddString("Tel", "5");
        drop.AddString("Location", "w");
    }
    drop.SetDropInfo(BPoint(10, 10), BPoint(0, 0), true);
    Send(drop);
    ASSERT_EQ(database->count, 5);

    Send(MSG_UNDO);
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Moe", "Zed"}));
    Send(MSG_UNDO);
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Moe"});
    Send(MSG_REDO);
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Moe", "Zed"}));
    ExpectRowsShowStore(List());
}

TEST_F(UnsavedWork, UndoTakesBackAWholeVCardImport) {
    FillStore({{"Moe", "2", 'h', ""}});
    std::string cards = HomePath("friends.vcf");
    WriteFile(cards, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL:1\r\nEND:VCARD\r\n"
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zed\r\nTEL:9\r\nEND:VCARD\r\n");
    BMessage import(MSG_VCARD_IMPORT);
    entry_ref ref(cards.c_str());
    import.AddRef("refs", &ref);
    Main()->PostMessage(&import); // the panel answers the main window
    ProcessEvents();
    ASSERT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Moe", "Zed"}));
    Send(MSG_UNDO);
    EXPECT_EQ(StoreNames(), std::vector<std::string>{"Moe"});
    Send(MSG_REDO);
    EXPECT_EQ(StoreNames(), (std::vector<std::string>{"Ann", "Moe", "Zed"}));
}

// Undo belongs to the book it was made in: after New or a load there is nothing to take back.
TEST_F(UnsavedWork, ANewOrLoadedBookHasNothingToUndo) {
    FillStore({{"Ann", "1", 'h', ""}, {"Bob", "2", 'h', ""}});
    List()->Select(0, false);
    Send(MSG_DELETE);
    answers = {kDontSaveAnswer};
    Send(MSG_NEW);
    ASSERT_EQ(database->count, 0);
    Send(MSG_UNDO);
    EXPECT_EQ(database->count, 0);
    EXPECT_TRUE(Saved);
}

TEST_F(UnsavedWork, TheSelectedRowIsInSightAfterARebuild) {
    FillNumbered(300);
    List()->Select(299, false);
    List()->ScrollToSelection();
    ProcessEvents();
    ASSERT_FALSE(RowShown(0));
    Send(MSG_REFRESH);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
    EXPECT_TRUE(RowShown(0));
}

} // namespace

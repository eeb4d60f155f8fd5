// The main window's commands on the store, the list, child windows, the help document and
// the settings, driven through the real program.
#include "ProgramFixture.h"

#include "data.h"

#include <filesystem>

#include <AppDefs.h>
#include <FilePanel.h>
#include <Message.h>
#include <PictureButton.h>
#include <Window.h>

#include "EventLoop.h"
#include "Item.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "confloadsave.h"
#include <TestingHooks.h>

namespace {

// The names in store order; compared with rowNames() to show that the store and the list agree in
// content and in order.
std::vector<std::string> storeNames() {
    std::vector<std::string> names;
    for (int32 i = 0; i < database->count; i++)
        names.push_back(database->people[i]->name);
    return names;
}

// Reads column 1, where the rows show the name. The cast is unchecked, so every row of the list
// has to be an Item.
std::vector<std::string> rowNames(MyColumnListView* list) {
    std::vector<std::string> names;
    for (int32 i = 0; i < list->CountItems(); i++)
        names.push_back(static_cast<Item*>(list->ItemAt(i))->Text(1));
    return names;
}

// The first row replaces the old selection and the later ones extend it, as the second argument of
// Select is false for i = 0 only. With no rows given, the selection stays as it was.
void selectRows(MyColumnListView* list, const std::vector<int32>& rows) {
    for (size_t i = 0; i < rows.size(); i++)
        list->Select(rows[i], i > 0);
}

// Compares addresses with the loopers now alive and does not follow the pointer, so it may be
// asked about a window that has already been destroyed.
bool isWindowOpen(BWindow* window) {
    for (BLooper* looper : BLooper::Loopers())
        if (looper == window) return true;
    return false;
}

} // namespace

// Deleting the selected contacts: store and rows stay in step, one row stays selected.
struct DeleteCase {
    // One run over the five contacts "Contact 0" to "Contact 4": the rows selected before, the
    // names that remain, and the rows selected afterwards, counted in the shortened list.
    const char* name;
    std::vector<int32> selected;
    std::vector<std::string> left;
    std::vector<int32> selectedAfter;
};

class DeleteCommand : public RunningProgram, public ::testing::WithParamInterface<DeleteCase> {};

// The selection lands where the first deleted row was. Taking rows 1 and 3 out leaves row 1
// selected, now "Contact 2". Taking 3 and 4 leaves three rows, so row 3 is gone and the last one,
// 2, is selected. With all deleted nothing is selected.
TEST_P(DeleteCommand, RemovesTheSelectedContactsAndSelectsTheNextRow) {
    const DeleteCase& c = GetParam();
    FillNumbered(5);
    selectRows(List(), c.selected);
    Click(View()->Button(2)); // "Delete"
    EXPECT_EQ(storeNames(), c.left);
    EXPECT_EQ(rowNames(List()), c.left);
    EXPECT_EQ(SelectedRows(), c.selectedAfter);
    EXPECT_FALSE(Saved);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, DeleteCommand,
    ::testing::Values(
        DeleteCase{"RowsOneAndThree", {1, 3}, {"Contact 0", "Contact 2", "Contact 4"}, {1}},
        DeleteCase{"TheLastTwo", {3, 4}, {"Contact 0", "Contact 1", "Contact 2"}, {2}},
        DeleteCase{"TheFirst", {0}, {"Contact 1", "Contact 2", "Contact 3", "Contact 4"}, {0}},
        DeleteCase{"All", {0, 1, 2, 3, 4}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using Commands = RunningProgram;

TEST_F(Commands, DeleteWithoutSelectionOrRowsChangesNothing) {
    Send(MSG_DELETE); // empty list
    EXPECT_TRUE(Saved);
    FillNumbered(3);
    ClickRow(0, true); // Ctrl-click takes the only selected row out of the selection
    // The delete below proves something only if the click really emptied the selection, so the
    // test stops here otherwise.
    ASSERT_TRUE(SelectedRows().empty());
    Send(MSG_DELETE);
    EXPECT_EQ(database->count, 3);
    EXPECT_EQ(List()->CountItems(), 3);
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_TRUE(Saved);
}

TEST_F(Commands, IndexSelectsThatRowAloneAndZeroWithoutTheField) {
    FillNumbered(5);
    BMessage index(MSG_INDEX);
    index.AddInt32("index", 3);
    Send(index);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{3});
    Send(MSG_INDEX); // no "index": row 0
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
    // For five rows, -1 and 5 are the nearest indexes outside and 1000 is one far away. Row 2 is
    // selected again each time, so an index clamped to 0 or 4 would show as a moved selection.
    for (int32 none : {-1, 5, 1000}) {
        List()->Select(2, false);
        BMessage outside(MSG_INDEX);
        outside.AddInt32("index", none);
        Send(outside);
        EXPECT_EQ(SelectedRows(), std::vector<int32>{2}) << none;
    }
}

TEST_F(Commands, RefreshRebuildsTheRowsFromTheStore) {
    FillNumbered(2);
    // Person takes pointers to writable characters, hence named strings and data() instead of
    // literals. They must outlive the Create call that reads them through p.
    std::string name = "Added Later", tel = "1";
    std::string note;
    Person p{.name = name.data(), .tel = tel.data(), .location = 'w', .note = note.data()};
    // Goes straight to the store, not through a command of the window; the rows have to match it
    // once MSG_REFRESH was handled.
    database->Create(p);
    List()->Select(2, false);
    Send(MSG_REFRESH);
    EXPECT_EQ(rowNames(List()), storeNames());
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
}

// Starting a new phone book.
class NewCommand : public RunningProgram {
protected:
    // The base class comes first: it starts the program whose store and list are filled here.
    void SetUp() override {
        RunningProgram::SetUp();
        FillNumbered(3);
    }
    // The remembered path must go too, or the next Save would write the new, empty book over the
    // old file instead of asking where.
    void ExpectEmptied() {
        EXPECT_EQ(database->count, 0);
        EXPECT_EQ(List()->CountItems(), 0);
        EXPECT_TRUE(database->path.empty());
        EXPECT_TRUE(Saved);
    }
};

TEST_F(NewCommand, EmptiesAtOnceWhenNothingIsUnsaved) {
    // Gives the command a path to forget; without it the check for an empty path in
    // ExpectEmptied() would hold from the start.
    database->path = HomePath("book.pbk");
    Send(MSG_NEW);
    EXPECT_TRUE(alerts.empty());
    ExpectEmptied();
}

TEST_F(NewCommand, AsksWithCancelFirstAndEscapeKeepsEverything) {
    Saved = false;
    // The answer has to be set before Send, because the question is asked while the command is
    // handled. Other tests answer with a button's index: 0 is "Cancel", 1 "Save" and 2 "Don't
    // save".
    answers = {kEscape};
    Send(MSG_NEW);
    ASSERT_EQ(alerts.size(), 1u);
    const AlertRecord& alert = alerts[0];
    EXPECT_EQ(alert.title, "");
    EXPECT_EQ(alert.text, "You didn't saved anything !!\nAre you sure you want to continue ?");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Cancel", "Save", "Don't save"}));
    EXPECT_EQ(alert.type, B_WARNING_ALERT);
    EXPECT_EQ(alert.spacing, B_OFFSET_SPACING);
    EXPECT_EQ(alert.escapeButton, 0);
    EXPECT_EQ(alert.defaultButton, 1); // Enter keeps the work: "Save"
    EXPECT_EQ(database->count, 3);
    EXPECT_EQ(List()->CountItems(), 3);
    EXPECT_FALSE(Saved);
}

// The panel has only been opened and no file is chosen yet, so emptying the book now would lose
// the contacts.
TEST_F(NewCommand, SaveWithoutAFileOpensTheSavePanelAndKeepsThePhoneBook) {
    Saved = false;
    answers = {1};
    Send(MSG_NEW);
    ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
    EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_SAVE_PANEL);
    EXPECT_EQ(FilePanelsShownForTesting()[0].what, uint32(B_SAVE_REQUESTED));
    EXPECT_EQ(database->count, 3);
    EXPECT_EQ(List()->CountItems(), 3);
    EXPECT_FALSE(Saved);
}

TEST_F(NewCommand, SaveWithAFileWritesItThenEmpties) {
    std::string file = HomePath("book.pbk");
    database->path = file;
    Saved = false;
    answers = {1};
    Send(MSG_NEW);
    // "Contact 2" is the last of the three contacts from SetUp, so finding it shows that the file
    // was written before the store was emptied.
    EXPECT_NE(ReadFile(file).find("Contact 2"), std::string::npos);
    ExpectEmptied();
}

TEST_F(NewCommand, DontSaveEmpties) {
    Saved = false;
    answers = {2};
    Send(MSG_NEW);
    ExpectEmptied();
    EXPECT_TRUE(FilePanelsShownForTesting().empty());
}

// The same command twice: without a path it opens the panel and the changes stay unsaved; with one
// it writes there, and Saved turns true.
TEST_F(Commands, SaveWritesTheRememberedFileOrAsksWhere) {
    FillNumbered(1);
    Saved = false;
    Send(MSG_SAVE);
    ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
    EXPECT_EQ(FilePanelsShownForTesting()[0].what, uint32(B_SAVE_REQUESTED));
    EXPECT_FALSE(Saved);
    database->path = HomePath("book.pbk");
    Send(MSG_SAVE);
    EXPECT_TRUE(Saved);
    EXPECT_NE(ReadFile(HomePath("book.pbk")).find("Contact 0"), std::string::npos);
}

// Closing the main window.
class Closing : public RunningProgram {
protected:
    // PostMessage only queues the request, so the events are run here; when this returns, the
    // question has been asked and answered.
    void Close() {
        Main()->PostMessage(B_QUIT_REQUESTED);
        ProcessEvents();
    }
};

TEST_F(Closing, WithNothingUnsavedClosesAtOnce) {
    // Fetched before closing, while the main window surely exists; afterwards the pointer is only
    // handed to isWindowOpen(), which compares it.
    MainWindow* window = Main();
    Close();
    EXPECT_FALSE(isWindowOpen(window));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Closing, EscapeKeepsTheWindowAndTheChanges) {
    FillNumbered(2);
    Saved = false;
    answers = {kEscape};
    Close();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "You didn't saved anything !!\nAre you sure you want to quit ?");
    EXPECT_EQ(alerts[0].buttons,
              (std::vector<std::string>{"Cancel", "Save and Exit", "Don't save"}));
    EXPECT_EQ(alerts[0].type, B_WARNING_ALERT);
    EXPECT_EQ(alerts[0].spacing, B_OFFSET_SPACING);
    EXPECT_EQ(alerts[0].escapeButton, 0);
    EXPECT_EQ(alerts[0].defaultButton, 1); // Enter keeps the work: "Save and Exit"
    EXPECT_TRUE(isWindowOpen(Main()));
    EXPECT_FALSE(Saved);
}

TEST_F(Closing, SaveAndExitWithoutAFileOpensTheSavePanelAndStays) {
    // No contact is added: the cleared flag alone is enough to bring up the question.
    Saved = false;
    answers = {1};
    Close();
    EXPECT_TRUE(isWindowOpen(Main()));
    ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
    EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_SAVE_PANEL);
}

TEST_F(Closing, SaveAndExitWithAFileSavesAndCloses) {
    FillNumbered(2);
    database->path = HomePath("book.pbk");
    Saved = false;
    answers = {1};
    MainWindow* window = Main();
    Close();
    EXPECT_FALSE(isWindowOpen(window));
    EXPECT_NE(ReadFile(HomePath("book.pbk")).find("Contact 1"), std::string::npos);
}

TEST_F(Closing, DontSaveClosesWithoutWriting) {
    FillNumbered(2);
    // A path is set so that a save would go straight to this file; the empty read at the end then
    // shows that none took place.
    database->path = HomePath("book.pbk");
    Saved = false;
    answers = {2};
    MainWindow* window = Main();
    Close();
    EXPECT_FALSE(isWindowOpen(window));
    EXPECT_EQ(ReadFile(HomePath("book.pbk")), "");
}

// The child windows and where they open.
TEST_F(Commands, TwoAddCommandsOpenTwoAddWindowsAt75And75) {
    // One window comes from the button and one from the command, and the second must not reuse or
    // replace the first.
    Click(View()->Button(0));
    Send(MSG_ADD);
    std::vector<BWindow*> windows = OtherWindows();
    ASSERT_EQ(windows.size(), 2u);
    BRect main = Main()->Frame();
    for (BWindow* window : windows) {
        // Placed relative to the main window. With that at left 100 and top 50, the add window
        // runs from 175 to 475 across and from 125 to 475 down.
        EXPECT_EQ(window->Frame(),
                  BRect(main.left + 75, main.top + 75, main.left + 375, main.top + 425));
        EXPECT_FALSE(window->IsHidden());
    }
}

TEST_F(Commands, EditOpensOnlyWithASelection) {
    Send(MSG_EDIT);
    EXPECT_TRUE(OtherWindows().empty());
    FillNumbered(2);
    // No row is selected explicitly: the test relies on a freshly filled list having a selection.
    Send(MSG_EDIT);
    ASSERT_EQ(OtherWindows().size(), 1u);
    BRect main = Main()->Frame();
    EXPECT_EQ(OtherWindows()[0]->Frame(),
              BRect(main.left + 75, main.top + 75, main.left + 375, main.top + 425));
}

TEST_F(Commands, AboutOpensItsWindowAt75And75Of300x250) {
    Send(MSG_ABOUT);
    ASSERT_EQ(OtherWindows().size(), 1u);
    BRect main = Main()->Frame();
    // A BRect includes its last pixel, so 75 to 374 is 300 pixels wide and 75 to 324 is 250 high.
    EXPECT_EQ(OtherWindows()[0]->Frame(),
              BRect(main.left + 75, main.top + 75, main.left + 374, main.top + 324));
}

// The command is tried with an empty list first, then with a selected contact whose note is the
// empty string.
TEST_F(Commands, NoteOpensNothingForAnEmptyNoteOrNoSelection) {
    Send(MSG_NOTE);
    FillStore({{"Ann", "1", 'h', ""}});
    Click(View()->Button(3)); // "Note"
    EXPECT_TRUE(OtherWindows().empty());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Commands, NoteShowsTheNoteTitledWithTheWholeName) {
    // Long enough that a title built in a short buffer would come out cut.
    std::string longName(500, 'x');
    FillStore({{longName, "1", 'h', "call after six"}});
    Send(MSG_NOTE);
    ASSERT_EQ(OtherWindows().size(), 1u);
    BWindow* note = OtherWindows()[0];
    EXPECT_EQ(std::string(note->Title()), "Note for " + longName);
    BRect main = Main()->Frame();
    // 40 pixels taller than the note, for the Close button.
    EXPECT_EQ(note->Frame(), BRect(main.left + 25, main.top + 75, main.left + 425, main.top + 315));
}

TEST_F(Commands, HelpOpensTheProgramFoldersReadme) {
    std::filesystem::create_directories(ProgramPath("Doc"));
    WriteFile(ProgramPath("Doc/Readme.html"), "<html></html>");
    Send(MSG_HELP);
    EXPECT_EQ(opened, std::vector<std::string>{ProgramPath("Doc/Readme.html")});
}

TEST_F(Commands, HelpWithoutTheDocumentShowsNothing) {
    // Does nothing when the folder is absent, so the document is missing whatever the fixture set
    // up.
    std::filesystem::remove_all(ProgramPath("Doc"));
    Send(MSG_HELP);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Commands, SkinAndComWithoutTheirFieldChangeNothing) {
    std::string skin = SkinPath.String();
    BPictureButton* add = View()->Button(0);
    // A known value, so that a command without its "com" field can be seen to leave it alone.
    COM = "ttyS0";
    Send(MSG_SKIN);
    Send(MSG_COM);
    EXPECT_EQ(std::string(SkinPath.String()), skin);
    EXPECT_EQ(View()->Button(0), add); // not rebuilt
    EXPECT_STREQ(COM.String(), "ttyS0");
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Commands, ComKeepsAPortNameOfAnyLength) {
    // 1005 characters in all, compared whole, so a name shortened on its way into COM would fail.
    std::string port = "/dev/" + std::string(1000, 'p');
    BMessage message(MSG_COM);
    message.AddString("com", port.c_str());
    Send(message);
    EXPECT_EQ(std::string(COM.String()), port);
}

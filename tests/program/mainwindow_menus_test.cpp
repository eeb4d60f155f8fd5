// The main window as it opens: its frame and title, and the menus of its menu bar.
#include "ProgramFixture.h"

#include "data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <Screen.h>

#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "commands.h"
#include "confloadsave.h"

#include <QAction>

namespace {

// What a menu item should be. A what of 0 stands for an item that opens a submenu and has no
// message; a shortcut of 0 means none. Entries that leave out shifted get the plain Ctrl shortcut.
struct ItemSpec {
    const char* label;
    uint32 what;
    char shortcut;
    bool shifted = false;
};

// Looks the menu up by name, so that tests need not know its place in the bar. Gives null when no
// menu has the name. Each entry of the bar is expected to be a submenu, as its name is read
// without a check.
BMenu* menuNamed(MainView* view, const char* name) {
    BMenuBar* bar = view->MenuBar();
    for (int32 i = 0; i < bar->CountItems(); i++)
        if (std::string(bar->SubmenuAt(i)->Name()) == name) return bar->SubmenuAt(i);
    return nullptr;
}

std::vector<std::string> labels(BMenu* menu) {
    std::vector<std::string> result;
    for (int32 i = 0; i < menu->CountItems(); i++)
        result.push_back(menu->ItemAt(i)->Label());
    return result;
}

// An empty string stands for no mark, so a comparison with a label fails cleanly instead of
// following a null item.
std::string markedLabel(BMenu* menu) {
    BMenuItem* item = menu->FindMarked();
    return item ? item->Label() : "";
}

// Adds up the flags of all items. FindMarked() gives one item, so a second mark left behind by a
// change of choice would show only here.
int markedCount(BMenu* menu) {
    int n = 0;
    for (int32 i = 0; i < menu->CountItems(); i++)
        n += menu->ItemAt(i)->IsMarked();
    return n;
}

} // namespace

using MainWindowOpens = RunningProgram;

TEST_F(MainWindowOpens, At451x461InTheScreenDerivedFrameTitledVindara) {
    BRect screen = BScreen(B_MAIN_SCREEN_ID).Frame();
    BRect frame = Main()->Frame();
    // Width and height of a BRect are differences between edges, one less than the pixels covered:
    // 450 gives 451.
    EXPECT_EQ(frame.IntegerWidth() + 1, 451);
    EXPECT_EQ(frame.IntegerHeight() + 1, 461);
    // A sixth of the screen's width, give or take a pixel for rounding. On a screen from 0 to 1919
    // that is 319.8, so a left edge of 319 or 320 passes.
    EXPECT_NEAR(frame.left, (screen.right - screen.left) / 6, 1.0);
    EXPECT_NEAR(frame.top, (screen.bottom - screen.top) / 6, 1.0);
    EXPECT_STREQ(Main()->Title(), "Untitled[*] — Vindara");
    EXPECT_FALSE(Main()->IsHidden());
    // It may be resized and maximised.
    EXPECT_EQ(Main()->Flags() & (B_NOT_RESIZABLE | B_NOT_ZOOMABLE), 0u);
    // The view fills the window: the menu bar, the list's container and five buttons.
    EXPECT_STREQ(View()->Name(), "MainView");
    // In the window's own coordinates, so it starts at 0, 0 wherever the window stands, and its
    // 451 by 461 pixels match the frame above.
    EXPECT_EQ(View()->Frame(), BRect(0, 0, 450, 460));
    EXPECT_EQ(Main()->FindView("MenuBar"), View()->MenuBar());
    for (const char* name : {"Add", "Edit", "Delete", "Note", "Dial"})
        EXPECT_NE(Main()->FindView(name), nullptr) << name;
}

TEST_F(MainWindowOpens, WithFileAndHelpMenusOfFixedItems) {
    BMenuBar* bar = View()->MenuBar();
    ASSERT_EQ(bar->CountItems(), 5);
    const char* names[] = {"File", "Edit", "Skins", "Dial", "?"};
    for (int32 i = 0; i < 5; i++)
        EXPECT_STREQ(bar->SubmenuAt(i)->Name(), names[i]);

    // In menu order, because the loop below compares by position. A new menu item needs its entry
    // at the same place here.
    const ItemSpec file[] = {
        {"New", 0x006e6577, 'N'},
        {"Load ...", 0x6c6f6164, 'L'},
        {"Save", 0x73617665, 'S'},
        {"Save As ...", 0x73617661, 'A'},
        {"Import People Files", 0x696d7065, 'P'},
        {"Import ...", 0x696d706f, 'I'},
        {"Export ...", 0x6578706f, 'E'},
        {"Import vCard ...", 0x76696d70, 'I', true},
        {"Export vCard ...", 0x76657870, 'E', true},
        {"Import CSV ...", 0x63696d70, 0},
        {"Export CSV ...", 0x63657870, 0},
        {"Print ...", 0x70726e74, 'P', true},
        {"Export PDF ...", 0x65706466, 0},
        {"Print Notes", 0x706e6f74, 0},
        {"Sync ...", 0x53796e63, 0},
        {"Sync Now", 0x53794e77, 'R'},
        {"Recent Books", 0, 0}, // a menu of the books opened lately
        {"Quit", 0x5f515251, 'Q'}, // B_QUIT_REQUESTED, as the close box
    };
    const ItemSpec help[] = {{"About", 0x61627574, 'B'}, {"Help", 0x68656c70, 'H'}};
    struct {
        BMenu* menu;
        const ItemSpec* items;
        int32 count;
    } menus[] = {{bar->SubmenuAt(0), file, int32(std::size(file))}, {bar->SubmenuAt(4), help, 2}};
    for (auto& m : menus) {
        // Stops on a wrong count, since the loop below would otherwise ask for items the menu
        // lacks or leave extra ones unchecked.
        ASSERT_EQ(m.menu->CountItems(), m.count) << m.menu->Name();
        EXPECT_FALSE(m.menu->IsRadioMode());
        for (int32 i = 0; i < m.count; i++) {
            BMenuItem* item = m.menu->ItemAt(i);
            SCOPED_TRACE(m.items[i].label);
            EXPECT_STREQ(item->Label(), m.items[i].label);
            // A submenu item has no message, so the rest of the loop, which reads through the
            // message, has to be skipped.
            if (m.items[i].what == 0) {
                EXPECT_NE(item->Submenu(), nullptr);
                EXPECT_EQ(item->Message(), nullptr);
                continue;
            }
            ASSERT_NE(item->Message(), nullptr);
            EXPECT_EQ(item->Message()->what, m.items[i].what);
            // Fixed commands carry no fields, unlike the items of the Skins and Dial menus, which
            // name their choice in the message.
            EXPECT_TRUE(item->Message()->IsEmpty());
            // Starts with a value that neither comparison below expects, so a call that left it
            // untouched would not pass for the right modifiers.
            uint32 modifiers = 0xffff;
            EXPECT_EQ(item->Shortcut(&modifiers), m.items[i].shortcut);
            // Without a shortcut the modifiers mean nothing; what counts is that the desktop's
            // action has no key either.
            if (!m.items[i].shortcut) {
                EXPECT_TRUE(item->Action()->shortcut().isEmpty());
                continue;
            }
            bool shifted = m.items[i].shifted;
            EXPECT_EQ(modifiers, B_COMMAND_KEY | (shifted ? uint32(B_SHIFT_KEY) : 0u));
            // The desktop shows it as Ctrl (and Shift) with the letter.
            EXPECT_EQ(item->Action()->shortcut().toString().toStdString(),
                      std::string(shifted ? "Ctrl+Shift+" : "Ctrl+") + m.items[i].shortcut);
        }
    }
}

// Add Contact has Ctrl+Shift+N because Ctrl+N already belongs to New in the File menu. The count
// is asserted first, since the items are then read by fixed index.
TEST_F(MainWindowOpens, WithAnEditMenuOfUndoRedoAddContactAndFind) {
    BMenu* edit = menuNamed(View(), "Edit");
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->CountItems(), 4);
    EXPECT_STREQ(edit->ItemAt(0)->Label(), "Undo");
    EXPECT_EQ(edit->ItemAt(0)->Message()->what, uint32('undo'));
    EXPECT_EQ(edit->ItemAt(0)->Action()->shortcut().toString().toStdString(), "Ctrl+Z");
    EXPECT_STREQ(edit->ItemAt(1)->Label(), "Redo");
    EXPECT_EQ(edit->ItemAt(1)->Message()->what, uint32('redo'));
    EXPECT_EQ(edit->ItemAt(1)->Action()->shortcut().toString().toStdString(), "Ctrl+Shift+Z");
    EXPECT_STREQ(edit->ItemAt(2)->Label(), "Add Contact ...");
    EXPECT_EQ(edit->ItemAt(2)->Message()->what, uint32(MSG_ADD));
    EXPECT_EQ(edit->ItemAt(2)->Action()->shortcut().toString().toStdString(), "Ctrl+Shift+N");
    EXPECT_STREQ(edit->ItemAt(3)->Label(), "Find");
    EXPECT_EQ(edit->ItemAt(3)->Message()->what, uint32(MSG_FIND));
    EXPECT_EQ(edit->ItemAt(3)->Action()->shortcut().toString().toStdString(), "Ctrl+F");
}

// The Skins menu lists the skins folder's entries, in the folder's order, the current marked.
class SkinsMenu : public ProgramFixture {};

TEST_F(SkinsMenu, ListsEveryEntryOfTheSkinsFolderAndMarksTheCurrentSkin) {
    std::string other = MakeSkin("Ocean");
    WriteFile(ProgramPath("Skins/notes.txt"), "a plain file gets an item too");
    // The first line of the settings is the skin's path, the second the port. The file has to be
    // written before Start(), which reads it; that is why these tests start the program
    // themselves.
    WriteFile(ProgramPath("Config"), other + "\nserial1\n");
    Start();
    BMenu* skins = menuNamed(View(), "Skins");
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(skins->IsRadioMode());
    std::vector<std::string> expected;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramPath("Skins")))
        expected.push_back(entry.path().filename().string());
    std::vector<std::string> shown = labels(skins);
    // A directory iterator promises no order, so both lists are sorted before they are compared.
    // Names that are missing, extra or doubled still show.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> sortedShown = shown;
    std::sort(sortedShown.begin(), sortedShown.end());
    EXPECT_EQ(sortedShown, expected);
    // Named outright as well, so that the comparison above cannot pass on two empty lists.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Default"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "notes.txt"), shown.end());
    EXPECT_EQ(markedLabel(skins), "Ocean");
    EXPECT_EQ(markedCount(skins), 1);
    for (int32 i = 0; i < skins->CountItems(); i++) {
        BMenuItem* item = skins->ItemAt(i);
        const char* path = nullptr;
        ASSERT_EQ(item->Message()->what, 0x736b696eu);
        ASSERT_EQ(item->Message()->FindString("SkinPath", &path), B_OK);
        // Ties the path in the message to the label: choosing "Ocean" must send the folder of
        // Ocean and not that of a neighbour.
        EXPECT_EQ(std::string(path), SkinFolder(item->Label()));
        EXPECT_EQ(item->Shortcut(), 0);
    }
}

// The mark goes by the path's text: with the slash added it names the same folder but equals no
// item's path, and it is kept as it was written.
TEST_F(SkinsMenu, ASkinPathWithATrailingSlashMarksNothing) {
    WriteFile(ProgramPath("Config"), SkinFolder("Default") + "/\nserial1\n");
    Start();
    EXPECT_EQ(std::string(SkinPath.String()), SkinFolder("Default") + "/");
    EXPECT_EQ(markedCount(menuNamed(View(), "Skins")), 0);
    EXPECT_TRUE(alerts.empty()); // the skin itself is applied all the same
}

TEST_F(SkinsMenu, ChoosingAnItemMovesTheMarkAndAppliesThatSkin) {
    std::string other = MakeSkin("Ocean");
    // Red, green and blue in decimal; the view's colour is expected to be these three with full
    // alpha, 255.
    WriteFile(other + "/Color", "10 120 200");
    Start();
    BMenu* skins = menuNamed(View(), "Skins");
    BMenuItem* ocean = nullptr;
    for (int32 i = 0; i < skins->CountItems(); i++)
        if (std::string(skins->ItemAt(i)->Label()) == "Ocean") ocean = skins->ItemAt(i);
    ASSERT_NE(ocean, nullptr);
    // Does what a click on the item does. The mark moves inside this call, while the skin changes
    // only once the events have run, so the checks come in that order.
    ocean->Action()->trigger();
    EXPECT_EQ(markedLabel(skins), "Ocean"); // at once, before the message is handled
    ProcessEvents();
    EXPECT_EQ(std::string(SkinPath.String()), other);
    EXPECT_EQ(View()->ViewColor(), (rgb_color{10, 120, 200, 255}));
    EXPECT_EQ(markedCount(skins), 1);
}

class DialMenu : public ProgramFixture {};

// The ports are given as indexes 0, 1, 2 and appear as 2, 1, 0, so ttyS0, the first port, is the
// last item of the menu, number 2.
TEST_F(DialMenu, ListsThePortsHighestIndexFirstAndMarksCOM) {
    SetSerialPorts({"ttyS0", "ttyS1", "ttyUSB0"});
    WriteFile(ProgramPath("Config"), SkinFolder("Default") + "\nttyS0\n");
    Start();
    BMenu* dial = menuNamed(View(), "Dial");
    ASSERT_NE(dial, nullptr);
    EXPECT_TRUE(dial->IsRadioMode());
    EXPECT_EQ(labels(dial), (std::vector<std::string>{"ttyUSB0", "ttyS1", "ttyS0"}));
    EXPECT_TRUE(dial->ItemAt(2)->IsMarked());
    EXPECT_EQ(markedCount(dial), 1);
    for (int32 i = 0; i < dial->CountItems(); i++) {
        const char* port = nullptr;
        EXPECT_EQ(dial->ItemAt(i)->Message()->what, 0x00636f6du);
        // The message must carry the very name the label shows, for that text is what COM is set
        // to when the item is chosen.
        ASSERT_EQ(dial->ItemAt(i)->Message()->FindString("com", &port), B_OK);
        EXPECT_STREQ(port, dial->ItemAt(i)->Label());
    }
}

TEST_F(DialMenu, MarksNothingWhenCOMNamesNoPort) {
    SetSerialPorts({"ttyS0"});
    // The settings name serial1, which the machine does not list. A name that is set but unknown
    // marks nothing, while settings without a name fall back to the first port, as the next test
    // shows.
    WriteFile(ProgramPath("Config"), SkinFolder("Default") + "\nserial1\n");
    Start();
    EXPECT_EQ(menuNamed(View(), "Dial")->CountItems(), 1);
    EXPECT_EQ(markedCount(menuNamed(View(), "Dial")), 0);
}

TEST_F(DialMenu, MarksTheFirstPortWhenTheSettingsNameNone) {
    SetSerialPorts({"ttyS0", "ttyUSB0"});
    Start(); // a first start: no settings yet
    // The first port in the machine's order, not in the menu's, where ttyUSB0 stands on top.
    EXPECT_STREQ(COM.String(), "ttyS0");
    EXPECT_EQ(markedLabel(menuNamed(View(), "Dial")), "ttyS0");
}

TEST_F(DialMenu, IsEmptyWithoutPorts) {
    Start();
    EXPECT_EQ(menuNamed(View(), "Dial")->CountItems(), 0);
}

TEST_F(DialMenu, ChoosingAPortMovesTheMarkAndSetsCOM) {
    SetSerialPorts({"ttyS0", "ttyUSB0"});
    WriteFile(ProgramPath("Config"), SkinFolder("Default") + "\nttyS0\n");
    Start();
    BMenu* dial = menuNamed(View(), "Dial");
    // Item 0 is the port with the highest index, here the second of the two; the one the settings
    // chose is item 1.
    dial->ItemAt(0)->Action()->trigger(); // ttyUSB0
    EXPECT_TRUE(dial->ItemAt(0)->IsMarked());
    EXPECT_FALSE(dial->ItemAt(1)->IsMarked());
    // The mark has moved already, but COM changes only when the posted command is handled here.
    ProcessEvents();
    EXPECT_STREQ(COM.String(), "ttyUSB0");
}

using FileMenu = ProgramFixture;

TEST_F(FileMenu, AnItemSendsItsCommandToTheMainWindow) {
    Start();
    // Unsaved changes make New ask first, so the alert, whose text ends in "continue" and not in
    // "quit", is the sign that this command arrived. Cancel then leaves the book as it is.
    Saved = false;
    answers = {0}; // Cancel
    BMenu* file = menuNamed(View(), "File");
    file->ItemAt(0)->Action()->trigger(); // New
    ProcessEvents();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "You didn't saved anything !!\nAre you sure you want to continue ?");
}

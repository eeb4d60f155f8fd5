// The keyboard reaches everything: an Alt key for every menu and item, F10 for the menu bar,
// a shortcut for each frequent command (none of them taking a key the program had), Enter and
// Escape in every form, the note window's Escape and Close, and the guide's key table naming
// every key there is. Also the main window's title: the book's name and its unsaved mark.
#include "ProgramFixture.h"

#include "data.h"

#include <map>
#include <regex>
#include <set>
#include <string>

#include <Button.h>
#include <FilePanel.h>
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <TextControl.h>
#include <TextView.h>
#include <Window.h>

#include "AddWindow.h"
#include "DialNumberWindow.h"
#include "EditWindow.h"
#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "NoteWindow.h"
#include "SyncWindow.h"
#include "commands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <TestingHooks.h>

namespace {

// Plays a user without a mouse: key presses go to the Qt widgets of the running program, and the
// outcome is read from open windows, the database and the file panels shown. Other tests take the
// shortcuts from the live Qt actions of the menus and the main window and compare them with one
// another, with the expected commands and with the guide's key table. The last test follows the
// window title through load, delete, save, undo and new. Events are processed between a key and
// its check, since a key may open or close a window.
class Keyboard : public RunningProgram {
protected:
    // Shortcuts go to the active window, so the widget's window is activated and that change
    // processed before the key is sent. The widget is not touched after the click, because the key
    // may have closed its window.
    void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        widget->window()->activateWindow();
        ProcessEvents();
        QTest::keyClick(widget, key, modifiers);
        ProcessEvents();
    }
    void PressInMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(List()->Widget(), key, modifiers);
    }
    // Looks for the address among the open windows without dereferencing it, so a closed window
    // may be passed.
    bool IsOpen(BWindow* window) const {
        for (BWindow* w : OtherWindows())
            if (w == window) return true;
        return false;
    }
    QMenuBar* Bar() const { return qobject_cast<QMenuBar*>(View()->MenuBar()->Widget()); }
    // Every command of the menus: the item's label and the menu it is in.
    std::vector<std::pair<BMenu*, QAction*>> MenuActions() const {
        std::vector<std::pair<BMenu*, QAction*>> all;
        BMenuBar* bar = View()->MenuBar();
        // Goes one level deep: an entry that opens a menu of its own counts as one action. The
        // list is built anew on each call and so shows the menus as they are at that moment.
        for (int32 m = 0; m < bar->CountItems(); m++)
            for (QAction* action : bar->SubmenuAt(m)->QtMenu()->actions())
                if (!action->isSeparator()) all.push_back({bar->SubmenuAt(m), action});
        return all;
    }
};

// Turns the marked letter of a label into its key, so "&File" gives "Alt+F". A label without a
// mark gives an empty string.
std::string Mnemonic(const QString& text) {
    return QKeySequence::mnemonic(text).toString().toStdString();
}

// ---- Alt keys and F10 ----

TEST_F(Keyboard, EveryMenuAndItemHasAnAltKeyOfItsOwn) {
    SetSerialPorts({"ttyS0", "ttyUSB0"});
    std::set<std::string> barKeys;
    for (QAction* menu : Bar()->actions()) {
        std::string key = Mnemonic(menu->text());
        EXPECT_FALSE(key.empty()) << menu->text().toStdString();
        EXPECT_TRUE(barKeys.insert(key).second) << key;
        // Starts empty for each menu, so a letter may recur in different menus but not within one.
        // A failed insert is what reveals a duplicate.
        std::set<std::string> itemKeys;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator()) continue;
            std::string itemKey = Mnemonic(item->text());
            EXPECT_FALSE(itemKey.empty()) << item->text().toStdString();
            EXPECT_TRUE(itemKeys.insert(itemKey).second) << item->text().toStdString();
        }
        EXPECT_GT(itemKeys.size(), 0u);
    }
    EXPECT_EQ(barKeys.size(), 5u);
    // The labels the program gave are the labels it reads back.
    EXPECT_STREQ(View()->MenuBar()->SubmenuAt(0)->ItemAt(3)->Label(), "Save As ...");
    // The Qt text carries the ampersand that marks the letter, while the label read back above
    // comes without it.
    EXPECT_EQ(Bar()->actions()[0]->text(), "&File");
}

TEST_F(Keyboard, AltLetterAndF10OpenTheMenus) {
    PressInMain(Qt::Key_E, Qt::AltModifier);
    QMenu* edit = View()->MenuBar()->SubmenuAt(1)->QtMenu();
    EXPECT_TRUE(WaitUntil([&] { return edit->isVisible(); }));
    // The popup is closed and the bar's active entry cleared, so that F10 starts from a bar with
    // no menu open.
    edit->close();
    Bar()->setActiveAction(nullptr);
    ProcessEvents();

    PressInMain(Qt::Key_F10);
    QMenu* file = View()->MenuBar()->SubmenuAt(0)->QtMenu();
    EXPECT_TRUE(WaitUntil([&] { return file->isVisible(); }));
    // In the open menu the underlined letter chooses the item: N is New.
    Saved = true;
    // Gives New something to clear: the count falling from 3 to 0 is the sign that the letter
    // chose it.
    FillNumbered(3);
    QTest::keyClick(file, Qt::Key_N);
    EXPECT_TRUE(WaitUntil([&] {
        ProcessEvents();
        return database->count == 0;
    }));
}

// ---- Shortcuts ----

TEST_F(Keyboard, NoTwoCommandsShareAKeyAndTheDescribedKeysKeepTheirCommands) {
    std::map<std::string, std::string> owner;
    for (auto [menu, action] : MenuActions()) {
        QString key = action->shortcut().toString();
        if (key.isEmpty()) continue;
        // insert keeps the first owner when the key is taken, so the message can name both
        // commands in conflict.
        auto [at, fresh] = owner.insert({key.toStdString(), action->text().toStdString()});
        EXPECT_TRUE(fresh) << key.toStdString() << ": " << at->second << " and "
                           << action->text().toStdString();
    }
    // The main window has actions outside the menus, and their keys must not clash with a menu key
    // either. An action without a shortcut passes, because empty keys were never entered in the
    // map.
    for (QAction* action : Main()->Widget()->actions()) {
        QString key = action->shortcut().toString();
        EXPECT_EQ(owner.count(key.toStdString()), 0u) << key.toStdString();
    }
    const std::map<char, uint32> described = {
        {'N', MSG_NEW},    {'L', MSG_LOAD},          {'S', MSG_SAVE},
        {'A', MSG_SAVE_AS}, {'P', MSG_IMPORT_PEOPLE}, {'I', MSG_IMPORT},
        {'E', MSG_EXPORT}, {'B', MSG_ABOUT},         {'H', MSG_HELP},
    };
    // Ties the key to the command and not just to a label: for 'S' it finds the item whose Qt
    // action has "Ctrl+S" and requires its message to be MSG_SAVE. The found flag fails a letter
    // that no item carries.
    for (auto [letter, what] : described) {
        bool found = false;
        for (auto [menu, action] : MenuActions())
            for (int32 i = 0; i < menu->CountItems(); i++)
                if (menu->ItemAt(i)->Action() == action &&
                    action->shortcut().toString() == QString("Ctrl+") + letter) {
                    EXPECT_EQ(menu->ItemAt(i)->Message()->what, what) << letter;
                    found = true;
                }
        EXPECT_TRUE(found) << letter;
    }
}

TEST_F(Keyboard, FrequentCommandsHaveKeys) {
    FillNumbered(3);
    PressInMain(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    AddWindow* add = Newest<AddWindow>();
    ASSERT_NE(add, nullptr);
    // Closed before the next key, which is meant for the main window.
    add->Widget()->close();
    ProcessEvents();

    PressInMain(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(View()->Finding());
    QTest::keyClick(View()->FindField()->Widget(), Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(View()->Finding());

    const struct {
        Qt::Key key;
        uint32 sends;
    } panels[] = {{Qt::Key_I, MSG_VCARD_IMPORT}, {Qt::Key_E, MSG_VCARD_EXPORT}};
    for (const auto& p : panels) {
        // The record of shown panels is cleared on each round, so exactly one entry means that
        // this key opened one panel. Cancelling it at the end leaves the main window free for the
        // next key.
        ClearFilePanelsShownForTesting();
        PressInMain(p.key, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
        EXPECT_EQ(FilePanelsShownForTesting()[0].what, p.sends);
        EXPECT_TRUE(CancelNewestFilePanelForTesting());
    }

    PressInMain(Qt::Key_D, Qt::ControlModifier);
    EXPECT_NE(Newest<DialNumberWindow>(), nullptr);
}

// ---- Forms ----

template <typename W> QLineEdit* LineOf(W* window, const char* name) {
    // Reaches the Qt line edit inside a named text control. Gives null if the view is missing or
    // is no text control.
    auto* control = dynamic_cast<BTextControl*>(window->FindView(name));
    return control ? control->Widget()->findChild<QLineEdit*>() : nullptr;
}

TEST_F(Keyboard, EnterConfirmsAndEscapeCancelsTheContactForms) {
    Send(MSG_ADD);
    AddWindow* add = Newest<AddWindow>();
    ASSERT_NE(add, nullptr);
    QTest::keyClicks(LineOf(add, "Name"), "anna");
    QTest::keyClicks(LineOf(add, "Telephone"), "123");
    // Enter in the note makes a new line; Enter in a field confirms.
    auto* note = dynamic_cast<BTextView*>(add->FindView("Note"));
    QTest::keyClicks(note->Editor(), "one");
    QTest::keyClick(note->Editor(), Qt::Key_Return);
    QTest::keyClicks(note->Editor(), "two");
    ProcessEvents();
    EXPECT_TRUE(IsOpen(add));
    // The form was still open after Return in the note. The same key in a one-line field confirms
    // it, and from here on the pointer to the form serves for comparison only.
    QTest::keyClick(LineOf(add, "Telephone"), Qt::Key_Return);
    ProcessEvents();
    EXPECT_FALSE(IsOpen(add));
    ASSERT_EQ(database->count, 1);
    // The name was typed as "anna", so its first letter is raised on the way into the database.
    EXPECT_STREQ(database->people[0]->name, "Anna");
    EXPECT_STREQ(database->people[0]->note, "one\ntwo");

    // Escape leaves the contact as it was, from a field and from the note.
    for (bool inNote : {false, true}) {
        List()->Select(0);
        Send(MSG_EDIT);
        EditWindow* edit = Newest<EditWindow>();
        ASSERT_NE(edit, nullptr);
        // Leaves a change in the form, so an Escape that saved would show up as a different name
        // below.
        QTest::keyClicks(LineOf(edit, "Name"), " changed");
        // The cast gives both branches of the conditional a common type, since an editor and a
        // line edit are unrelated pointer types.
        QWidget* where = inNote ? static_cast<QWidget*>(dynamic_cast<BTextView*>(
                                                            edit->FindView("Note"))
                                                            ->Editor())
                                : LineOf(edit, "Name");
        QTest::keyClick(where, Qt::Key_Escape);
        ProcessEvents();
        EXPECT_FALSE(IsOpen(edit)) << inNote;
        EXPECT_STREQ(database->people[0]->name, "Anna");
    }

    // Enter on a button presses that button: Cancel cancels.
    List()->Select(0);
    Send(MSG_EDIT);
    EditWindow* edit = Newest<EditWindow>();
    QTest::keyClicks(LineOf(edit, "Name"), " changed");
    auto* cancel = edit->FindView("Cancel")->Widget();
    // The key goes to the button itself. If Enter confirmed the form regardless of focus, the
    // changed name would be stored.
    QTest::keyClick(cancel, Qt::Key_Return);
    ProcessEvents();
    EXPECT_FALSE(IsOpen(edit));
    EXPECT_STREQ(database->people[0]->name, "Anna");

    // Enter on a radio button confirms the edit form.
    Send(MSG_EDIT);
    // No row is selected again: the edit command relies on the selection made before the cancelled
    // form.
    edit = Newest<EditWindow>();
    // Space chooses the radio button and Return then confirms the form. Both must work for 'w' to
    // reach the database.
    QTest::keyClick(edit->FindView("Work")->Widget(), Qt::Key_Space);
    QTest::keyClick(edit->FindView("Work")->Widget(), Qt::Key_Return);
    ProcessEvents();
    EXPECT_FALSE(IsOpen(edit));
    EXPECT_EQ(database->people[0]->location, 'w');
}

TEST_F(Keyboard, EscapeClosesTheSyncAndDialNumberWindows) {
    WriteFile(HomePath("Book.pbk"), "Anna\n1\nh\n\n\n");
    database->Load(HomePath("Book.pbk").c_str());
    Send(MSG_SYNC_WINDOW);
    SyncWindow* sync = Newest<SyncWindow>();
    ASSERT_NE(sync, nullptr);
    Press(LineOf(sync, "Server"), Qt::Key_Escape);
    EXPECT_FALSE(IsOpen(sync));

    Send(MSG_ASK_NUMBER);
    DialNumberWindow* dial = Newest<DialNumberWindow>();
    ASSERT_NE(dial, nullptr);
    Press(LineOf(dial, "Number"), Qt::Key_Escape);
    EXPECT_FALSE(IsOpen(dial));
}

TEST_F(Keyboard, TheNoteWindowClosesWithEscapeOrItsCloseButton) {
    FillStore({{"Anna", "1", 'h', "the note"}});
    // The window is opened anew in each round, because each way of closing ends it: first Escape,
    // then the button.
    for (bool button : {false, true}) {
        List()->Select(0);
        Send(MSG_NOTE);
        NoteWindow* window = Newest<NoteWindow>();
        ASSERT_NE(window, nullptr);
        auto* text = dynamic_cast<BTextView*>(window->FindView("Note"));
        auto* close = dynamic_cast<BButton*>(window->FindView("Close"));
        ASSERT_NE(close, nullptr);
        // The button lies wholly inside the window, below the note.
        EXPECT_TRUE(window->Bounds().Contains(close->Frame().LeftTop()));
        EXPECT_TRUE(window->Bounds().Contains(close->Frame().RightBottom()));
        // The text's own frame is relative to the scroll view around it, so the parent's frame is
        // the one that can be compared with the button's.
        EXPECT_GT(close->Frame().top, text->Parent()->Frame().bottom);
        if (button)
            Click(close);
        else
            Press(text->Editor(), Qt::Key_Escape);
        ProcessEvents();
        EXPECT_FALSE(IsOpen(window)) << button;
    }
}

// ---- The guide ----

TEST_F(Keyboard, TheGuidesKeyTableNamesEveryShortcut) {
    std::string guide = ReadFile(ProgramPath("Doc/Readme.html"));
    size_t start = guide.find("<h2 id=\"keys\">");
    // Must stop the test here, because substr throws when its start is npos.
    ASSERT_NE(start, std::string::npos);
    std::string table = guide.substr(start, guide.find("</table>", start) - start);
    // The keys as the table writes them: <kbd>Ctrl</kbd>+<kbd>Shift</kbd>+<kbd>N</kbd>.
    std::set<std::string> listed;
    // Matches one key or a run of keys joined by plus signs as a single entry. With the tags
    // stripped, Ctrl, Shift and N become "Ctrl+Shift+N", the same form that the shortcut's
    // toString gives.
    std::regex key("(<kbd>[^<]+</kbd>)(\\+<kbd>[^<]+</kbd>)*");
    for (std::sregex_iterator it(table.begin(), table.end(), key), end; it != end; ++it)
        listed.insert(std::regex_replace(it->str(), std::regex("</?kbd>"), ""));
    std::set<std::string> keys = {"F10", "Alt+F", "Alt+E", "Alt+S", "Alt+D", "Alt+?", "Esc",
                                  "Enter"};
    // The fixed keys above are joined by those of the live actions, so a newly added shortcut
    // fails this test until the table lists it.
    for (auto [menu, action] : MenuActions())
        if (!action->shortcut().isEmpty()) keys.insert(action->shortcut().toString().toStdString());
    // There is no check for an empty shortcut here, so each action of the main window must have a
    // key: an empty one could not match a table entry.
    for (QAction* action : Main()->Widget()->actions())
        keys.insert(action->shortcut().toString().toStdString());
    for (const std::string& k : keys)
        EXPECT_EQ(listed.count(k), 1u) << k;
}

// ---- The title ----

TEST_F(Keyboard, TheTitleNamesTheBookAndMarksUnsavedChanges) {
    // Reads the title of the native window, where Qt has already replaced its "[*]" placeholder by
    // the mark or by nothing. The widget's own title would still contain the placeholder.
    auto shown = [&] { return Main()->Widget()->windowHandle()->title().toStdString(); };
    EXPECT_EQ(shown(), "Untitled — Vindara");
    EXPECT_FALSE(Main()->IsModified());

    // The file name contains Qt's placeholder for the unsaved mark. It must be shown as it stands,
    // with the real mark after the whole name.
    WriteFile(HomePath("Work [*] book.pbk"), "Anna\n1\nh\n\n\n");
    ChooseAndConfirm(MSG_LOAD, {HomePath("Work [*] book.pbk")});
    EXPECT_EQ(shown(), "Work [*] book.pbk — Vindara");

    List()->Select(0);
    Send(MSG_DELETE);
    EXPECT_TRUE(Main()->IsModified());
    EXPECT_EQ(shown(), "Work [*] book.pbk* — Vindara");

    ChooseAndConfirm(MSG_SAVE_AS, {HomePath("Saved.pbk")});
    EXPECT_EQ(shown(), "Saved.pbk — Vindara");
    EXPECT_FALSE(Main()->IsModified());

    // Brings back the contact deleted before the save, so the book differs from its file again and
    // the mark must return.
    Send(MSG_UNDO);
    EXPECT_EQ(shown(), "Saved.pbk* — Vindara");
    // The answer has to be waiting before the command is sent, because the question about unsaved
    // changes comes up while New is being handled.
    answers = {2}; // Don't save
    Send(MSG_NEW);
    EXPECT_EQ(shown(), "Untitled — Vindara");
}

} // namespace

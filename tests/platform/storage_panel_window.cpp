// The file panel's window, used as a person would: every name in a folder is listed and chosen
// as the bytes the file system holds (names that are not UTF-8 too), folders are entered, typed
// names are checked, a type filters the list, and a save panel asks before replacing a file.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QCompleter>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "EventLoop.h"
#include "PanelDialog.h"
#include "TempFolder.h"
#include "panel_replies.h"
#include <AppDefs.h>
#include <Application.h>
#include <FilePanel.h>
#include <Message.h>
#include <TestingHooks.h>

namespace {

// Drives the real window with simulated keys and clicks. The widgets are found by their object
// names, and whatever a panel sends ends up in app->received, where the tests read it.
class PanelWindow : public TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        // The application object must exist before a panel is shown, since the panels here name no
        // other receiver for their messages.
        app = new PanelReplies;
    }
    void TearDown() override {
        // The condition does the work: each call cancels one panel, and the loop ends when none is
        // left. A test that stopped halfway thus leaves no window for the next one to find.
        while (CancelNewestFilePanelForTesting()) {
        }
        // Lets events still waiting be handled while the application object exists; only then is
        // it deleted, and the folder last.
        ProcessEvents();
        delete app;
        TempFolder::TearDown();
    }

    // Shows a panel on the test's folder and finds its window.
    PanelDialog* Show(file_panel_mode mode, const char* extension = nullptr) {
        entry_ref start(folder.c_str());
        auto* panel = new BFilePanel(mode, nullptr, &start);
        // Set before the panel is shown, so the list is filtered from the start.
        if (extension) panel->SetFileType("Phone books", extension);
        panel->Show();
        // Takes the first visible panel it meets, so a test must confirm or cancel one panel
        // before it shows the next, or it may get the old window back.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<PanelDialog*>(w); d && d->isVisible()) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(d)); // for its keyboard shortcuts
                return d;
            }
        // Records the failure without ending the test, which is why callers assert that the result
        // is not null.
        ADD_FAILURE() << "no panel window";
        return nullptr;
    }
    static QTreeWidget* List(PanelDialog* d) { return d->findChild<QTreeWidget*>("entries"); }
    static QLineEdit* NameField(PanelDialog* d) { return d->findChild<QLineEdit*>("name"); }
    // A hidden label counts as no notice, whatever text it still holds.
    static QString Notice(PanelDialog* d) {
        QLabel* notice = d->findChild<QLabel*>("notice");
        return notice->isVisible() ? notice->text() : QString();
    }
    // Compares the whole label and takes any widget, so it serves the panel as well as the message
    // box that asks about replacing.
    static QPushButton* Button(QWidget* d, const QString& text) {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    // The row of the entry with these name bytes, or null.
    static QTreeWidgetItem* Row(PanelDialog* d, const std::string& name) {
        // Compares the bytes kept in the row's user data and not its text, since different names
        // that are not UTF-8 can look the same once decoded.
        QTreeWidget* list = List(d);
        for (int i = 0; i < list->topLevelItemCount(); i++)
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toByteArray().toStdString() == name)
                return list->topLevelItem(i);
        return nullptr;
    }
    // The texts as a person reads them, from top to bottom, for checks of order and filtering.
    static QStringList Shown(PanelDialog* d) {
        QStringList texts;
        for (int i = 0; i < List(d)->topLevelItemCount(); i++)
            texts.append(List(d)->topLevelItem(i)->text(0));
        return texts;
    }
    static void ClickRow(PanelDialog* d, QTreeWidgetItem* row,
                         Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTreeWidget* list = List(d);
        // The rectangle of a row is in viewport coordinates, so a row scrolled out of view has to
        // be brought in first or the click would miss it.
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                          list->visualItemRect(row).center());
    }
    static void DoubleClickRow(PanelDialog* d, QTreeWidgetItem* row) {
        QTreeWidget* list = List(d);
        list->scrollToItem(row);
        // A person's double click: a press and release, then the second press as a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(row).center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualItemRect(row).center());
    }
    // Reads the first message only, so assert the number of messages before calling it.
    std::vector<std::string> Refs() { return RefsOf(app->received.at(0)); }

    PanelReplies* app;
};

// Latin-1, stray continuation bytes, a line break: each is listed once, shown decoded, and
// chosen as exactly its bytes, whether confirmed with the button, a double click or Enter.
TEST_F(PanelWindow, EveryNameIsChosenAsTheBytesOfTheFile) {
    // The enumerator Button hides the fixture's method of that name inside this test, hence the
    // "this->" below.
    enum How { Button, DoubleClick, EnterKey };
    const struct {
        std::string name;
        How how;
    } cases[] = {{"book.pbk", Button},
                 {"caf\xE9.pbk", Button},
                 {"\xFF\xFE\x80.pbk", DoubleClick},
                 {"two\nlines.pbk", EnterKey},
                 {"caf\xC3\xA9.pbk", EnterKey}}; // the UTF-8 twin of the Latin-1 name
    // All files are there in every round, so the Latin-1 name and its UTF-8 twin lie side by side
    // and a mix-up between them would be seen.
    for (const auto& c : cases)
        MakeFile(c.name);
    for (const auto& c : cases) {
        // The application object lives through all the rounds, so the previous reply has to go
        // before the count is checked again.
        app->received.clear();
        PanelDialog* panel = Show(B_OPEN_PANEL);
        ASSERT_NE(panel, nullptr);
        QTreeWidgetItem* row = Row(panel, c.name);
        ASSERT_NE(row, nullptr) << c.name;
        // Decoding with an explicit size covers all the bytes of the name; each invalid one is
        // shown as U+FFFD.
        EXPECT_EQ(row->text(0), QString::fromUtf8(c.name.data(), qsizetype(c.name.size())));
        if (c.how == DoubleClick) {
            DoubleClickRow(panel, row);
        } else {
            ClickRow(panel, row);
            if (c.how == Button)
                QTest::mouseClick(this->Button(panel, "Open"), Qt::LeftButton);
            else
                QTest::keyClick(List(panel), Qt::Key_Return);
        }
        // The reply arrives through the event loop, so it must run before the messages are
        // counted.
        ProcessEvents();
        ASSERT_EQ(app->received.size(), 1u) << c.name;
        EXPECT_EQ(Refs(), std::vector<std::string>{File(c.name)});
        // Cancelling returns false when no panel is open, which shows that confirming has already
        // closed this one.
        EXPECT_FALSE(CancelNewestFilePanelForTesting()) << "the panel ended itself";
    }
}

TEST_F(PanelWindow, FoldersWithAnyNameAreEnteredAndLeft) {
    // MakeFolder returns the full path in raw bytes, which the panel's Folder() must match
    // exactly.
    std::string inner = MakeFolder("d\xE9j\xE0");
    MakeFile("d\xE9j\xE0/x.pbk");
    PanelDialog* panel = Show(B_OPEN_PANEL);
    ASSERT_NE(panel, nullptr);
    DoubleClickRow(panel, Row(panel, "d\xE9j\xE0"));
    EXPECT_EQ(panel->Folder(), inner);
    EXPECT_EQ(Shown(panel), QStringList{"x.pbk"});
    QTest::keyClick(List(panel), Qt::Key_Backspace); // up again, back on the folder's row
    EXPECT_EQ(panel->Folder(), folder.string());
    // Going up selects the folder just left, found again by its bytes, so a person can go on from
    // the same place.
    EXPECT_EQ(List(panel)->currentItem(), Row(panel, "d\xE9j\xE0"));
    // Enter on a folder's row goes in; Enter on a file's row chooses it.
    ClickRow(panel, Row(panel, "d\xE9j\xE0"));
    QTest::keyClick(List(panel), Qt::Key_Return);
    EXPECT_EQ(panel->Folder(), inner);
    // Entering folders sends nothing; only the choice of a file does.
    EXPECT_TRUE(app->received.empty());
    ClickRow(panel, Row(panel, "x.pbk"));
    QTest::keyClick(List(panel), Qt::Key_Return);
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    EXPECT_EQ(Refs(), std::vector<std::string>{inner + "/x.pbk"});
}

TEST_F(PanelWindow, SeveralFilesAreChosenTogether) {
    MakeFile("a.pbk");
    MakeFile("b\xE9.pbk");
    MakeFolder("sub");
    PanelDialog* panel = Show(B_OPEN_PANEL);
    ASSERT_NE(panel, nullptr);
    ClickRow(panel, Row(panel, "a.pbk"));
    ClickRow(panel, Row(panel, "sub"), Qt::ControlModifier); // folders are not chosen
    ClickRow(panel, Row(panel, "b\xE9.pbk"), Qt::ControlModifier);
    // With several files chosen, the field shows each name in quotes and decoded. The folder
    // between them is selected in the list but not named here.
    EXPECT_EQ(NameField(panel)->text(), QString::fromUtf8("\"a.pbk\" \"b\uFFFD.pbk\""));
    QTest::mouseClick(Button(panel, "Open"), Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    // The message carries the byte E9 although the field showed U+FFFD, so the choice comes from
    // the rows and not from the field's text.
    EXPECT_EQ(Refs(), (std::vector<std::string>{File("a.pbk"), File("b\xE9.pbk")}));
}

// A typed name is UTF-8, relative to the folder shown or absolute; one that names nothing gets
// a notice and the panel stays.
TEST_F(PanelWindow, TypedNamesInAnOpenPanel) {
    MakeFile("sub/typed.pbk");
    const struct {
        const char* typed;
        std::string chosen; // "" when nothing is chosen
        std::string folderAfter;
        const char* notice;
    } cases[] = {
        {"missing.pbk", "", folder.string(), "There is no file"},
        {"sub", "", File("sub"), ""},
        {"sub/./typed.pbk", File("sub/typed.pbk"), "", ""},
        {"../sub/typed.pbk", File("sub/typed.pbk"), "", ""},
    };
    for (const auto& c : cases) {
        app->received.clear();
        PanelDialog* panel = Show(B_OPEN_PANEL);
        ASSERT_NE(panel, nullptr);
        // True for a name that begins with "../". That case starts inside "sub", so the path leads
        // up and back into the same folder; from the test's own folder it would look for "sub"
        // beside it.
        if (std::string(c.typed).rfind("../", 0) == 0) panel->Enter(File("sub"));
        QTest::keyClicks(NameField(panel), c.typed);
        QTest::keyClick(NameField(panel), Qt::Key_Return);
        ProcessEvents();
        EXPECT_TRUE(Notice(panel).contains(c.notice))
            << c.typed << ": " << Notice(panel).toStdString();
        // Nothing is chosen in two different ways: a missing name leaves the panel where it was,
        // while the name of a folder takes it there. In both the panel is still open and has to be
        // cancelled before the next round.
        if (c.chosen.empty()) {
            EXPECT_TRUE(app->received.empty()) << c.typed;
            EXPECT_EQ(panel->Folder(), c.folderAfter) << c.typed;
            EXPECT_TRUE(CancelNewestFilePanelForTesting());
        } else {
            ASSERT_EQ(app->received.size(), 1u) << c.typed;
            EXPECT_EQ(Refs(), std::vector<std::string>{c.chosen}) << c.typed;
        }
    }
}

TEST_F(PanelWindow, ATypeShowsItsFilesFirstAndHiddenFilesWait) {
    // Mixes upper and lower case, another type, a hidden file and two numbers, so that each rule
    // of the list has a name it applies to.
    for (const char* name : {"a.pbk", "B.PBK", "c.txt", ".hidden.pbk", "10.pbk", "9.pbk"})
        MakeFile(name);
    MakeFolder("zfolder");
    PanelDialog* panel = Show(B_OPEN_PANEL, ".pbk");
    ASSERT_NE(panel, nullptr);
    // Folders first, then names as a person orders them (9 before 10).
    EXPECT_EQ(Shown(panel), (QStringList{"zfolder", "9.pbk", "10.pbk", "a.pbk", "B.PBK"}));
    auto* type = panel->findChild<QComboBox*>("type");
    EXPECT_EQ(type->currentText(), "Phone books (*.pbk)");
    type->setCurrentIndex(1); // All files
    EXPECT_TRUE(Shown(panel).contains("c.txt"));
    // "All files" lifts only the filter by type; hidden files have a switch of their own.
    EXPECT_FALSE(Shown(panel).contains(".hidden.pbk"));
    // The shortcut and the check box are one setting, so the box must be ticked as well as the
    // list changed.
    QTest::keyClick(panel, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(panel->findChild<QCheckBox*>("hidden")->isChecked());
    EXPECT_TRUE(Shown(panel).contains(".hidden.pbk"));
}

TEST_F(PanelWindow, TheListFollowsTheFolder) {
    MakeFile("old.pbk");
    PanelDialog* panel = Show(B_OPEN_PANEL);
    ASSERT_NE(panel, nullptr);
    // The choice is made before the folder changes, so there is something to lose when the list is
    // filled again.
    ClickRow(panel, Row(panel, "old.pbk"));
    MakeFile("new.pbk");
    // The panel learns of the new file by itself and only after a while, so the test waits for the
    // row and does not look just once.
    EXPECT_TRUE(WaitUntil([&] { return Row(panel, "new.pbk") != nullptr; }));
    // The row is looked up afresh, because an update may have replaced the list's items.
    EXPECT_TRUE(Row(panel, "old.pbk")->isSelected()); // the choice stays
}

TEST_F(PanelWindow, AFolderThatCannotBeOpenedLeavesThePanelWhereItWas) {
    PanelDialog* panel = Show(B_OPEN_PANEL);
    ASSERT_NE(panel, nullptr);
    auto* field = panel->findChild<QLineEdit*>("folder");
    field->setFocus();
    // Replaces the path shown there; the Enter that follows asks the panel to go to a folder that
    // does not exist.
    field->setText(QString::fromStdString(File("nowhere")));
    QTest::keyClick(field, Qt::Key_Return);
    // The move is given up as a whole: the panel stays in its old folder, says why and sends
    // nothing.
    EXPECT_EQ(panel->Folder(), folder.string());
    EXPECT_TRUE(Notice(panel).contains("Cannot open the folder")) << Notice(panel).toStdString();
    EXPECT_TRUE(app->received.empty());
}

// The name's bytes reach the message as they are, the type's extension added to a name that
// has none; a name of an existing file is replaced only when the person says so.
TEST_F(PanelWindow, SavePanelSendsTheFolderAndTheNameAsBytes) {
    MakeFolder("sub");
    // "new" has no extension and becomes "new.pbk", while "in.txt" keeps its own although the
    // panel's type is ".pbk". An empty name in a row means that no message is expected.
    const struct {
        const char* typed;
        std::string directory, name;
        const char* notice;
    } cases[] = {
        {"new", folder.string(), "new.pbk", ""},
        {"sub/in.txt", File("sub"), "in.txt", ""},
        {"~/..", "", "", ""}, // a folder: entered
        {"missing/x", "", "", "There is no folder"},
        {"", "", "", "Type a name for the file."},
    };
    for (const auto& c : cases) {
        app->received.clear();
        PanelDialog* panel = Show(B_SAVE_PANEL, ".pbk");
        ASSERT_NE(panel, nullptr);
        QTest::keyClicks(NameField(panel), c.typed);
        QTest::mouseClick(Button(panel, "Save"), Qt::LeftButton);
        ProcessEvents();
        EXPECT_TRUE(Notice(panel).contains(c.notice)) << c.typed;
        // These rows end with the panel still open, so it is cancelled here, and the next round's
        // Show finds only its own window.
        if (c.name.empty()) {
            EXPECT_TRUE(app->received.empty()) << c.typed;
            EXPECT_TRUE(CancelNewestFilePanelForTesting());
            continue;
        }
        ASSERT_EQ(app->received.size(), 1u) << c.typed;
        // A save panel sends the folder as a reference and the name as a separate string, since
        // the file need not exist yet. The name pointer leads into the stored message, so the
        // message has to stay while it is read.
        entry_ref directory;
        const char* name = nullptr;
        ASSERT_EQ(app->received[0].FindRef("directory", &directory), B_OK);
        ASSERT_EQ(app->received[0].FindString("name", &name), B_OK);
        EXPECT_EQ(directory.path, c.directory);
        EXPECT_EQ(std::string(name), c.name);
    }
}

TEST_F(PanelWindow, SavingOverAFileAsksAndItsDefaultKeepsTheFile) {
    // The content is compared again at the end to show that confirming the replacement does not
    // touch the file.
    std::string existing = MakeFile("caf\xE9.pbk", "kept");
    PanelDialog* panel = Show(B_SAVE_PANEL, ".pbk");
    ASSERT_NE(panel, nullptr);
    ClickRow(panel, Row(panel, "caf\xE9.pbk"));
    EXPECT_EQ(NameField(panel)->text(), QString::fromUtf8("caf\uFFFD.pbk"));
    // Looks the box up each time it is called, because it comes and goes during the test and a
    // kept pointer would outlast it.
    auto question = [&] { return panel->findChild<QMessageBox*>("replaceQuestion"); };
    QTest::mouseClick(Button(panel, "Save"), Qt::LeftButton);
    // The question opens without blocking the test, so its appearance has to be waited for; the
    // key press below needs a visible box.
    ASSERT_TRUE(WaitUntil([&] { return question() && question()->isVisible(); }));
    EXPECT_TRUE(question()->text().contains("already exists"));
    QTest::keyClick(question(), Qt::Key_Return); // the default: Cancel
    // Waits until the first box is gone, so that the next search cannot find it again.
    ASSERT_TRUE(WaitUntil([&] { return !question(); }));
    EXPECT_TRUE(app->received.empty());
    EXPECT_TRUE(panel->isVisible());

    // The name field was not touched after the refusal, so the same name leads to the same
    // question.
    QTest::mouseClick(Button(panel, "Save"), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return question() && question()->isVisible(); }));
    QTest::mouseClick(Button(question(), "Replace"), Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    const char* name = nullptr;
    ASSERT_EQ(app->received[0].FindString("name", &name), B_OK);
    // The field shows U+FFFD, but the message holds the byte E9 of the chosen row; made from the
    // field's text, it would name a different file.
    EXPECT_EQ(std::string(name), "caf\xE9.pbk");
    EXPECT_EQ(Read(existing), "kept"); // the panel itself writes nothing
}

// A name chosen from the list keeps its bytes when the person moves to another folder to save
// it there.
TEST_F(PanelWindow, ANameChosenFromTheListGoesAlongToAnotherFolder) {
    MakeFile("caf\xE9.pbk");
    std::string sub = MakeFolder("sub");
    PanelDialog* panel = Show(B_SAVE_PANEL);
    ASSERT_NE(panel, nullptr);
    // A single click takes the name into the field; the double click on the folder then moves the
    // panel without losing it.
    ClickRow(panel, Row(panel, "caf\xE9.pbk"));
    DoubleClickRow(panel, Row(panel, "sub"));
    EXPECT_EQ(panel->Folder(), sub);
    // "sub" holds no file of this name, so no question about replacing comes up and the reply is
    // sent at once.
    QTest::mouseClick(Button(panel, "Save"), Qt::LeftButton);
    ProcessEvents();
    ASSERT_EQ(app->received.size(), 1u);
    entry_ref directory;
    const char* name = nullptr;
    ASSERT_EQ(app->received[0].FindRef("directory", &directory), B_OK);
    ASSERT_EQ(app->received[0].FindString("name", &name), B_OK);
    // The folder is the one entered last, not the one the name was picked from.
    EXPECT_EQ(directory.path, sub);
    EXPECT_EQ(std::string(name), "caf\xE9.pbk");
}

TEST_F(PanelWindow, ANewFolderIsMadeAndEntered) {
    PanelDialog* panel = Show(B_SAVE_PANEL);
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->findChild<QWidget*>("newFolder"), Qt::LeftButton);
    QDialog* ask = nullptr;
    // The lambda assigns the dialog while it searches, so the pointer is set as soon as the wait
    // succeeds. The pointer itself is the condition.
    ASSERT_TRUE(WaitUntil([&] { return (ask = panel->findChild<QDialog*>("newFolderQuestion")); }));
    QLineEdit* field = ask->findChild<QLineEdit*>();
    // Selected first, so that typing replaces whatever the field already holds.
    field->selectAll();
    QTest::keyClicks(field, "Books");
    QTest::keyClick(field, Qt::Key_Return);
    ProcessEvents();
    EXPECT_TRUE(std::filesystem::is_directory(File("Books")));
    // Making the folder is not enough: the panel also moves into it, ready to save there.
    EXPECT_EQ(panel->Folder(), File("Books"));
}

// A panel given no folder opens where the last one was confirmed.
TEST_F(PanelWindow, APanelOpensWhereTheLastOneWasConfirmed) {
    std::string sub = MakeFolder("sub");
    MakeFile("sub/b.pbk");
    ASSERT_NE(Show(B_OPEN_PANEL), nullptr);
    // The confirmed file lies in "sub" although the panel was opened one level above, so the two
    // folders can be told apart below.
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({sub + "/b.pbk"}));
    (new BFilePanel(B_SAVE_PANEL))->Show();
    // Searched for here and not with Show, which would pass a starting folder and so hide what
    // this test is about.
    PanelDialog* next = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<PanelDialog*>(w); d && d->isVisible()) next = d;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Folder(), sub);
}

} // namespace

namespace {

// Points the configuration folder into the temporary one, so the bookmarks come from the test and
// not from the person running it.
class PanelPlaces : public PanelWindow {
protected:
    void SetUp() override {
        PanelWindow::SetUp();
        base = folder.string();
        config = base + "/config";
        // Copied into a string before setenv changes the variable. The optional tells a variable
        // that was not set from one that was set to nothing, so that TearDown can restore either
        // state.
        saved = getenv("XDG_CONFIG_HOME") ? std::optional<std::string>(getenv("XDG_CONFIG_HOME"))
                                          : std::nullopt;
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the later tests must find it as it was.
        if (saved)
            setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        PanelWindow::TearDown();
    }
    static QListWidget* Places(PanelDialog* d) { return d->findChild<QListWidget*>("places"); }
    // Gives the position and not the item, so that a test can also check the order; -1 means that
    // no place has this label.
    static int PlaceRow(PanelDialog* d, const QString& label) {
        for (int i = 0; i < Places(d)->count(); i++)
            if (Places(d)->item(i)->text() == label) return i;
        return -1;
    }
    std::string base, config;
    std::optional<std::string> saved;
};

TEST_F(PanelPlaces, HomeBookmarksVolumesAndRecentFilesAreOffered) {
    std::string marked = base + "/Work books";
    std::string latin = base + "/caf\xe9";
    // The bookmarked folders have to exist as well, since the test goes into them.
    for (const std::string& f : {marked, latin, config + "/gtk-3.0"})
        std::filesystem::create_directories(f);
    // Each line is an address, with a label after a space if there is one. In the first, "%20"
    // stands for the space in the folder's name and "Work" is the label. The second has no label,
    // so the folder's own name is shown, and "%E9" is a single byte that is not UTF-8. The third
    // is not a local file.
    MakeFile("config/gtk-3.0/bookmarks",
              "file://" + base + "/Work%20books Work\nfile://" + base + "/caf%E9\nsmb://x/y\n");
    MakeFile("Work books/a.pbk", "x");

    PanelDialog* d = Show(B_OPEN_PANEL);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(Places(d), nullptr);
    EXPECT_EQ(PlaceRow(d, "Home"), 0);
    EXPECT_GE(PlaceRow(d, "Computer"), 0) << "the root volume";
    int work = PlaceRow(d, "Work");
    // Asserted, because the row is used below to fetch the item that is clicked.
    ASSERT_GE(work, 0);
    EXPECT_GE(PlaceRow(d, QString::fromUtf8("caf\xef\xbf\xbd")), 0) << "a name that is not UTF-8";
    // "y" is the label the network address would get from its last part.
    EXPECT_EQ(PlaceRow(d, "y"), -1) << "only local files";
    QTest::mouseClick(Places(d)->viewport(), Qt::LeftButton, {},
                      Places(d)->visualItemRect(Places(d)->item(work)).center());
    EXPECT_EQ(d->Folder(), marked);
    int latinRow = PlaceRow(d, QString::fromUtf8("caf\xef\xbf\xbd"));
    QTest::mouseClick(Places(d)->viewport(), Qt::LeftButton, {},
                      Places(d)->visualItemRect(Places(d)->item(latinRow)).center());
    // The label showed U+FFFD, yet the panel went to the folder with the byte E9, so the place
    // keeps its path as bytes.
    EXPECT_EQ(d->Folder(), latin);

    // A file chosen in one panel is a place of the next.
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({marked + "/a.pbk"}));
    ProcessEvents();
    d = Show(B_OPEN_PANEL);
    int recent = PlaceRow(d, "Recent: a.pbk");
    ASSERT_GE(recent, 0);
    QTest::mouseClick(Places(d)->viewport(), Qt::LeftButton, {},
                      Places(d)->visualItemRect(Places(d)->item(recent)).center());
    // A recent file leads to its folder and puts its name into the field, ready to be confirmed.
    EXPECT_EQ(d->Folder(), marked);
    EXPECT_EQ(NameField(d)->text(), "a.pbk");

    // The program's own recent documents (kept from earlier runs) take the list's place.
    MakeFile("Work books/b.pbk", "x");
    // Closed first, so that the next Show finds the new panel and not this one.
    ASSERT_TRUE(CancelNewestFilePanelForTesting());
    ProcessEvents();
    // Replaces the whole list: "a.pbk", offered a moment ago, is gone from the next panel.
    BFilePanel::SetRecentFiles({marked + "/b.pbk"});
    d = Show(B_OPEN_PANEL);
    EXPECT_GE(PlaceRow(d, "Recent: b.pbk"), 0);
    EXPECT_EQ(PlaceRow(d, "Recent: a.pbk"), -1);
    // The list belongs to the class and outlives the panels, so it is emptied for the tests that
    // follow.
    BFilePanel::SetRecentFiles({});
}

TEST_F(PanelPlaces, TypingInAnOpenPanelsListWritesTheNameAndPathsAreCompleted) {
    std::filesystem::create_directories(base + "/books");
    MakeFile("books/Family.pbk", "x");
    PanelDialog* d = Show(B_OPEN_PANEL);
    ASSERT_NE(d, nullptr);
    List(d)->setFocus();
    // The keys go to the list, which hands them on: the focus moves to the name field, and the
    // first letter must not be lost on the way.
    QTest::keyClicks(List(d), "books/Fam");
    EXPECT_TRUE(NameField(d)->hasFocus());
    // Only the nine characters typed are compared, as a completion may stand after them.
    EXPECT_EQ(NameField(d)->text().left(9), "books/Fam");
    // The name field offers what the folder shown holds; the folder field, folders.
    QCompleter* names = NameField(d)->completer();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->model()->rowCount(), 1);
    // The suggestion keeps the "books/" that was typed, so accepting it gives a path that still
    // works from the folder shown.
    EXPECT_EQ(names->model()->index(0, 0).data().toString(), "books/Family.pbk");
    QLineEdit* folderField = d->findChild<QLineEdit*>("folder");
    // Emptied first, so that the absolute path typed next does not follow the old one.
    folderField->clear();
    QTest::keyClicks(folderField, QString::fromStdString(base) + "/bo");
    QCompleter* folders = folderField->completer();
    // One suggestion is expected, asserted before it is read. It ends in a slash, so a person can
    // go on typing the next folder.
    ASSERT_EQ(folders->model()->rowCount(), 1);
    EXPECT_EQ(folders->model()->index(0, 0).data().toString(),
              QString::fromStdString(base) + "/books/");
    // Enter opens what was typed.
    NameField(d)->setText("books/Family.pbk");
    QTest::keyClick(NameField(d), Qt::Key_Return);
    ProcessEvents();
    // The file was typed with its folder and never picked from the list, and one reply still
    // comes.
    ASSERT_EQ(app->received.size(), 1u);
}

} // namespace

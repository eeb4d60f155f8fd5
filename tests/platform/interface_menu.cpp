// Menus: items post their message to the window, by the mouse or by Ctrl with their shortcut;
// radio-mode menus keep the chosen item marked; the bar fits its items.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EventLoop.h"
#include <Menu.h>
#include <MenuBar.h>
#include <MenuItem.h>
#include <Message.h>
#include <View.h>
#include <Window.h>

namespace {

// Builds a window with a menu bar, chooses items through their Qt actions or by keys, and checks
// what the window receives and which items are marked. Choosing an item changes marks at once but
// only posts its message, so tests run ProcessEvents between the choice and the check of the
// record. Each record keeps the message's code and, for skin items, the path it carried. The
// fixture's File menu is a plain one and its Skins menu is in radio mode, so the two behaviours
// can be compared.
struct Received {
    uint32 what;
    std::string skin;
};

class MenuWindow : public BWindow {
public:
    MenuWindow() : BWindow(BRect(100, 100, 550, 560), "Menus", B_TITLED_WINDOW, B_NOT_RESIZABLE) {}
    void MessageReceived(BMessage* message) override {
        // Starts as a valid empty string because most items' messages carry no SkinPath, and the
        // std::string built from it below must not be given null. That string is a copy, so the
        // record does not depend on the message staying alive.
        const char* skin = "";
        message->FindString("SkinPath", &skin);
        received.push_back({message->what, skin});
    }
    std::vector<uint32> Codes() const {
        std::vector<uint32> codes;
        for (const Received& r : received)
            codes.push_back(r.what);
        return codes;
    }
    std::vector<Received> received;
};

// Puts the path in the message so that a test can tell which skin was chosen, since all skin items
// share one code. For "Ocean" the path is "/skins/Ocean". The joined string is a temporary that is
// gone once the AddString statement ends.
BMenuItem* skinItem(const char* name) {
    auto* message = new BMessage('skin');
    message->AddString("SkinPath", (std::string("/skins/") + name).c_str());
    return new BMenuItem(name, message);
}

class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        window = new MenuWindow;
        auto* main = new BView(BRect(0, 0, 450, 460), "MainView", B_FOLLOW_ALL, B_WILL_DRAW);
        bar = new BMenuBar(BRect(0, 0, 450, 18), "MenuBar");
        main->AddChild(bar);
        file = new BMenu("File");
        bar->AddItem(file);
        file->AddItem(new BMenuItem("New", new BMessage('new'), 'N'));
        file->AddItem(new BMenuItem("Load ...", new BMessage('load'), 'L'));
        file->AddItem(new BMenuItem("No key", new BMessage('nkey')));
        skins = new BMenu("Skins");
        // Radio mode is set before any item is added or marked, so the mark placed on "Ocean"
        // below already follows the one-mark rule.
        skins->SetRadioMode(true);
        bar->AddItem(skins);
        skins->AddItem(skinItem("Default"));
        skins->AddItem(skinItem("Ocean"));
        skins->AddItem(skinItem("R&B"));
        skins->ItemAt(1)->SetMarked(true);
        window->AddChild(main);
        window->Show();
        // Qt fires shortcuts only in an active window, so the keyboard tests depend on this wait.
        // If it times out, the assertion skips the test's body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->Widget()));
    }
    void TearDown() override { window->Quit(); }

    MenuWindow* window;
    BMenuBar* bar;
    BMenu* file;
    BMenu* skins;
};

TEST_F(Menus, StructureAsBuilt) {
    EXPECT_EQ(bar->CountItems(), 2);
    EXPECT_EQ(bar->SubmenuAt(1), skins);
    // The bar holds menus 0 and 1; an index past the end gives null, as it does for ItemAt(3) on
    // the three-item File menu.
    EXPECT_EQ(bar->SubmenuAt(2), nullptr);
    EXPECT_EQ(file->CountItems(), 3);
    EXPECT_STREQ(file->ItemAt(1)->Label(), "Load ...");
    EXPECT_EQ(file->ItemAt(3), nullptr);
    EXPECT_EQ(file->ItemAt(0)->Shortcut(), 'N');
    EXPECT_EQ(file->ItemAt(0)->Menu(), file);
    EXPECT_EQ(skins->Supermenu(), bar);
    // Labels are shown as they are, '&' included, with the first letter not taken yet
    // underlined for the Alt key; the label reads back as given.
    EXPECT_EQ(skins->ItemAt(2)->Action()->text(), QString("&R&&B"));
    // In a Qt action's text a single & marks the Alt letter and && stands for a real one, so that
    // text differs from the label. The label must not be read back from it unconverted.
    EXPECT_STREQ(skins->ItemAt(2)->Label(), "R&B");
    EXPECT_EQ(file->ItemAt(0)->Action()->shortcut(), QKeySequence("Ctrl+N"));
}

TEST_F(Menus, BarKeepsItsWidthAndFitsItsHeight) {
    QMenuBar* qbar = static_cast<QMenuBar*>(bar->Widget());
    EXPECT_EQ(bar->Frame().Width(), 450);
    // The bar asked for edges 0 to 18 but takes the height Qt wants for its items. IntegerHeight()
    // is one less than the pixel rows, hence the + 1.
    EXPECT_EQ(bar->Frame().IntegerHeight() + 1, qbar->sizeHint().height());
    EXPECT_EQ(qbar->geometry(), QRect(0, 0, 451, qbar->sizeHint().height()));
    // A native bar would be drawn by the platform outside the window, and the geometry checked
    // above would then mean nothing.
    EXPECT_FALSE(qbar->isNativeMenuBar());
}

TEST_F(Menus, ChoosingAnItemPostsACopyOfItsMessage) {
    file->ItemAt(1)->Action()->trigger();
    EXPECT_TRUE(window->received.empty()); // posted, not delivered at once
    ProcessEvents();
    EXPECT_EQ(window->Codes(), std::vector<uint32>{'load'});
    // Choosing the item a second time shows that the first post did not use up its message.
    file->ItemAt(1)->Action()->trigger();
    ProcessEvents();
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in the list would split the macro's arguments.
    EXPECT_EQ(window->Codes(), (std::vector<uint32>{'load', 'load'}));
    EXPECT_EQ(file->ItemAt(1)->Message()->what, uint32('load')); // the item keeps its own
    EXPECT_FALSE(file->ItemAt(1)->IsMarked());
}

// A menu as an item of another: it opens from it under its name, its items post to the
// window that holds the bar, and its items can be taken out and the menu greyed.
TEST_F(Menus, ASubmenuPostsToTheWindowAndItsItemsComeAndGo) {
    auto* recent = new BMenu("Open Recent");
    ASSERT_TRUE(file->AddItem(recent));
    EXPECT_FALSE(file->AddItem(recent)) << "a menu is in one place";
    EXPECT_FALSE(file->AddItem(static_cast<BMenu*>(nullptr)));
    ASSERT_EQ(file->CountItems(), 4);
    EXPECT_EQ(file->ItemAt(3)->Submenu(), recent);
    EXPECT_STREQ(file->ItemAt(3)->Label(), "Open Recent");
    EXPECT_EQ(file->ItemAt(3)->Action()->menu(), recent->QtMenu());
    EXPECT_TRUE(file->ItemAt(3)->Action()->text().contains('&')) << "it has an Alt key";
    EXPECT_EQ(recent->Supermenu(), bar);
    for (const char* book : {"a.pbk", "b.pbk", "c.pbk"})
        recent->AddItem(new BMenuItem(book, new BMessage('orec')));
    recent->ItemAt(1)->Action()->trigger();
    ProcessEvents();
    EXPECT_EQ(window->Codes(), std::vector<uint32>{'orec'});

    bool destroyed = false;
    QObject::connect(recent->ItemAt(0)->Action(), &QObject::destroyed, [&] { destroyed = true; });
    // The pointer is fetched before the removal, because afterwards the menu can no longer give
    // it.
    BMenuItem* kept = recent->ItemAt(2);
    // Three items have indexes 0 to 2, so starting at 3 removes nothing and reports false.
    EXPECT_FALSE(recent->RemoveItems(3, 1));
    // A count that runs past the end is cut short: from index 2 only "c.pbk" goes, and the call
    // still succeeds. The false keeps the item alive, so the test has to delete it.
    EXPECT_TRUE(recent->RemoveItems(2, 5, false));
    EXPECT_EQ(kept->Menu(), nullptr);
    EXPECT_FALSE(recent->QtMenu()->actions().contains(kept->Action()));
    delete kept;
    // Without the third argument the removed item is deleted as well, which the destroyed signal
    // of its action confirms.
    EXPECT_TRUE(recent->RemoveItems(0, 1));
    EXPECT_TRUE(destroyed);
    ASSERT_EQ(recent->CountItems(), 1);
    EXPECT_STREQ(recent->ItemAt(0)->Label(), "b.pbk");
    EXPECT_EQ(recent->QtMenu()->actions().size(), 1);

    EXPECT_TRUE(recent->IsEnabled());
    recent->SetEnabled(false);
    EXPECT_FALSE(recent->IsEnabled());
    EXPECT_FALSE(file->ItemAt(3)->Action()->isEnabled()) << "shown greyed in its menu";
}

TEST_F(Menus, CtrlWithTheLetterChoosesTheItem) {
    QTest::keyClick(window->Widget(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(window->Widget(), Qt::Key_L, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(window->Codes(), (std::vector<uint32>{'new', 'load'}));
}

TEST_F(Menus, LetterWithoutCtrlChoosesNothing) {
    QTest::keyClick(window->Widget(), Qt::Key_N);
    QTest::keyClick(window->Widget(), Qt::Key_N, Qt::AltModifier);
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
}

TEST_F(Menus, ShortcutsWorkFromAFocusedChildView) {
    auto* field =
        new BView(BRect(10, 100, 100, 120), "field", B_FOLLOW_NONE, B_WILL_DRAW | B_NAVIGABLE);
    // The fixture adds one child to the window, the main view, so ChildAt(0) is the view that also
    // holds the bar.
    window->ChildAt(0)->AddChild(field);
    field->MakeFocus(true);
    QTest::keyClick(field->Widget(), Qt::Key_N, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(window->Codes(), std::vector<uint32>{'new'});
}

TEST_F(Menus, RadioModeMarksTheChosenItemOnly) {
    EXPECT_EQ(skins->FindMarked(), skins->ItemAt(1));
    skins->ItemAt(2)->Action()->trigger();
    EXPECT_EQ(skins->FindMarked(), skins->ItemAt(2)); // at once
    EXPECT_FALSE(skins->ItemAt(1)->IsMarked());
    EXPECT_TRUE(skins->ItemAt(2)->Action()->isChecked());
    EXPECT_FALSE(skins->ItemAt(1)->Action()->isChecked());
    ProcessEvents();
    // An assertion and not an expectation, because the next lines index the first record.
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_EQ(window->received[0].what, uint32('skin'));
    EXPECT_EQ(window->received[0].skin, "/skins/R&B");
    // Choosing the marked item again keeps it marked.
    skins->ItemAt(2)->Action()->trigger();
    EXPECT_TRUE(skins->ItemAt(2)->IsMarked());
    EXPECT_TRUE(skins->ItemAt(2)->Action()->isChecked());
}

TEST_F(Menus, RadioModeSetMarkedMovesTheMark) {
    skins->ItemAt(0)->SetMarked(true);
    EXPECT_EQ(skins->FindMarked(), skins->ItemAt(0));
    EXPECT_FALSE(skins->ItemAt(1)->IsMarked());
    skins->ItemAt(0)->SetMarked(false);
    // Radio mode allows no mark at all: taking it off the marked item does not move it to another.
    EXPECT_EQ(skins->FindMarked(), nullptr);
}

TEST_F(Menus, PlainMenuItemsDoNotToggleAMark) {
    BMenuItem* item = file->ItemAt(2);
    item->SetMarked(true);
    // A checkable QAction flips its check when triggered, so both the item's mark and the action's
    // check are tested to have stayed on.
    item->Action()->trigger();
    EXPECT_TRUE(item->IsMarked());
    EXPECT_TRUE(item->Action()->isChecked());
    file->ItemAt(0)->Action()->trigger();
    EXPECT_FALSE(file->ItemAt(0)->IsMarked());
    EXPECT_FALSE(file->ItemAt(0)->Action()->isChecked());
}

TEST(MenuWithoutWindow, ItemOutsideAWindowSendsNothing) {
    BMenu menu("Loose");
    auto* item = new BMenuItem("x", new BMessage('x'));
    menu.AddItem(item);
    // The menu hangs from no bar and no window, so there is nowhere to post, and the caller learns
    // it from the return value.
    EXPECT_EQ(item->Invoke(), B_BAD_VALUE);
    EXPECT_EQ(menu.FindMarked(), nullptr);
}

} // namespace

// The keys every desktop program answers, beside the menus' own: Ctrl+O, Ctrl+Shift+S, Ctrl+Q
// (File > Quit), F1 and the Delete key; and the keyboard focus: shown on every control, and
// taken by the buttons from the keyboard only.
#include "ProgramFixture.h"

#include "data.h"

#include <AppDefs.h>
#include <FilePanel.h>
#include <Looper.h>
#include <PictureButton.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include <TestingHooks.h>

class StandardKeys : public RunningProgram {
protected:
    // A key typed in the main window, which the person brings to the front first (a panel
    // shown before may have taken it).
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Main()->Widget()->activateWindow();
        ProcessEvents();
        QTest::keyClick(Main()->Widget(), key, modifiers);
        ProcessEvents();
    }
};

TEST_F(StandardKeys, OpenThePanelsAndTheGuide) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        file_panel_mode mode;
        uint32 sends;
    } cases[] = {
        {"Ctrl+O loads", Qt::Key_O, Qt::ControlModifier, B_OPEN_PANEL, MSG_LOAD},
        {"Ctrl+Shift+S saves as", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, B_SAVE_PANEL,
         B_SAVE_REQUESTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearFilePanelsShownForTesting();
        Press(c.key, c.modifiers);
        ASSERT_EQ(FilePanelsShownForTesting().size(), 1u);
        EXPECT_EQ(FilePanelsShownForTesting()[0].mode, c.mode);
        EXPECT_EQ(FilePanelsShownForTesting()[0].what, c.sends);
        EXPECT_TRUE(CancelNewestFilePanelForTesting());
    }
    Press(Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ProgramPath("Doc/Readme.html"));
}

TEST_F(StandardKeys, CtrlQAsksAboutUnsavedChangesAsTheCloseBoxDoes) {
    FillNumbered(2);
    Saved = false;
    answers = {0}; // Cancel
    Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "You didn't saved anything !!\nAre you sure you want to quit ?");
    EXPECT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->Widget()->isVisible());

    answers = {2}; // Don't save
    Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(WaitUntil([&] {
        ProcessEvents();
        for (BLooper* looper : BLooper::Loopers())
            if (dynamic_cast<MainWindow*>(looper)) return false;
        return true;
    })) << "the main window is still open";
}

TEST_F(StandardKeys, DeleteRemovesTheSelectedRowsAsTheButtonDoes) {
    FillNumbered(5);
    List()->Select(1, false);
    List()->Select(3, true);
    List()->MakeFocus(true);
    QTest::keyClick(List()->Widget(), Qt::Key_Delete);
    ProcessEvents();
    ASSERT_EQ(database->count, 3);
    EXPECT_STREQ(database->people[1]->name, "Contact 2");
    EXPECT_FALSE(Saved);
    EXPECT_EQ(List()->CountItems(), 3);
}

class KeyboardFocus : public RunningProgram {};

TEST_F(KeyboardFocus, AClickOnAButtonLeavesItWithTheList) {
    FillStore({{"Ann", "1", 'h', ""}, {"Bob", "2", 'h', ""}});
    List()->MakeFocus(true);
    Click(View()->Button(0)); // Add: opens the add window
    ProcessEvents();
    EXPECT_FALSE(View()->Button(0)->IsFocus());
    for (BWindow* window : OtherWindows())
        window->Quit();
    ProcessEvents();
    EXPECT_TRUE(List()->IsFocus());
    // The key search goes on working: B selects Bob.
    QTest::keyClick(List()->Widget(), Qt::Key_B);
    ProcessEvents();
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
}

TEST_F(KeyboardFocus, TabReachesTheButtonsAndTheFocusedOneShowsARing) {
    QRgb highlight = QApplication::palette().color(QPalette::Highlight).rgb();
    BPictureButton* add = View()->Button(0);
    QWidget* widget = add->Widget();
    QImage before = widget->grab().toImage();
    List()->MakeFocus(true);
    // From the list, Tab goes on to the buttons.
    for (int i = 0; i < 10 && !add->IsFocus(); i++) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ProcessEvents();
    }
    ASSERT_TRUE(add->IsFocus());
    QImage focused = widget->grab().toImage();
    int ring = 0;
    for (int x = 0; x < focused.width(); x++)
        ring += focused.pixel(x, 1) == highlight && before.pixel(x, 1) != highlight;
    EXPECT_GT(ring, focused.width() / 2) << "no focus ring along the top edge";
    // Space presses the focused button, as a click does.
    QTest::keyClick(widget, Qt::Key_Space);
    ProcessEvents();
    EXPECT_EQ(OtherWindows().size(), 1u);
}

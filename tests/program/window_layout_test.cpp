// The main window as a desktop window: resizable from its first size down to a minimum, the
// list growing with it and the buttons staying under it, the columns fitted to their texts
// (a number is never cut while it fits), long texts ending in an ellipsis, and the size and
// column widths kept in the settings from one run to the next.
#include "ProgramFixture.h"

#include "data.h"

#include <string>

#include <AppDefs.h>
#include <CLVColumn.h>
#include <MenuBar.h>
#include <Font.h>
#include <PictureButton.h>
#include <String.h>
#include <TextControl.h>
#include <Window.h>

#include "EventLoop.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "confloadsave.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace {

const char* kLongNumber = "+34 912 345 678 ext 1234";
const char* kLongName = "Maximilian Alexander von Hohenberg-Wittelsbach und Falkenstein-Oberhausen";

class WindowLayout : public RunningProgram {
protected:
    // The window as the person drags its corner to that size (Frame() terms).
    void ResizeWindow(int width, int height) {
        Main()->Widget()->resize(width + 1, height + 1);
        ProcessEvents();
    }
    // The part of the window's picture inside a column of a row.
    QImage Cell(int32 row, int32 column) {
        QImage shot = Grab();
        BRect frame = List()->ItemFrame(row);
        BPoint corner = List()->ConvertToScreen(BPoint(List()->ColumnAt(column)->Begin(),
                                                       frame.top));
        BPoint origin = View()->ConvertToScreen(BPoint(0, 0));
        return shot.copy(QRect(int(corner.x - origin.x), int(corner.y - origin.y),
                               int(List()->ColumnAt(column)->Width()) + 1,
                               int(frame.Height()) + 1));
    }
};

TEST_F(WindowLayout, TheListGrowsWithTheWindowAndTheButtonsStayUnderIt) {
    FillNumbered(200);
    QWidget* widget = Main()->Widget();
    EXPECT_EQ(widget->minimumSize(), QSize(451, 300));
    EXPECT_GT(widget->maximumWidth(), 4000);

    BRect list = List()->Parent()->Frame();
    BRect add = View()->Button(0)->Frame();
    BRect dial = View()->Button(4)->Frame();
    float number = List()->ColumnAt(3)->Width();
    float name = List()->ColumnAt(1)->Width();
    ResizeWindow(700, 600);
    EXPECT_EQ(Main()->Bounds(), BRect(0, 0, 700, 600));
    EXPECT_EQ(View()->Frame(), BRect(0, 0, 700, 600));
    BRect grown = List()->Parent()->Frame();
    EXPECT_EQ(grown.LeftTop(), list.LeftTop());
    EXPECT_EQ(grown.Width(), list.Width() + 250);
    EXPECT_EQ(grown.Height(), list.Height() + 140);
    // The buttons keep their place under the list's bottom edge.
    BRect movedAdd = View()->Button(0)->Frame();
    EXPECT_EQ(movedAdd, BRect(add.left, add.top + 140, add.right, add.bottom + 140));
    EXPECT_EQ(View()->Button(4)->Frame().top, dial.top + 140);
    // The menu bar spans the window; "Name" takes the new room, the number keeps its width.
    EXPECT_EQ(View()->MenuBar()->Frame().Width(), 700);
    EXPECT_EQ(List()->ColumnAt(1)->Width(), name + 250);
    EXPECT_EQ(List()->ColumnAt(3)->Width(), number);

    // The find field opens under the list as it is now.
    Send(MSG_FIND);
    BRect field = View()->FindField()->Frame();
    EXPECT_EQ(field.right, grown.right);
    EXPECT_LE(field.bottom, grown.bottom);
    EXPECT_GT(field.top, grown.top + grown.Height() / 2);

    // Not below the minimum.
    ResizeWindow(200, 100);
    EXPECT_EQ(Main()->Bounds(), BRect(0, 0, 450, 299));
}

TEST_F(WindowLayout, TheNumberColumnFitsTheLongestNumberAndLongNamesEndInAnEllipsis) {
    FillStore({{kLongName, kLongNumber, 'w', ""}, {"Bob", "1", 'h', ""}});
    const BFont& font = List()->CurrentFont();
    // The whole number fits its column, with room around it, and so does "WORK".
    EXPECT_GE(List()->ColumnAt(3)->Width(), font.StringWidth(kLongNumber) + 4);
    EXPECT_LE(List()->ColumnAt(3)->Width(), font.StringWidth(kLongNumber) + 20);
    EXPECT_GE(List()->ColumnAt(2)->Width(), font.StringWidth("WORK") + 4);
    ASSERT_LT(List()->ColumnAt(3)->End(), List()->Bounds().right + 1);

    // The name does not fit: the row shows it shortened, ending in "…", exactly as that
    // shortened text is drawn on its own.
    float room = List()->ColumnAt(1)->Width() - 3;
    ASSERT_GT(font.StringWidth(kLongName), room);
    QImage longCell = Cell(0, 1);
    BString shortened(kLongName);
    font.TruncateString(&shortened, B_TRUNCATE_END, room);
    std::string shown = shortened.String();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "…");
    EXPECT_LT(shown.size(), std::string(kLongName).size());
    EXPECT_LE(font.StringWidth(shortened.String()), room);
    FillStore({{shortened.String(), kLongNumber, 'w', ""}, {"Bob", "1", 'h', ""}});
    EXPECT_EQ(Cell(0, 1), longCell);

    // A wider window shows more of the name.
    ResizeWindow(900, 460);
    FillStore({{kLongName, kLongNumber, 'w', ""}, {"Bob", "1", 'h', ""}});
    EXPECT_GT(List()->ColumnAt(1)->Width() - 3, font.StringWidth(kLongName));
}

TEST_F(WindowLayout, TheSizeAndTheColumnsAreWrittenToTheSettingsAtQuit) {
    WriteFile(ProgramPath("Config"), std::string(SkinPath.String()) + "\n\n");
    FillStore({{"Anna", "+33 1 23 45 67 89", 'h', ""}});
    ResizeWindow(640, 520);
    // The person drags the Location column's right edge 25 pixels to the right.
    QWidget* header = List()->Widget()->childAt(List()->ColumnAt(1)->Begin() + 5, 2);
    ASSERT_NE(header, nullptr);
    int edge = int(List()->ColumnAt(2)->End());
    int y = List()->HeaderHeight() / 2;
    float location = List()->ColumnAt(2)->Width();
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(edge, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + 25, y), header->mapToGlobal(QPointF(edge + 25, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header, &move);
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(edge + 25, y));
    ASSERT_EQ(List()->ColumnAt(2)->Width(), location + 25);
    std::vector<float> widths;
    for (int32 i = 0; i < 4; i++)
        widths.push_back(List()->ColumnAt(i)->Width());

    Send(B_QUIT_REQUESTED);
    ConfSave(); // as main does once the loop ends
    std::string config = ReadFile(ProgramPath("Config"));
    EXPECT_NE(config.find("\nvindara-window 640 520\n"), std::string::npos) << config;
    std::string columns = "vindara-columns";
    for (float w : widths)
        columns += " " + std::to_string(int(w));
    EXPECT_NE(config.find(columns + "\n"), std::string::npos) << config;
    EXPECT_EQ(config.rfind(std::string(SkinPath.String()) + "\n\n", 0), 0u) << config;
}

class WindowLayoutRead : public ProgramFixture {};

TEST_F(WindowLayoutRead, TheSettingsGiveTheSizeAndColumnsAndABadValueIsLeftOut) {
    const struct {
        const char* lines;
        BRect bounds;
        float location;
    } cases[] = {
        {"vindara-window 700 550\nvindara-columns 20 300 90 150\n", BRect(0, 0, 700, 550), 90},
        // The port may follow the layout lines; a size below the minimum is raised to it.
        {"vindara-columns 20 300 70 150\nvindara-window 300 200\n", BRect(0, 0, 450, 299), 70},
        // Out of bounds or not numbers: the window opens as designed.
        {"vindara-window 1e9 nan\nvindara-columns x\n", BRect(0, 0, 450, 460), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        WriteFile(ProgramPath("Config"),
                  SkinFolder("Default") + "\nttyS1\n" + c.lines);
        Start();
        EXPECT_EQ(Main()->Bounds(), c.bounds);
        EXPECT_STREQ(COM.String(), "ttyS1");
        if (c.location > 0) {
            EXPECT_EQ(List()->ColumnAt(2)->Width(), c.location);
            EXPECT_EQ(List()->ColumnAt(3)->Width(), 150);
        }
        TearDown();
        SetUp();
    }
}

} // namespace

// Dragging rows out of the contact list: the 'DAdd' message carries the selected rows'
// contacts in row order, four strings each, under the skin's note mark (or a plain square when
// the skin's mark cannot be read). The drag is recorded where a person would move the mouse.
#include "people_files.h"

#include <cstring>
#include <memory>

#include <Bitmap.h>
#include <Message.h>
#include <View.h>

#include "EventLoop.h"
#include "commands.h"
#include "unarchive.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <TestingHooks.h>

namespace {

// Collects each drag the list starts in `drags`, through a recording hook, so a test can examine
// the message, image and offset afterwards.
class DragOut : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        SetDragRecorderForTesting(
            [this](const DragRecord& record) { drags.push_back(record); });
    }
    void TearDown() override {
        // The recorder captures `this`, so it is replaced with an empty one while the fixture
        // still exists; a later drag would otherwise write into a destroyed vector.
        SetDragRecorderForTesting({});
        RunningProgram::TearDown();
    }

    // Reads a field's entries from index 0 until the lookup fails, so a field that is absent or
    // holds no strings gives an empty list.
    static std::vector<std::string> Strings(const BMessage& message, const char* field) {
        std::vector<std::string> values;
        const char* text = nullptr;
        for (int32 i = 0; message.FindString(field, i, &text) == B_OK; i++)
            values.push_back(text);
        return values;
    }

    std::vector<DragRecord> drags;
};

TEST_F(DragOut, ThreeSelectedRowsOfFiveTravelInRowOrder) {
    FillStore({{"Abe", "100", 'h', ""},
               {"Bea", "200", 'w', "desk 4"},
               {"Cat", "300", 'h', ""},
               {"Dan", "400", 'w', "line 1\nline 2"},
               {"Eve", "500", 'h', "x"}});
    // Clicked in the order 3, 1, 4, and dragged by row 3, so that neither the click order nor the
    // grabbed row can pass for row order.
    ClickRow(3);
    ClickRow(1, true);
    ClickRow(4, true);
    ASSERT_EQ(SelectedRows(), (std::vector<int32>{1, 3, 4}));
    DragRow(3, QPoint(60, 80));
    ASSERT_EQ(drags.size(), 1u);
    const BMessage& message = drags[0].message;
    EXPECT_EQ(message.what, uint32(MSG_DRAG_ADD));

    // Exactly these fields, entries added name, note, number, location for each contact.
    BMessage expected(MSG_DRAG_ADD);
    for (auto [name, note, tel, location] :
         {std::tuple{"Bea", "desk 4", "200", "w"}, std::tuple{"Dan", "line 1\nline 2", "400", "w"},
          std::tuple{"Eve", "x", "500", "h"}}) {
        expected.AddString("Name", name);
        expected.AddString("Note", note);
        expected.AddString("Tel", tel);
        expected.AddString("Location", location);
    }
    // Comparing the flattened bytes also catches an extra field, another type or another order of
    // fields, which looking up the expected strings would miss.
    EXPECT_EQ(message.Flatten(), expected.Flatten());
    // Counts distinct field names, not entries: three contacts give twelve strings under four
    // names.
    EXPECT_EQ(message.CountNames(), 4);
    EXPECT_EQ(Strings(message, "Location"), (std::vector<std::string>{"w", "w", "h"}));

    // The drag keeps the selection as it was, and changes nothing else.
    EXPECT_EQ(SelectedRows(), (std::vector<int32>{1, 3, 4}));
    EXPECT_EQ(database->count, 5);
    EXPECT_TRUE(Saved);
}

TEST_F(DragOut, ImageIsTheSkinsNoteMarkWithTheCursorPointAt15_15) {
    FillStore({{"Abe", "100", 'h', ""}, {"Bea", "200", 'w', ""}});
    ClickRow(0);
    QPoint cursor(70, 90);
    QPoint press = DragRow(0, cursor);
    ASSERT_EQ(drags.size(), 1u);
    // The offset is the image point that lies on the press, while the cursor has already moved on.
    // A press at (60, 10) with the cursor at (70, 90) gives (5, -65): the image's corner is then
    // at (55, 75), which puts its point (15, 15) under the cursor.
    EXPECT_EQ(drags[0].offset,
              BPoint(float(press.x() - cursor.x() + 15), float(press.y() - cursor.y() + 15)));
    std::unique_ptr<BBitmap> note(load_flat_bitmap((SkinFolder("Default") + "/Note").c_str()));
    ASSERT_TRUE(note);
    ASSERT_TRUE(drags[0].image);
    EXPECT_EQ(drags[0].image->Bounds(), note->Bounds());
    EXPECT_EQ(drags[0].image->ColorSpace(), note->ColorSpace());
    // Must stop the test on a mismatch, since the memcmp below reads this many bytes from both
    // bitmaps.
    ASSERT_EQ(drags[0].image->BitsLength(), note->BitsLength());
    EXPECT_EQ(std::memcmp(drags[0].image->Bits(), note->Bits(), size_t(note->BitsLength())), 0);
    EXPECT_EQ(Strings(drags[0].message, "Name"), std::vector<std::string>{"Abe"});
}

TEST_F(DragOut, SkinWithoutReadableNoteStillDragsAPlainSquare) {
    FillStore({{"Abe", "100", 'h', ""}});
    WriteFile(SkinFolder("Default") + "/Note", "not an archived bitmap");
    ClickRow(0);
    DragRow(0, QPoint(40, 40));
    ASSERT_EQ(drags.size(), 1u);
    ASSERT_TRUE(drags[0].image);
    EXPECT_EQ(drags[0].image->PixelWidth(), 16);
    EXPECT_EQ(drags[0].image->PixelHeight(), 16);
    // Opaque in the middle, cut at the corners.
    const auto* pixels = static_cast<const uint8*>(drags[0].image->Bits());
    int32 row = drags[0].image->BytesPerRow();
    // Four bytes a pixel with alpha last: this is the alpha of pixel (8, 8), at byte 35 of its
    // row. The row's start comes from BytesPerRow, which may include padding.
    EXPECT_EQ(pixels[8 * row + 8 * 4 + 3], 255);
    EXPECT_EQ(pixels[3], 0);
    EXPECT_EQ(Strings(drags[0].message, "Name"), std::vector<std::string>{"Abe"});
}

// Presses, moves one pixel and releases, building the events itself to keep the move that short.
TEST_F(DragOut, ShortMoveStartsNoDrag) {
    FillStore({{"Abe", "100", 'h', ""}});
    ClickRow(0);
    QWidget* list = List()->Widget();
    BRect frame = List()->ItemFrame(0);
    QPoint inList(int(frame.left) + 30, int(frame.top + 5));
    // Events sent directly to a widget skip Qt's search for the child under the mouse, so the
    // child is found here and the point converted to its coordinates.
    QWidget* target = list->childAt(inList);
    QPoint local = target->mapFrom(list, inList);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
    // A move is caused by no button, so the button is NoButton and the held left one appears only
    // in the set of buttons.
    QMouseEvent move(QEvent::MouseMove, QPointF(local + QPoint(1, 0)),
                     target->mapToGlobal(QPointF(local + QPoint(1, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
    ProcessEvents();
    EXPECT_TRUE(drags.empty());
}

} // namespace

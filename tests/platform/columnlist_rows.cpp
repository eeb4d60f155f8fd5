// Rows in the column list: heights from Update, who owns removed rows, drawing only what is
// visible with 100,000 rows, scrolling to the selection, and the drag hook.
#include "columnlist_fixture.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>
#include <set>

namespace {

// Adds two helpers to the shared fixture: one turns the draw log into the rows it touched, the
// other tells whether a row is fully in view.
class ColumnListRows : public ColumnListFixture {
protected:
    // The set folds the calls for a row's columns into one entry and sorts them, so its first
    // element is the topmost row drawn.
    std::set<int> DrawnRows(const std::vector<DrawCall>& log) const {
        std::set<int> rows;
        for (const DrawCall& call : log)
            rows.insert(call.row);
        return rows;
    }
    // Whether the row lies wholly inside the part of the list that shows rows.
    bool Shown(int32 index) {
        // Item frames move as the list scrolls, so they are compared with the fixed header above
        // and the list's lower edge. A row cut by either counts as not shown.
        BRect frame = list->ItemFrame(index);
        return frame.top >= float(list->HeaderHeight()) && frame.bottom <= list->Bounds().bottom;
    }
};

} // namespace

TEST_F(ColumnListRows, UpdateGivesTheFontsHeightNeverBelowTheMinimum) {
    font_height height;
    be_plain_font->GetHeight(&height);
    // The height of one line of text, rounded up to whole pixels. A row is this high or its own
    // minimum, whichever is more; a minimum of 0 leaves just the line.
    float line = std::ceil(height.ascent + height.descent + height.leading);
    auto* tall = new LoggingRow(0, nullptr, 30);
    auto* bare = new LoggingRow(1, nullptr, 0);
    auto* usual = new LoggingRow(2, nullptr, 20);
    list->AddItem(tall);
    list->AddItem(bare);
    list->AddItem(usual);
    EXPECT_EQ(tall->Height(), std::max(30.0f, line));
    EXPECT_EQ(bare->Height(), line);
    EXPECT_EQ(usual->Height(), std::max(20.0f, line));
    // Rows of different heights stack, and a click lands on the row drawn there.
    EXPECT_EQ(list->ItemFrame(1).top, list->ItemFrame(0).top + tall->Height());
    // Frames include their bottom pixel: a row 20 high runs from top to top + 19, and the next
    // starts at bottom + 1.
    EXPECT_EQ(list->ItemFrame(2).top, list->ItemFrame(1).bottom + 1);
    Click(1);
    EXPECT_EQ(list->CurrentSelection(), 1);
    Click(2);
    EXPECT_EQ(list->CurrentSelection(), 2);
}

TEST_F(ColumnListRows, AddItemAppendsUnselectedRowsInOrder) {
    AddRows(3);
    list->Select(1);
    auto* added = new LoggingRow(3, nullptr);
    EXPECT_TRUE(list->AddItem(added));
    // A null row is refused and adds no empty entry: the count below is 4, not 5.
    EXPECT_FALSE(list->AddItem(nullptr));
    EXPECT_EQ(list->CountItems(), 4);
    EXPECT_EQ(list->ItemAt(3), added);
    EXPECT_FALSE(added->IsSelected());
    EXPECT_EQ(list->ItemAt(4), nullptr);
    EXPECT_EQ(list->ItemAt(-1), nullptr);
    for (int32 i = 0; i < 4; i++)
        EXPECT_EQ(static_cast<LoggingRow*>(list->ItemAt(i))->id, i);
}

TEST_F(ColumnListRows, RemoveItemHandsTheRowBackAndTheRestMoveUp) {
    bool destroyed[5] = {};
    for (int i = 0; i < 5; i++)
        list->AddItem(new LoggingRow(i, nullptr, 20, &destroyed[i]));
    list->Select(1);
    list->Select(3, true);
    // Selection belongs to the row, not to the index. Rows 1 and 3 are selected; taking out row 1
    // leaves only the other, which has moved up to index 2.
    BListItem* removed = list->RemoveItem(1);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(static_cast<LoggingRow*>(removed)->id, 1);
    EXPECT_FALSE(destroyed[1]);
    EXPECT_FALSE(removed->IsSelected()) << "a removed row is no longer selected";
    EXPECT_EQ(list->CountItems(), 4);
    EXPECT_EQ(list->CurrentSelection(0), 2) << "the row that was 3 is now 2";
    EXPECT_EQ(list->CurrentSelection(1), -1);
    // Four rows are left, so index 4 is one past the end. Like -1, it gives null and removes
    // nothing.
    EXPECT_EQ(list->RemoveItem(4), nullptr);
    EXPECT_EQ(list->RemoveItem(-1), nullptr);
    // Rows below the removed one are drawn and hit where they now are.
    Click(1);
    EXPECT_EQ(static_cast<LoggingRow*>(list->ItemAt(list->CurrentSelection()))->id, 2);
    // RemoveItem passes ownership to the caller, so the row is deleted here and not by the list.
    delete removed;
    EXPECT_TRUE(destroyed[1]);
}

// Many rows out and in at once, as a find narrows and widens the list: the kept rows keep
// their order and selection, the others come back to the caller, new rows land where asked and
// are measured, and rows drawn and hit are where the list says.
TEST_F(ColumnListRows, KeepItemsAndInsertItemsChangeManyRowsInOnePass) {
    bool destroyed[6] = {};
    for (int i = 0; i < 6; i++)
        list->AddItem(new LoggingRow(i, nullptr, 20, &destroyed[i]));
    list->Select(1);
    list->Select(4, true);
    // Reads the list anew on each call, giving the rows' ids in their present order.
    auto ids = [&] {
        std::vector<int> shown;
        for (int32 i = 0; i < list->CountItems(); i++)
            shown.push_back(static_cast<LoggingRow*>(list->ItemAt(i))->id);
        return shown;
    };
    // Indexes past the end are ignored.
    std::vector<BListItem*> gone = list->KeepItems({0, 2, 4, 9});
    EXPECT_EQ(ids(), (std::vector<int>{0, 2, 4}));
    ASSERT_EQ(gone.size(), 3u);
    EXPECT_EQ(static_cast<LoggingRow*>(gone[0])->id, 1);
    EXPECT_EQ(static_cast<LoggingRow*>(gone[2])->id, 5);
    EXPECT_FALSE(gone[0]->IsSelected()) << "a row taken out is no longer selected";
    EXPECT_EQ(Selection(), (std::vector<int32>{2})) << "row 4 kept its selection as row 2";
    for (BListItem* row : gone)
        delete row;
    EXPECT_TRUE(destroyed[1] && destroyed[3] && destroyed[5]);
    EXPECT_FALSE(destroyed[0] || destroyed[2] || destroyed[4]);
    EXPECT_TRUE(list->KeepItems({0, 1, 2}).empty()) << "keeping every row changes nothing";

    auto* first = new LoggingRow(10, nullptr, 35);
    auto* middle = new LoggingRow(11, nullptr, 20);
    auto* last = new LoggingRow(12, nullptr, 20);
    // Each refused call below must leave the new rows with the caller, because the same pointers
    // are used again in the insert that succeeds.
    EXPECT_FALSE(list->InsertItems({2, 1}, {first, middle})) << "not ascending";
    EXPECT_FALSE(list->InsertItems({0, 4}, {first, middle})) << "past the end";
    EXPECT_FALSE(list->InsertItems({0}, {first, middle}));
    EXPECT_FALSE(list->InsertItems({0}, {nullptr}));
    EXPECT_EQ(ids(), (std::vector<int>{0, 2, 4})) << "a refused insert changes nothing";
    // Positions refer to the list as it was before the call. In {0, 2, 4}, row 10 goes before
    // index 0, row 11 before index 2 (row 4), and row 12 at index 3, the end.
    ASSERT_TRUE(list->InsertItems({0, 2, 3}, {first, middle, last}));
    EXPECT_EQ(ids(), (std::vector<int>{10, 0, 2, 11, 4, 12}));
    EXPECT_FALSE(first->IsSelected());
    // Two of the new rows landed above the selected row 4, so its index went from 2 to 4.
    EXPECT_EQ(Selection(), (std::vector<int32>{4}));
    EXPECT_EQ(first->Height(), 35) << "an inserted row is measured as an added one";
    EXPECT_EQ(list->ItemFrame(1).top, list->ItemFrame(0).top + 35);
    EXPECT_EQ(list->ItemFrame(5).top, list->ItemFrame(4).bottom + 1);
    Click(3);
    EXPECT_EQ(static_cast<LoggingRow*>(list->ItemAt(list->CurrentSelection()))->id, 11);
    Click(5);
    EXPECT_EQ(static_cast<LoggingRow*>(list->ItemAt(list->CurrentSelection()))->id, 12);
}

TEST_F(ColumnListRows, MakeEmptyKeepsTheRowsAndTheListDestroysWhatItStillHolds) {
    bool destroyed[4] = {};
    std::vector<LoggingRow*> rows;
    for (int i = 0; i < 3; i++) {
        rows.push_back(new LoggingRow(i, nullptr, 20, &destroyed[i]));
        list->AddItem(rows.back());
    }
    list->Select(2);
    // MakeEmpty lets go of the rows without deleting them. The pointers kept in the vector are
    // then the only way to free them, which the end of the test does.
    list->MakeEmpty();
    EXPECT_EQ(list->CountItems(), 0);
    EXPECT_EQ(list->CurrentSelection(), -1);
    EXPECT_FALSE(destroyed[0] || destroyed[1] || destroyed[2]);
    EXPECT_FALSE(rows[2]->IsSelected());
    list->AddItem(new LoggingRow(3, nullptr, 20, &destroyed[3]));
    // Quitting destroys the list along with the one row added after MakeEmpty. From here on the
    // fixture's list and container pointers must not be used.
    window->Quit();
    ProcessEvents();
    EXPECT_TRUE(destroyed[3]) << "rows still in the list go with it";
    EXPECT_FALSE(destroyed[0] || destroyed[1] || destroyed[2]);
    for (LoggingRow* row : rows)
        delete row;
    // TearDown quits a window of its own.
    window = new RecordingWindow;
}

TEST_F(ColumnListRows, OnlyTheVisibleRowsAreDrawn) {
    std::vector<DrawCall> log;
    AddRows(100000, &log);
    // The window is already on screen, so rows may have been painted while they were added.
    // Clearing the log leaves only the calls of the one repaint that follows.
    log.clear();
    Render();
    // Height() is one less than the number of pixels, hence the + 1. Rounding up counts the row
    // cut at the bottom: with a header of 20, the 351-pixel list has 331 / 20 = 16.55, so 17 rows.
    int visible = int(std::ceil((list->Bounds().Height() + 1 - list->HeaderHeight()) / 20));
    std::set<int> drawn = DrawnRows(log);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(int(drawn.size()), visible);
    EXPECT_EQ(log.size(), size_t(4 * visible)) << "four columns per row, no strip";
    // Columns come in order 0 to 3, one row after another. A strip call with column -1 would break
    // the pattern.
    for (size_t k = 0; k < log.size(); k++)
        EXPECT_EQ(log[k].column, int32(k % 4));

    // Far down, the rows drawn are the ones shown there.
    list->Select(99990);
    list->ScrollToSelection();
    log.clear();
    Render();
    drawn = DrawnRows(log);
    // After scrolling, the top row may be cut as well as the bottom one, so one more row than at
    // the start can be partly visible.
    EXPECT_LE(int(drawn.size()), visible + 1);
    EXPECT_TRUE(drawn.count(99990));
    EXPECT_GE(*drawn.begin(), 99990 - visible);
    EXPECT_TRUE(Shown(99990));
}

TEST_F(ColumnListRows, SelectedRowsDrawGreyAndTheRowKnowsIt) {
    std::vector<DrawCall> log;
    AddRows(4, &log);
    list->Select(1);
    list->Select(2, true);
    log.clear();
    QImage image = Render();
    for (const DrawCall& call : log)
        EXPECT_EQ(call.selected, call.row == 1 || call.row == 2) << call.row;
    // Takes one pixel inside the row. The image shows the container, where the list starts at (1,
    // 1), so 1 is added to both list coordinates.
    auto pixelOf = [&](int32 row) {
        BRect frame = list->ItemFrame(row);
        return image.pixel(1 + 100, 1 + int(frame.top) + 5);
    };
    EXPECT_EQ(pixelOf(0), qRgb(255, 255, 255));
    EXPECT_EQ(pixelOf(1), qRgb(178, 178, 178));
    EXPECT_EQ(pixelOf(2), qRgb(178, 178, 178));
    EXPECT_EQ(pixelOf(3), qRgb(255, 255, 255));
    // A row's drawing is clipped to the row: the header stays as it was.
    EXPECT_NE(image.pixel(1 + 100, 1 + list->HeaderHeight() - 2), qRgb(178, 178, 178));
}

TEST_F(ColumnListRows, ScrollToSelectionBringsAFarRowIntoView) {
    AddRows(500);
    ProcessEvents();
    // There are two vertical bars: the container's, which the user sees, and the scroll area's
    // own. Their ranges and values have to agree.
    QScrollBar* bar = container->VerticalBar();
    EXPECT_EQ(bar->maximum(), Area()->verticalScrollBar()->maximum());
    EXPECT_GT(bar->maximum(), 0);

    list->Select(400);
    // Selecting a row does not scroll by itself; only ScrollToSelection does.
    EXPECT_FALSE(Shown(400));
    list->ScrollToSelection();
    EXPECT_TRUE(Shown(400));
    EXPECT_EQ(bar->value(), Area()->verticalScrollBar()->value()) << "the shown bar follows";

    // Back up: the first selected row counts.
    list->Select(3);
    // Rows 3 and 450 cannot both fit in the view, so this shows which one wins. Scrolling up stops
    // with row 3 directly under the header.
    list->Select(450, true);
    list->ScrollToSelection();
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(list->ItemFrame(3).top, float(list->HeaderHeight()));

    // A row already in view does not move.
    list->Select(5);
    float before = list->ItemFrame(5).top;
    list->ScrollToSelection();
    EXPECT_EQ(list->ItemFrame(5).top, before);

    // Moving the shown bar scrolls the rows.
    bar->setValue(bar->maximum());
    EXPECT_TRUE(Shown(499));
}

TEST_F(ColumnListRows, WheelScrollsTheRowsAndTheShownBarFollows) {
    AddRows(200);
    ProcessEvents();
    float before = list->ItemFrame(0).top;
    QPoint at = RowPoint(2);
    // A vertical angle delta of -120 is one notch of an ordinary wheel in Qt, turned so that the
    // view moves down. sendEvent delivers it at once, so positions can be read straight after.
    QWheelEvent wheel(QPointF(at), QPointF(Rows()->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Rows(), &wheel);
    EXPECT_LT(list->ItemFrame(0).top, before);
    EXPECT_GT(container->VerticalBar()->value(), 0);
    EXPECT_EQ(container->VerticalBar()->value(), Area()->verticalScrollBar()->value());
    // A click lands on the row shown under the mouse after scrolling.
    int32 shownFirst = -1;
    for (int32 i = 0; i < list->CountItems() && shownFirst < 0; i++)
        if (Shown(i)) shownFirst = i;
    // Stops the test if no row is wholly shown (-1) or nothing scrolled (0), as the click would
    // then prove nothing.
    ASSERT_GT(shownFirst, 0);
    Click(shownFirst + 1);
    EXPECT_EQ(list->CurrentSelection(), shownFirst + 1);
}

TEST_F(ColumnListRows, PressAndMoveOffersADragOnce) {
    AddRows(10);
    list->Select(2);
    list->Select(4, true);
    int distance = QApplication::startDragDistance();
    QPoint start = RowPoint(4);
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // With a drag distance of 10, this move covers 5 pixels, too few for a drag. The next is 10
    // both across and down and triggers the offer, and the third must not repeat it.
    Mouse(QEvent::MouseMove, start + QPoint(distance / 2, 0), Qt::LeftButton);
    EXPECT_TRUE(list->drags.empty()) << "not yet the drag distance";
    Mouse(QEvent::MouseMove, start + QPoint(distance, distance), Qt::LeftButton);
    Mouse(QEvent::MouseMove, start + QPoint(3 * distance, 3 * distance), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, start + QPoint(3 * distance, 3 * distance), Qt::NoButton);
    ASSERT_EQ(list->drags.size(), 1u);
    EXPECT_EQ(list->drags[0].index, 4);
    EXPECT_TRUE(list->drags[0].wasSelected);
    // The hook gets the point of the press, not of the move that started the drag. RowPoint counts
    // from the rows' widget, so that widget's position is added to reach list coordinates.
    BPoint pressed = list->drags[0].point;
    EXPECT_EQ(QPoint(int(pressed.x), int(pressed.y)), start + Rows()->pos())
        << "the press point, in the list's coordinates";
    EXPECT_EQ(Selection(), (std::vector<int32>{2, 4})) << "a drag keeps the selection";
}

TEST_F(ColumnListRows, DragFromAnUnselectedRowSaysItWasNotSelected) {
    AddRows(10);
    list->Select(1);
    QPoint start = RowPoint(6);
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    // 40 pixels down is two rows of 20 further, yet the hook must name row 6, where the press was.
    // The press itself selects that row, so wasSelected has to hold the state from before it.
    Mouse(QEvent::MouseMove, start + QPoint(0, 40), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, start + QPoint(0, 40), Qt::NoButton);
    ASSERT_EQ(list->drags.size(), 1u);
    EXPECT_EQ(list->drags[0].index, 6);
    EXPECT_FALSE(list->drags[0].wasSelected);
    EXPECT_EQ(Selection(), std::vector<int32>{6});

    // A move without a press, or a press below the rows, offers nothing.
    Mouse(QEvent::MouseMove, start + QPoint(0, 80), Qt::NoButton);
    // Ten rows do not fill the list, so 10 pixels under the last one is empty space. With no row
    // under the press there is nothing to drag, and the count stays at 1.
    QPoint below = QPoint(50, int(list->ItemFrame(9).bottom) + 10) - Rows()->pos();
    Mouse(QEvent::MouseButtonPress, below, Qt::LeftButton);
    Mouse(QEvent::MouseMove, below + QPoint(0, 30), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, below + QPoint(0, 30), Qt::NoButton);
    EXPECT_EQ(list->drags.size(), 1u);
}

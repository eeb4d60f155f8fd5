// Selecting rows with the mouse and the keys, reading the selection back, and invoking rows
// with a double-click or Enter.
#include "columnlist_fixture.h"

namespace {

// These tests drive a ten-row list through synthetic mouse and key events or direct Select calls,
// then compare the selected row numbers with an expected list. Invocations are checked separately,
// through the messages the window has received, and those are read only after ProcessEvents has
// delivered them. Most tests start from the rows SetUp adds, and SelectExactly rebuilds them where
// one test runs several cases. Row numbers run from 0 to 9, so 9 is the lower edge in the key and
// click cases.
class ColumnListSelection : public ColumnListFixture {
protected:
    void SetUp() override {
        ColumnListFixture::SetUp();
        AddRows(10);
    }
    // Fresh rows with exactly these selected.
    void SelectExactly(const std::vector<int32>& rows) {
        // The pointers are collected before MakeEmpty, because afterwards ItemAt can no longer
        // reach the rows. They are deleted only once the list has let go of them.
        std::vector<BListItem*> old;
        for (int32 i = 0; i < list->CountItems(); i++)
            old.push_back(list->ItemAt(i));
        list->MakeEmpty();
        for (BListItem* row : old)
            delete row;
        AddRows(10);
        // The first Select replaces the selection and later ones extend it. For {2, 6} the calls
        // are Select(2, false) and Select(6, true); an empty list makes no call and leaves nothing
        // selected.
        for (size_t k = 0; k < rows.size(); k++)
            list->Select(rows[k], k > 0);
    }
};

using RowList = std::vector<int32>;

} // namespace

TEST_F(ColumnListSelection, ClickSelectsTheRowAlone) {
    Click(3);
    EXPECT_EQ(Selection(), RowList{3});
    Click(7);
    EXPECT_EQ(Selection(), RowList{7});
    EXPECT_TRUE(list->IsItemSelected(7));
    EXPECT_FALSE(list->IsItemSelected(3));
    EXPECT_TRUE(static_cast<CLVListItem*>(list->ItemAt(7))->IsSelected());
}

TEST_F(ColumnListSelection, ShiftClickSelectsTheRangeFromTheLastClickedRow) {
    Click(2);
    Click(5, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), (RowList{2, 3, 4, 5}));
    // The range is taken again from the same row, in either direction.
    Click(0, Qt::ShiftModifier);
    // Row 2 is still the fixed end. Had the Shift-click on 5 moved it, this range would be 0 to 5.
    EXPECT_EQ(Selection(), (RowList{0, 1, 2}));
}

TEST_F(ColumnListSelection, CtrlClickTogglesOneRow) {
    Click(1);
    Click(4, Qt::ControlModifier);
    Click(8, Qt::ControlModifier);
    EXPECT_EQ(Selection(), (RowList{1, 4, 8}));
    Click(4, Qt::ControlModifier);
    EXPECT_EQ(Selection(), (RowList{1, 8}));
    // Ctrl and Shift together add the range from the last toggled row.
    Click(6, Qt::ControlModifier | Qt::ShiftModifier);
    // Row 4 was toggled off, yet it still anchors the range. Rows 4 to 6 join the selected 1 and 8
    // instead of replacing them.
    EXPECT_EQ(Selection(), (RowList{1, 4, 5, 6, 8}));
}

TEST_F(ColumnListSelection, PlainClickOnASelectedRowSelectsItAloneOnRelease) {
    list->Select(2);
    list->Select(3, true);
    list->Select(6, true);
    // Only the press is sent here, so the selection can be checked between press and release.
    Mouse(QEvent::MouseButtonPress, RowPoint(3), Qt::LeftButton);
    EXPECT_EQ(Selection(), (RowList{2, 3, 6})) << "kept while a drag may still start";
    Mouse(QEvent::MouseButtonRelease, RowPoint(3), Qt::NoButton);
    EXPECT_EQ(Selection(), RowList{3});
}

TEST_F(ColumnListSelection, ClickBelowTheLastRowChangesNothing) {
    list->Select(4);
    BRect last = list->ItemFrame(9);
    // ItemFrame answers in the list's coordinates while the mouse events go to the rows' widget,
    // so that widget's position is subtracted. The point lies 10 pixels under row 9.
    QPoint below = QPoint(50, int(last.bottom) + 10) - Rows()->pos();
    Mouse(QEvent::MouseButtonPress, below, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, below, Qt::NoButton);
    EXPECT_EQ(Selection(), RowList{4});
}

TEST_F(ColumnListSelection, SelectAndCurrentSelection) {
    EXPECT_EQ(list->CurrentSelection(), -1);
    list->Select(5);
    list->Select(2, true);
    list->Select(9, true);
    // The argument counts selected rows from the top, whatever order they were selected in:
    // selecting 5, 2, 9 reads back as 2, 5, 9. An argument past the last selected row, or a
    // negative one, gives -1.
    EXPECT_EQ(list->CurrentSelection(0), 2);
    EXPECT_EQ(list->CurrentSelection(1), 5);
    EXPECT_EQ(list->CurrentSelection(2), 9);
    EXPECT_EQ(list->CurrentSelection(3), -1);
    EXPECT_EQ(list->CurrentSelection(-1), -1);
    list->Select(7, false);
    EXPECT_EQ(Selection(), RowList{7});
    // Indexes that name no row change nothing and are never selected.
    list->Select(10);
    list->Select(-1);
    EXPECT_EQ(Selection(), RowList{7});
    EXPECT_FALSE(list->IsItemSelected(10));
    EXPECT_FALSE(list->IsItemSelected(-1));
}

TEST_F(ColumnListSelection, SingleSelectionListKeepsOneRow) {
    Rebuild(BRect(10, 30, 425, 380), B_SINGLE_SELECTION_LIST);
    AddRows(10);
    Click(2);
    // In a multiple-selection list this would select 2 to 5. Here the modifiers, and the extend
    // flag of Select below, still leave just the newest row.
    Click(5, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), RowList{5});
    Click(7, Qt::ControlModifier);
    EXPECT_EQ(Selection(), RowList{7});
    list->Select(1, true);
    EXPECT_EQ(Selection(), RowList{1});
}

TEST_F(ColumnListSelection, ArrowKeysMoveTheSelectionAndPostNothing) {
    struct Case {
        RowList before;
        Qt::Key key;
        RowList after;
    };
    // Down moves from the last selected row and Up from the first, so {2, 6} becomes 7 or 1 and
    // collapses to one row. At either end the selection stays put, and with nothing selected both
    // keys pick row 0.
    const Case cases[] = {
        {{}, Qt::Key_Down, {0}},     {{}, Qt::Key_Up, {0}},     {{4}, Qt::Key_Down, {5}},
        {{4}, Qt::Key_Up, {3}},      {{0}, Qt::Key_Up, {0}},    {{9}, Qt::Key_Down, {9}},
        {{2, 6}, Qt::Key_Down, {7}}, {{2, 6}, Qt::Key_Up, {1}}, {{5}, Qt::Key_Home, {0}},
        {{5}, Qt::Key_End, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "key " << c.key << " from " << c.before.size() << " selected rows");
        SelectExactly(c.before);
        Key(c.key);
        EXPECT_EQ(Selection(), c.after);
    }
    // Posted messages arrive only when events run, so without this call the empty check would pass
    // even if a key had posted one.
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
}

TEST_F(ColumnListSelection, DoubleClickInvokesTheRow) {
    DoubleClick(6);
    ProcessEvents();
    // The count is asserted first, because indexing an empty list of messages would be undefined.
    ASSERT_EQ(window->received.size(), 1u);
    EXPECT_EQ(window->received[0].first, kDial);
    EXPECT_EQ(window->received[0].second, 6);
    EXPECT_EQ(Selection(), RowList{6});
}

TEST_F(ColumnListSelection, EnterInvokesTheFirstSelectedRow) {
    Key(Qt::Key_Return);
    ProcessEvents();
    EXPECT_TRUE(window->received.empty()) << "nothing selected, nothing to invoke";

    list->Select(3);
    list->Select(8, true);
    Key(Qt::Key_Return);
    Key(Qt::Key_Enter);
    ProcessEvents();
    // Two keys give two messages, both for row 3. Row 8 is selected as well but sends none of its
    // own.
    ASSERT_EQ(window->received.size(), 2u);
    for (auto [what, index] : window->received) {
        EXPECT_EQ(what, kDial);
        EXPECT_EQ(index, 3);
    }
    // Enter leaves the selection as it was.
    EXPECT_EQ(Selection(), (RowList{3, 8}));
}

TEST_F(ColumnListSelection, InvocationWithoutAMessageSendsNothing) {
    list->SetInvocationMessage(nullptr);
    list->Select(1);
    Key(Qt::Key_Return);
    DoubleClick(2);
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
}

TEST_F(ColumnListSelection, KeysReachASubclassFirst) {
    // The program's list sees every key and then calls BListView::KeyDown.
    struct KeyList : ColumnListView {
        using ColumnListView::ColumnListView;
        // The key text is built from the count, not by looking for a terminating NUL. Passing the
        // key on is what lets Down still move the selection.
        void KeyDown(const char* bytes, int32 count) override {
            keys.push_back(std::string(bytes, size_t(count)));
            BListView::KeyDown(bytes, count);
        }
        std::vector<std::string> keys;
    };
    // The constructor hands back the surrounding container through this pointer, and it is the
    // container, not the list, that goes into the window.
    CLVContainerView* other = nullptr;
    auto* keyList = new KeyList(BRect(0, 0, 100, 100), &other, "keys", B_FOLLOW_ALL, B_NAVIGABLE,
                                B_MULTIPLE_SELECTION_LIST, false, false, true, false,
                                B_PLAIN_BORDER, be_plain_font);
    window->AddChild(other);
    for (int i = 0; i < 3; i++)
        keyList->AddItem(new LoggingRow(i, nullptr));
    keyList->Select(0);
    QTest::keyClick(keyList->Widget(), Qt::Key_B);
    QTest::keyClick(keyList->Widget(), Qt::Key_Down);
    // Both keys arrive as one byte each, the arrow as the B_DOWN_ARROW character. Only the arrow
    // moves the selection, from 0 to 1.
    EXPECT_EQ(keyList->keys, (std::vector<std::string>{"b", std::string(1, B_DOWN_ARROW)}));
    EXPECT_EQ(keyList->CurrentSelection(), 1);
}

TEST_F(ColumnListSelection, MakeFocusSendsTheWindowsKeysToTheList) {
    list->Select(4);
    list->MakeFocus(true);
    EXPECT_TRUE(list->IsFocus());
    // Typed into the window, as a person would: the focused list gets the key.
    QTest::keyClick(window->Widget()->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(Selection(), RowList{5});
    list->MakeFocus(false);
    EXPECT_FALSE(list->IsFocus());
}

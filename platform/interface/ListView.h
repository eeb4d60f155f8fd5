// A list of rows that draw themselves (BListItem), with single or multiple selection, keyboard
// navigation, an invocation message sent on double-click and Enter, and a hook for the start of a
// drag. Only the rows that intersect the visible part are drawn, and hit testing is a binary
// search over the rows' tops, so lists of 100,000 rows scroll without delay. The list keeps one
// pointer and one int32 per row beyond the row itself.
//
// Coordinates: the list's coordinates are those of its view (they do not scroll); a row's frame
// is where the row is shown now. Rows the list still holds when it is destroyed are destroyed
// with it; RemoveItem and MakeEmpty hand the rows back to the caller without destroying them.
#pragma once

#include <vector>

#include <Invoker.h>
#include <ListItem.h>
#include <View.h>

class ListViewArea;
class QPainter;
class QRect;

enum list_view_type { B_SINGLE_SELECTION_LIST, B_MULTIPLE_SELECTION_LIST };

class BListView : public BView, public BInvoker {
public:
    BListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
    ~BListView() override;

    list_view_type ListType() const { return type; }

    // Appends the row, unselected, and calls its Update with the list and the list's font.
    bool AddItem(BListItem* item);
    // Takes the row out and returns it, unselected (nullptr for an index that names no row).
    BListItem* RemoveItem(int32 index);
    // Takes every row out; the caller destroys them.
    void MakeEmpty();
    // Keeps the rows at the indexes given (ascending; others are ignored) in their order, each
    // as selected as it was, and takes every other row out: those come back unselected, in
    // their order, for the caller to destroy. One pass, whatever the number of rows.
    std::vector<BListItem*> KeepItems(const std::vector<int32>& indexes);
    // Inserts rows[k] before the row that is at[k] now (at ascending, CountItems() for the
    // end), each unselected and given its Update as AddItem does. One pass, whatever the
    // number of rows; false, with nothing inserted, when at and rows differ in size, a row is
    // null or at is not ascending within 0 .. CountItems().
    bool InsertItems(const std::vector<int32>& at, const std::vector<BListItem*>& rows);
    int32 CountItems() const { return int32(items.size()); }
    BListItem* ItemAt(int32 index) const;

    // Selects the row. Without extend, or in a single-selection list, it becomes the only
    // selected row. An index that names no row changes nothing.
    void Select(int32 index, bool extend = false);
    // The index of the i-th selected row (in row order), -1 when there is no such row.
    int32 CurrentSelection(int32 i = 0) const;
    bool IsItemSelected(int32 index) const;
    // Scrolls as little as needed to show the first selected row.
    void ScrollToSelection();

    // Takes ownership of the message. Invoking posts a copy of it to the target (by default
    // the window that holds the list) with the int32 "index" of the invoked row added.
    void SetInvocationMessage(BMessage* message) { SetMessage(message); }
    BMessage* InvocationMessage() const { return Message(); }

    // The standard keys: up and down arrows, Home, End, Page Up and Page Down move the
    // selection to one row and scroll it into view; Enter invokes the first selected row.
    // Other keys go to BView::KeyDown. A subclass calls this after its own handling.
    void KeyDown(const char* bytes, int32 numBytes) override;
    // Called when the user presses on a row and moves the mouse by the desktop's drag
    // distance, with the press point, that row and whether it was selected before the press.
    // A subclass that starts a drag returns true. The base starts nothing and returns false.
    virtual bool InitiateDrag(BPoint point, int32 index, bool wasSelected);

    // The row's frame in the list's coordinates, as it is shown now; invalid for no row.
    BRect ItemFrame(int32 index);

protected:
    // The window that holds the list.
    BHandler* DefaultTarget() const override;
    // For lists that show something above their rows (a header): the rows start that many
    // pixels below the top of the view.
    void SetRowsTop(int32 pixels);
    int32 RowsTop() const { return rowsTop; }

private:
    friend class ListViewArea;
    friend class ListAccessible;

    // Called by the widget.
    void paintRows(QPainter& painter, const QRect& exposed);
    void mousePressed(BPoint where, bool shift, bool ctrl, bool doubleClick);
    void mouseMoved(BPoint where);
    void mouseReleased();
    void updateScrollRange();
    void scheduleScrollRange();

    int32 indexAt(float y);
    int32 rowTop(int32 index);
    int32 rowHeight(int32 index) const;
    void ensureTops();
    void rowsChanged();
    int32 scrollOffset() const;
    int32 visibleHeight() const;
    void scrollToRow(int32 index);
    void setSelected(int32 index, bool selected);
    void deselectAll();
    void selectRange(int32 from, int32 to, bool keepOthers);
    void moveSelectionTo(int32 index);
    void invokeRow(int32 index);
    void repaint();

    ListViewArea* area;
    list_view_type type;
    std::vector<BListItem*> items;
    // tops[i]: distance from the top of the first row to the top of row i, exact for the
    // first validTops rows; recomputed on demand after a removal.
    std::vector<int32> tops;
    size_t validTops = 0;
    int64 totalHeight = 0;
    int32 selectedCount = 0;
    int32 anchor = -1;
    int32 rowsTop = 0;
    bool rangePending = false;

    // The press in progress: the row pressed, where, and what the release still has to do.
    int32 pressIndex = -1;
    BPoint pressPoint;
    bool pressWasSelected = false;
    bool selectOnRelease = false;
    bool dragOffered = false;
};

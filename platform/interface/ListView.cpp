/*
 * Shows a scrolling column of rows and handles their selection, keys, drags and invocation. The
 * rows stand in items, and tops holds beside each its distance below the first row; validTops
 * counts the leading entries that are right, and ensureTops works out the rest when a position is
 * needed. Selection changes go through setSelected, which keeps selectedCount in step, and then
 * ask for a repaint. Painting and mouse presses both find their row by searching tops at the
 * scroll offset.
 */
#include <ListView.h>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ListAccessible.h"
#include "ListViewArea.h"
#include "QtConvert.h"
#include "ViewPainter.h"
#include <Message.h>
#include <Window.h>

BListView::BListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode,
                     uint32 flags)
    : BView(frame, name, resizingMode, flags, new ListViewArea), area(nullptr), type(type) {
    // The base class receives the new area before this class has a field to hold it, so the
    // pointer is fetched back here.
    area = static_cast<ListViewArea*>(Widget());
    area->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::StrongFocus : Qt::ClickFocus);
    area->Attach(this);
}

BListView::~BListView() {
    area->Detach();
    // Rows still in the list belong to it and are deleted; those handed out by RemoveItem or
    // KeepItems are the caller's.
    for (BListItem* item : items)
        delete item;
}

// ---- Rows ----

bool BListView::AddItem(BListItem* item) {
    if (!item) return false;
    item->selected = false;
    item->Update(this, &CurrentFont());
    int32 top = int32(totalHeight);
    items.push_back(item);
    tops.push_back(top);
    // The new top is right in any case, but it counts as valid only if all those before it are,
    // since validTops describes an unbroken run from the start.
    if (validTops == items.size() - 1) validTops = items.size();
    totalHeight += rowHeight(CountItems() - 1);
    scheduleScrollRange();
    // A row that starts below the visible part changes nothing on screen, so long runs of
    // additions cost few repaints.
    if (top - scrollOffset() < visibleHeight()) repaint();
    ListAccessible::RowsChanged(area);
    return true;
}

BListItem* BListView::RemoveItem(int32 index) {
    if (index < 0 || index >= CountItems()) return nullptr;
    BListItem* item = items[size_t(index)];
    // Deselecting and subtracting the height both need the row at its index, so they come before
    // the erase.
    setSelected(index, false);
    totalHeight -= rowHeight(index);
    items.erase(items.begin() + index);
    // Dropping the last entry only keeps tops as long as items; lowering validTops marks the
    // entries from the removed row on for recomputing.
    tops.pop_back();
    validTops = std::min(validTops, size_t(index));
    if (anchor == index)
        anchor = -1;
    else if (anchor > index)
        anchor--;
    if (pressIndex >= index) pressIndex = -1;
    scheduleScrollRange();
    repaint();
    ListAccessible::RowsChanged(area);
    return item;
}

void BListView::MakeEmpty() {
    deselectAll();
    // The rows are forgotten, not deleted: whoever added them must still hold them to free them.
    items.clear();
    tops.clear();
    validTops = 0;
    totalHeight = 0;
    anchor = -1;
    pressIndex = -1;
    scheduleScrollRange();
    repaint();
    ListAccessible::RowsChanged(area);
}

// Both read the rows' heights from their tops and write the tops anew as they go, so that
// the rows themselves are only touched when they come or go.
std::vector<BListItem*> BListView::KeepItems(const std::vector<int32>& indexes) {
    // The indexes must ascend; repeated, negative and too large ones are passed over. With four
    // rows of height 20 and indexes 1 and 3, the kept rows get the tops 0 and 20, the total
    // becomes 40, and rows 0 and 2 are returned to the caller.
    std::vector<BListItem*> gone;
    gone.reserve(items.size() - std::min(items.size(), indexes.size()));
    ensureTops();
    size_t kept = 0, next = 0;
    int32 keptAnchor = -1, top = 0;
    for (size_t i = 0; i < items.size(); i++) {
        while (next < indexes.size() && indexes[next] < int32(i))
            next++;
        if (next < indexes.size() && indexes[next] == int32(i)) {
            if (anchor == int32(i)) keptAnchor = int32(kept);
            // kept never runs ahead of i, so tops[i] and tops[i + 1] still hold their old values
            // when the height is taken from them.
            int32 height = int32((i + 1 < items.size() ? tops[i + 1] : totalHeight) - tops[i]);
            tops[kept] = top;
            top += height;
            items[kept++] = items[i];
            next++;
            continue;
        }
        // Once no selected row is left, the rows that go are not touched at all.
        if (selectedCount > 0) setSelected(int32(i), false);
        gone.push_back(items[i]);
    }
    if (gone.empty()) return gone;
    items.resize(kept);
    tops.resize(kept);
    totalHeight = top;
    anchor = keptAnchor;
    rowsChanged();
    return gone;
}

bool BListView::InsertItems(const std::vector<int32>& at, const std::vector<BListItem*>& rows) {
    // Each position refers to the list before the insertion and may equal the row count to append.
    // Positions must ascend; equal ones keep the order of their rows. Everything is checked before
    // anything changes, so after false the list is as it was and the rows are still the caller's.
    if (at.size() != rows.size()) return false;
    for (size_t k = 0; k < at.size(); k++)
        if (!rows[k] || at[k] < 0 || at[k] > CountItems() || (k > 0 && at[k] < at[k - 1]))
            return false;
    if (rows.empty()) return true;
    for (BListItem* row : rows) {
        row->selected = false;
        row->Update(this, &CurrentFont());
    }
    // The rows' heights in place of their tops, then both moved from the end backwards, so that
    // every row moves once, then the tops again.
    ensureTops();
    size_t old = items.size();
    // Going upwards, tops[i + 1] is still a top when row i reads it.
    for (size_t i = 0; i < old; i++)
        tops[i] = int32((i + 1 < old ? tops[i + 1] : totalHeight) - tops[i]);
    items.resize(old + rows.size());
    tops.resize(items.size());
    size_t to = items.size(), k = rows.size();
    for (size_t from = old; k > 0;) {
        to--;
        // An old row at or after the insertion position goes behind the new one. Rows A B C with X
        // and Y both at 1: C and B move to 4 and 3, Y and X land on 2 and 1, and A stays, giving A
        // X Y B C.
        if (from > size_t(at[k - 1])) {
            from--;
            items[to] = items[from];
            tops[to] = tops[from];
        } else {
            k--;
            items[to] = rows[k];
            tops[to] = std::max(1, int32(std::ceil(rows[k]->Height())));
        }
    }
    int64 top = 0;
    for (size_t i = 0; i < items.size(); i++) {
        int32 height = tops[i];
        tops[i] = int32(top);
        top += height;
    }
    totalHeight = top;
    // Each row inserted at or before the anchor pushes it down by one: positions 1, 1 and 5 move
    // an anchor of 1 to 3.
    if (anchor >= 0) anchor += int32(std::upper_bound(at.begin(), at.end(), anchor) - at.begin());
    rowsChanged();
    return true;
}

// After rows went or came at once (the tops and the height already new): the press
// forgotten, the scroll range and the screen brought up to date.
void BListView::rowsChanged() {
    validTops = items.size();
    if (anchor >= CountItems()) anchor = -1;
    pressIndex = -1;
    scheduleScrollRange();
    repaint();
    ListAccessible::RowsChanged(area);
}

BListItem* BListView::ItemAt(int32 index) const {
    if (index < 0 || index >= CountItems()) return nullptr;
    return items[size_t(index)];
}

int32 BListView::rowHeight(int32 index) const {
    // Every row takes at least one pixel, so that each pixel row belongs to one row.
    return std::max(1, int32(std::ceil(items[size_t(index)]->Height())));
}

void BListView::ensureTops() {
    // Each top builds on the one before, so work starts at the first entry not known to be right;
    // after row 5 is removed, it starts at entry 5.
    for (size_t i = validTops; i < items.size(); i++)
        tops[i] = i == 0 ? 0 : tops[i - 1] + rowHeight(int32(i - 1));
    validTops = items.size();
}

int32 BListView::rowTop(int32 index) {
    ensureTops();
    return tops[size_t(index)];
}

// The row at the distance y below the top of the first row, -1 for none.
int32 BListView::indexAt(float y) {
    if (items.empty() || y < 0) return -1;
    ensureTops();
    // The search finds the first top beyond y, and the row before it is the candidate: with tops
    // 0, 20 and 40, y = 25 gives row 1. The check below rejects a y past the end of the last row.
    auto after = std::upper_bound(tops.begin(), tops.end(), int32(std::floor(y)));
    int32 index = int32(after - tops.begin()) - 1;
    if (index < 0 || y >= tops[size_t(index)] + rowHeight(index)) return -1;
    return index;
}

BRect BListView::ItemFrame(int32 index) {
    if (index < 0 || index >= CountItems()) return BRect();
    float top = float(rowsTop + rowTop(index) - scrollOffset());
    // The bottom edge is the row's last pixel, not the one after it: height 20 at top 0 gives 0 to
    // 19.
    return BRect(0, top, Bounds().right, top + float(rowHeight(index)) - 1);
}

// ---- Scrolling ----

int32 BListView::scrollOffset() const {
    return area->verticalScrollBar()->value();
}

int32 BListView::visibleHeight() const {
    return std::max(0, area->height() - rowsTop);
}

void BListView::SetRowsTop(int32 pixels) {
    rowsTop = pixels;
    area->SetTopMargin(pixels);
    updateScrollRange();
}

// Rows come and go by the thousand in a row; the bar's range (whose every change costs Qt a
// posted event) is brought up to date once they are done, or at once when scrolling needs it.
void BListView::scheduleScrollRange() {
    // However many changes come in a row, one call is queued; updateScrollRange clears the flag.
    if (rangePending) return;
    rangePending = true;
    QMetaObject::invokeMethod(
        area, [this] { updateScrollRange(); }, Qt::QueuedConnection);
}

void BListView::updateScrollRange() {
    rangePending = false;
    QScrollBar* bar = area->verticalScrollBar();
    int32 visible = visibleHeight();
    // The largest offset puts the end of the last row at the lower edge: 1000 pixels of rows in
    // 300 visible ones give 700.
    int64 maximum = std::max<int64>(0, totalHeight - visible);
    bar->setSingleStep(items.empty() ? 1 : rowHeight(0));
    bar->setPageStep(std::max(1, visible));
    if (bar->maximum() != maximum) bar->setRange(0, int(std::min<int64>(maximum, INT32_MAX)));
}

void BListView::scrollToRow(int32 index) {
    // The bar cuts values to its range, so a pending range must be applied before scrolling to a
    // row just added.
    updateScrollRange();
    int32 top = rowTop(index);
    int32 bottom = top + rowHeight(index);
    int32 offset = scrollOffset();
    QScrollBar* bar = area->verticalScrollBar();
    // Scrolls no further than needed: with 100 visible pixels at offset 0, a row from 300 to 320
    // gives 220. A row taller than the visible part is shown from its top.
    if (top < offset)
        bar->setValue(top);
    else if (bottom > offset + visibleHeight())
        bar->setValue(std::min(top, bottom - visibleHeight()));
}

void BListView::ScrollToSelection() {
    int32 first = CurrentSelection(0);
    if (first >= 0) scrollToRow(first);
}

// ---- Selection ----

void BListView::setSelected(int32 index, bool selected) {
    BListItem* item = items[size_t(index)];
    // Returning when nothing changes keeps selectedCount equal to the number of selected rows.
    if (item->selected == selected) return;
    item->selected = selected;
    selectedCount += selected ? 1 : -1;
}

void BListView::deselectAll() {
    for (size_t i = 0; i < items.size() && selectedCount > 0; i++)
        setSelected(int32(i), false);
}

void BListView::Select(int32 index, bool extend) {
    if (index < 0 || index >= CountItems()) return;
    if (!extend || type == B_SINGLE_SELECTION_LIST) deselectAll();
    setSelected(index, true);
    anchor = index;
    repaint();
    ListAccessible::SelectionChanged(area);
}

// The anchor stays where it is, so repeated presses with Shift span from the same row.
void BListView::selectRange(int32 from, int32 to, bool keepOthers) {
    if (!keepOthers) deselectAll();
    for (int32 i = std::min(from, to); i <= std::max(from, to); i++)
        setSelected(i, true);
    repaint();
    ListAccessible::SelectionChanged(area);
}

int32 BListView::CurrentSelection(int32 i) const {
    if (i < 0 || i >= selectedCount) return -1;
    // i counts down at selected rows only: with rows 2, 5 and 7 selected, i = 1 gives 5.
    for (size_t index = 0; index < items.size(); index++)
        if (items[index]->selected && i-- == 0) return int32(index);
    return -1;
}

bool BListView::IsItemSelected(int32 index) const {
    return index >= 0 && index < CountItems() && items[size_t(index)]->selected;
}

// ---- Keys and invocation ----

void BListView::moveSelectionTo(int32 index) {
    if (items.empty()) return;
    // Callers may pass a row before the first or after the last; the selection then stops at the
    // end of the list.
    index = std::clamp(index, 0, CountItems() - 1);
    Select(index, false);
    scrollToRow(index);
    ListAccessible::CurrentRowChanged(area, index);
}

void BListView::KeyDown(const char* bytes, int32 numBytes) {
    if (!bytes || numBytes < 1) return;
    // Upward keys start from the first selected row and downward keys from the last, so a multiple
    // selection shrinks to one row beyond its edge. A page is the number of whole rows that fit,
    // at least one, judged by the first row's height.
    int32 first = CurrentSelection(0);
    int32 last = selectedCount > 0 ? CurrentSelection(selectedCount - 1) : -1;
    int32 page = items.empty() ? 1 : std::max(1, visibleHeight() / rowHeight(0));
    switch (bytes[0]) {
    case B_UP_ARROW:
        moveSelectionTo(first < 0 ? 0 : first - 1);
        break;
    case B_DOWN_ARROW:
        moveSelectionTo(last < 0 ? 0 : last + 1);
        break;
    case B_HOME:
        moveSelectionTo(0);
        break;
    case B_END:
        moveSelectionTo(CountItems() - 1);
        break;
    case B_PAGE_UP:
        moveSelectionTo(first < 0 ? 0 : first - page);
        break;
    case B_PAGE_DOWN:
        moveSelectionTo(last < 0 ? 0 : last + page);
        break;
    case B_ENTER:
        if (first >= 0) invokeRow(first);
        break;
    default:
        BView::KeyDown(bytes, numBytes);
    }
}

void BListView::invokeRow(int32 index) {
    if (!Message()) return;
    // The index goes into a copy, so the list's own message does not gather another one at each
    // invocation.
    BMessage copy(*Message());
    copy.AddInt32("index", index);
    Invoke(&copy);
}

BHandler* BListView::DefaultTarget() const {
    return Window();
}

bool BListView::InitiateDrag(BPoint, int32, bool) {
    return false;
}

// ---- Mouse ----

void BListView::mousePressed(BPoint where, bool shift, bool ctrl, bool doubleClick) {
    // Turns the list's coordinate into a distance below the first row: y = 50 with rowsTop 30 and
    // offset 100 gives 120.
    int32 index = indexAt(where.y - float(rowsTop) + float(scrollOffset()));
    pressIndex = index;
    pressPoint = where;
    dragOffered = false;
    selectOnRelease = false;
    if (index < 0) return;
    // Noted before the selection changes, because InitiateDrag is told later whether the row was
    // already selected.
    pressWasSelected = items[size_t(index)]->selected;
    bool multiple = type == B_MULTIPLE_SELECTION_LIST;
    if (multiple && shift) {
        selectRange(anchor >= 0 ? anchor : index, index, ctrl);
    } else if (multiple && ctrl) {
        setSelected(index, !pressWasSelected);
        anchor = index;
        repaint();
        ListAccessible::SelectionChanged(area);
    } else if (multiple && pressWasSelected && !doubleClick) {
        // A press on a selected row may start a drag of the whole selection: the row becomes
        // the only selected one on release, unless a drag started.
        selectOnRelease = true;
    } else {
        Select(index, false);
    }
    ListAccessible::CurrentRowChanged(area, index);
    if (doubleClick) invokeRow(index);
}

void BListView::mouseMoved(BPoint where) {
    if (pressIndex < 0 || dragOffered) return;
    int distance = int(std::abs(where.x - pressPoint.x) + std::abs(where.y - pressPoint.y));
    if (distance < QApplication::startDragDistance()) return;
    // Set before the call, so that one press offers its drag at most once, even when it is
    // declined.
    dragOffered = true;
    int32 index = pressIndex;
    if (InitiateDrag(pressPoint, index, pressWasSelected)) {
        // The drag has taken the press over; its release does not change the selection.
        selectOnRelease = false;
        pressIndex = -1;
    }
}

void BListView::mouseReleased() {
    if (selectOnRelease && pressIndex >= 0 && pressIndex < CountItems()) Select(pressIndex, false);
    selectOnRelease = false;
    pressIndex = -1;
}

// ---- Painting ----

void BListView::repaint() {
    // Qt only schedules the painting here and merges several requests into one.
    area->viewport()->update();
}

void BListView::paintRows(QPainter& painter, const QRect& exposed) {
    // A new range can move the scroll offset, so it is settled before the offset is read.
    if (rangePending) updateScrollRange();
    rgb_color background = ViewColor();
    if (!(background == B_TRANSPARENT_COLOR)) painter.fillRect(exposed, toQColor(background));
    if (items.empty()) return;
    // The rows draw in the list's coordinates; the viewport starts rowsTop below its top.
    painter.translate(0, -rowsTop);
    QRect shown = exposed.translated(0, rowsTop);
    int32 offset = scrollOffset();
    // The exposed rectangle is in viewport coordinates, where the first row starts at 0, so only
    // the offset is added. No row there means the exposed part lies below the last one.
    int32 first = indexAt(float(exposed.top() + offset));
    if (first < 0) return;
    for (int32 i = first; i < CountItems(); i++) {
        BRect frame = ItemFrame(i);
        QRect row = toQRect(frame);
        // Rows follow one another downwards, so the first one below the exposed part ends the
        // loop.
        if (row.top() > shown.bottom()) break;
        // Saving and restoring around each row keeps its clipping and any painter settings it
        // changes away from the next one.
        painter.save();
        painter.setClipRect(row.intersected(shown));
        {
            // Every repaint fills the exposed part first, so rows are always drawn complete.
            ViewPainter active(this, &painter);
            items[size_t(i)]->DrawItem(this, frame, true);
        }
        painter.restore();
    }
}

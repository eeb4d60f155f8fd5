/*
 * Keeps the columns of a list laid out beneath a header widget. The constructor places the header
 * over the top of the list, starts the rows below it, then wraps the list in its container. Adding
 * a column, setting a width, choosing the stretch column and resizing the list all end in
 * layOutColumns, which recomputes where each column begins and repaints the header and rows.
 */
#include <ColumnListView.h>

#include <QWidget>
#include <algorithm>

#include "CLVHeader.h"
#include <CLVColumn.h>
#include <CLVContainerView.h>

ColumnListView::ColumnListView(BRect frame, CLVContainerView** containerView, const char* name,
                               uint32 resizingMode, uint32 flags, list_view_type type, bool, bool,
                               bool vertical, bool, border_style border, const BFont* font)
    : BListView(frame, name, type, resizingMode, flags), labelFont(font ? font : be_plain_font) {
    QFont qfont = labelFont.QtFont();
    int height = CLVHeader::HeightFor(qfont);
    header = new CLVHeader(this, Widget());
    header->setGeometry(0, 0, Widget()->width(), height);
    header->show();
    SetRowsTop(height);
    // The container is not a tab stop: the list is.
    container = new CLVContainerView(this, resizingMode, flags & ~B_NAVIGABLE, vertical, border);
    if (containerView) *containerView = container;
}

ColumnListView::~ColumnListView() {
    // The header is detached while the columns still exist.
    header->Detach();
    for (CLVColumn* column : columns)
        delete column;
}

bool ColumnListView::AddColumn(CLVColumn* column) {
    if (!column) return false;
    columns.push_back(column);
    layOutColumns();
    return true;
}

void ColumnListView::SetColumnWidth(int32 index, float width) {
    CLVColumn* column = ColumnAt(index);
    if (!column) return;
    column->width = std::max(width, column->minWidth);
    layOutColumns();
}

void ColumnListView::SetStretchColumn(int32 index) {
    // An index with no column yet turns stretching off, so the column must be added first.
    stretch = ColumnAt(index) ? index : -1;
    layOutColumns();
}

void ColumnListView::ColumnResized(int32) {}

void ColumnListView::FrameResized(float newWidth, float newHeight) {
    BListView::FrameResized(newWidth, newHeight);
    layOutColumns();
}

// Left to right from 0; the stretching column gets the list's width less the others'.
void ColumnListView::layOutColumns() {
    if (CLVColumn* wide = ColumnAt(stretch)) {
        float others = 0;
        for (CLVColumn* column : columns)
            if (column != wide) others += column->width + 1;
        // With Bounds 299 wide and one other column of width 99, others is 100 and the stretching
        // column gets 199; placed last, it runs from 100 to 299.
        wide->width = std::max(wide->minWidth, Bounds().Width() - others);
    }
    float begin = 0;
    for (CLVColumn* column : columns) {
        column->begin = begin;
        begin = column->End() + 1;
    }
    header->update();
    Invalidate();
}

CLVColumn* ColumnListView::ColumnAt(int32 index) const {
    if (index < 0 || index >= CountColumns()) return nullptr;
    return columns[size_t(index)];
}

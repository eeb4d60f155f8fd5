#include <ColumnListView.h>

#include <QWidget>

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
    header->Detach();
    for (CLVColumn* column : columns)
        delete column;
}

bool ColumnListView::AddColumn(CLVColumn* column) {
    if (!column) return false;
    column->begin = columns.empty() ? 0 : columns.back()->End() + 1;
    columns.push_back(column);
    header->update();
    Invalidate();
    return true;
}

CLVColumn* ColumnListView::ColumnAt(int32 index) const {
    if (index < 0 || index >= CountColumns()) return nullptr;
    return columns[size_t(index)];
}

// A list with columns: a header row of column labels above rows (CLVListItem) that draw
// themselves column by column. The constructor also builds the list's container
// (CLVContainerView), which holds the list, its border and its vertical scroll bar; the caller
// adds the container, not the list, to its parent. The header sits at the top of the list's
// frame, as high as a line of the header font plus 6 pixels; the rows fill the rest.
//
// Columns are laid out from the left edge in the order they are added, each Width() + 1 pixels
// wide; what lies beyond the list's right edge is cut (there is no horizontal scrolling). One
// column may stretch: it takes the width the others leave, never less than its minimum. The
// user drags the right edge of a resizable column in the header to change its width (that of a
// stretching column gives to or takes from its right neighbour); columns are never moved or
// sorted, and rows stay in the order they were added.
#pragma once

#include <vector>

#include <Font.h>
#include <ListView.h>

class CLVColumn;
class CLVContainerView;
class CLVHeader;

class ColumnListView : public BListView {
public:
    // hierarchical must be false and horizontal too (this kit shows flat lists and no
    // horizontal bar); scrollViewCorner matters only with two bars. The list and the container
    // take the resizing mode; the container shows the border and, with vertical, the bar.
    ColumnListView(BRect frame, CLVContainerView** containerView, const char* name,
                   uint32 resizingMode, uint32 flags, list_view_type type, bool hierarchical,
                   bool horizontal, bool vertical, bool scrollViewCorner, border_style border,
                   const BFont* labelFont = be_plain_font);
    // Destroys the columns (and, as every list, the rows it still holds).
    ~ColumnListView() override;

    // Appends the column; the list owns it from then on.
    bool AddColumn(CLVColumn* column);
    int32 CountColumns() const { return int32(columns.size()); }
    CLVColumn* ColumnAt(int32 index) const;
    // Sets a column's width (never below its minimum) and lays the columns out again; a
    // stretching column's own width follows from the others.
    void SetColumnWidth(int32 index, float width);
    // The column that takes the room the others leave; -1 for none (the default).
    void SetStretchColumn(int32 index);
    int32 StretchColumn() const { return stretch; }
    // Hook: the user dragged a column's edge to a new width.
    virtual void ColumnResized(int32 index);
    void FrameResized(float newWidth, float newHeight) override;

    // The header row's height in pixels.
    int32 HeaderHeight() const { return RowsTop(); }
    const BFont& LabelFont() const { return labelFont; }

private:
    void layOutColumns();

    std::vector<CLVColumn*> columns;
    int32 stretch = -1;
    CLVContainerView* container = nullptr;
    CLVHeader* header = nullptr;
    BFont labelFont;
};

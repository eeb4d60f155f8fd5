// A row of a ColumnListView that draws itself one column at a time. The list calls
// DrawItemColumn once per column, in display order, with that column's frame within the row,
// then once with column -1 for the strip right of the last column when the list is wider than
// its columns; the owner's painter is clipped to the row. This list repaints a row in full
// whenever it repaints it, so complete is always true.
//
// Rows form a flat list: level, superitem and expanded describe a place in a hierarchy, which
// this kit does not show; they are accepted and not used.
#pragma once

#include <ListItem.h>

class CLVListItem : public BListItem {
public:
    CLVListItem(uint32 level, bool superitem, bool expanded, float minHeight);

    // The base takes the height of one line of the font, never below the minimum height. An
    // override calls the base first.
    void Update(BView* owner, const BFont* font) override;
    virtual void DrawItemColumn(BView* owner, BRect columnFrame, int32 column, bool complete) = 0;

    // What a screen reader reads in the column: the text the row shows there, or a word for a
    // mark. The base reads nothing.
    virtual const char* AccessibleText(int32 column) const;

    // Hands the row's drawing to DrawItemColumn, column by column.
    void DrawItem(BView* owner, BRect frame, bool complete) final;

private:
    float minHeight;
};

/*
 * Draws a row by calling DrawItemColumn with each column's extent and the row's top and bottom,
 * and keeps the row no lower than its minimum height.
 */
#include <CLVListItem.h>

#include <algorithm>

#include <CLVColumn.h>
#include <ColumnListView.h>

CLVListItem::CLVListItem(uint32, bool, bool, float minHeight) : minHeight(minHeight) {}

void CLVListItem::Update(BView* owner, const BFont* font) {
    BListItem::Update(owner, font);
    // Runs after the base so that the height it leaves is what gets raised.
    SetHeight(std::max(Height(), minHeight));
}

void CLVListItem::DrawItem(BView* owner, BRect frame, bool complete) {
    auto* list = dynamic_cast<ColumnListView*>(owner);
    if (!list) return;
    float stripLeft = frame.left;
    for (int32 i = 0; i < list->CountColumns(); i++) {
        CLVColumn* column = list->ColumnAt(i);
        DrawItemColumn(owner, BRect(column->Begin(), frame.top, column->End(), frame.bottom), i,
                       complete);
        stripLeft = column->End() + 1;
    }
    // With the last column ending at 99 and a row reaching 149, the strip is 100 to 149.
    if (stripLeft <= frame.right)
        DrawItemColumn(owner, BRect(stripLeft, frame.top, frame.right, frame.bottom), -1, complete);
}

const char* CLVListItem::AccessibleText(int32) const {
    return "";
}

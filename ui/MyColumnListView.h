// The contact list: a ColumnListView with two behaviours of its own. Typing a letter or digit
// selects the first contact whose name begins with it; dragging selected rows carries their
// contacts, as a 'DAdd' message, to another running copy of the program, and as vCards (text
// and a .vcf file) to any other program.
#pragma once

#include <vector>

#include <ColumnListView.h>

class BBitmap;
class BMessage;

class MyColumnListView : public ColumnListView {
public:
    MyColumnListView(BRect frame, CLVContainerView** containerView, const char* name,
                     uint32 resizingMode, uint32 flags, list_view_type type, bool hierarchical,
                     bool horizontalScroll, bool verticalScroll, bool scrollViewCorner,
                     border_style border, const BFont* labelFont);

    // Posts 'indx' for letters (case folded to upper) and digits, then does the list's own
    // key handling for every key. "/" asks the window to find as the person types.
    void KeyDown(const char* bytes, int32 numBytes) override;
    // Drags the selected rows' contacts under the skin's note mark.
    bool InitiateDrag(BPoint point, int32 index, bool wasSelected) override;
    // The store indexes of the selected rows, in row order.
    std::vector<int32> SelectedIndexes() const;

    // Which contact each row shows: every contact in store order (row i is contact i), or,
    // while a find narrows the list, the contacts at these store indexes (ascending).
    void ShowEveryContact();
    void ShowContacts(std::vector<int32> indexes);
    // The store index of the contact at row; -1 for no row.
    int32 StoreIndex(int32 row) const;
    // The row of the contact at index; -1 when it has none.
    int32 RowOf(int32 index) const;
    // Whether the person has dragged a column's edge.
    void ColumnResized(int32 index) override;
    bool ColumnsResized() const { return columnsResized; }

private:
    void PostIndexOf(char initial) const;
    BMessage DragContacts(const std::vector<int32>& indexes) const;
    static BBitmap* DragImage();

    bool everyContact = true;
    bool columnsResized = false;
    std::vector<int32> rowIndexes; // while narrowed: the store index of each row
};

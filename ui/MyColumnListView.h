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
    // key handling for every key.
    void KeyDown(const char* bytes, int32 numBytes) override;
    // Drags the selected rows' contacts under the skin's note mark.
    bool InitiateDrag(BPoint point, int32 index, bool wasSelected) override;
    // The store indexes of the selected rows, in row order.
    std::vector<int32> SelectedIndexes() const;

private:
    static void PostIndexOf(char initial);
    BMessage DragContacts() const;
    static BBitmap* DragImage();
};

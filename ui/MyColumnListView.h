// The contact list: a ColumnListView whose keys and drags get behaviour of their own (the key
// search and the dragging of contacts come with those features).
#pragma once

#include <ColumnListView.h>

class MyColumnListView : public ColumnListView {
public:
    MyColumnListView(BRect frame, CLVContainerView** containerView, const char* name,
                     uint32 resizingMode, uint32 flags, list_view_type type, bool hierarchical,
                     bool horizontalScroll, bool verticalScroll, bool scrollViewCorner,
                     border_style border, const BFont* labelFont);
};

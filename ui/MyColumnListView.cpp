#include "MyColumnListView.h"

MyColumnListView::MyColumnListView(BRect frame, CLVContainerView** containerView, const char* name,
                                   uint32 resizingMode, uint32 flags, list_view_type type,
                                   bool hierarchical, bool horizontalScroll, bool verticalScroll,
                                   bool scrollViewCorner, border_style border,
                                   const BFont* labelFont)
    : ColumnListView(frame, containerView, name, resizingMode, flags, type, hierarchical,
                     horizontalScroll, verticalScroll, scrollViewCorner, border, labelFont) {}

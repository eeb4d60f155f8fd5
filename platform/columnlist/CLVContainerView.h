// The view that holds a ColumnListView with its border and vertical scroll bar: what the
// program adds to its window. Built by the ColumnListView constructor around the list's frame;
// the border and the bar lie outside that frame.
#pragma once

#include <ScrollView.h>

class ColumnListView;

class CLVContainerView : public BScrollView {
public:
    CLVContainerView(ColumnListView* list, uint32 resizingMode, uint32 flags, bool vertical,
                     border_style border);
};

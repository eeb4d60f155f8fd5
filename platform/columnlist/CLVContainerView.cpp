/*
 * Hands the list to BScrollView with a fixed false before vertical, so no horizontal bar is
 * requested.
 */
#include <CLVContainerView.h>

#include <ColumnListView.h>

CLVContainerView::CLVContainerView(ColumnListView* list, uint32 resizingMode, uint32 flags,
                                   bool vertical, border_style border)
    : BScrollView(nullptr, list, resizingMode, flags, false, vertical, border) {}

/*
 * Builds a column; a width of 10 with minimum 20 becomes 20.
 */
#include <CLVColumn.h>

#include <algorithm>

CLVColumn::CLVColumn(const char* label, float width, uint32 flags, float minWidth)
    : label(label ? label : ""), width(std::max(width, minWidth)), flags(flags),
      minWidth(minWidth) {}

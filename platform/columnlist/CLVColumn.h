// One column of a ColumnListView: its header label, its width and its flags. The program lays
// the columns out; the user may drag the right edge of a column without CLV_NOT_RESIZABLE in
// the header, and can neither move nor sort columns, whatever the flags say. Of the other
// flags, only CLV_MERGE_WITH_RIGHT changes what is shown.
#pragma once

#include <string>

#include <SupportDefs.h>

enum : uint32 {
    CLV_NOT_MOVABLE = 0x2,
    CLV_NOT_RESIZABLE = 0x4,
    // No movable column can be put before this one.
    CLV_LOCK_AT_BEGINNING = 0x8,
    // The header runs into the next column's, with no dividing line between them.
    CLV_MERGE_WITH_RIGHT = 0x40,
    // Matters only next to an expander column, which flat lists do not have.
    CLV_PUSHABLE = 0x200,
};

class CLVColumn {
public:
    // A null label gives a blank header. The width is never below the minimum width.
    CLVColumn(const char* label, float width, uint32 flags, float minWidth);

    const char* Label() const { return label.c_str(); }
    // The column covers Width() + 1 pixels, both edges included.
    float Width() const { return width; }
    float MinWidth() const { return minWidth; }
    uint32 Flags() const { return flags; }

    // Where the column lies in its list's coordinates, once added (Begin() to End(), both
    // included); the next column begins at End() + 1.
    float Begin() const { return begin; }
    float End() const { return begin + width; }

private:
    friend class ColumnListView;

    std::string label;
    float width;
    uint32 flags;
    float minWidth;
    float begin = 0;
};

// The contact list's columns: the note mark, then "Name", "Location" and "Phone Number". All are
// fixed (the user can neither move nor resize them) and none is a sort key; the mark's column
// also merges into its neighbour's header. One table for the program's list, the list benchmark
// and the column list tests, so that all three lay out the same list.
#pragma once

#include <CLVColumn.h>
#include <ColumnListView.h>

struct ContactColumn {
    const char* label;
    float width;
    uint32 flags;
};

inline constexpr uint32 kFixedColumn = CLV_NOT_MOVABLE | CLV_NOT_RESIZABLE;

inline constexpr ContactColumn kContactColumns[] = {
    {nullptr, 20, CLV_PUSHABLE | CLV_MERGE_WITH_RIGHT | CLV_LOCK_AT_BEGINNING | kFixedColumn},
    {"Name", 220, kFixedColumn},
    {"Location", 60, kFixedColumn},
    {"Phone Number", 210, kFixedColumn},
};

// Adds the four columns to the list, each at least 20 pixels wide.
inline void AddContactColumns(ColumnListView* list) {
    for (const ContactColumn& column : kContactColumns)
        list->AddColumn(new CLVColumn(column.label, column.width, column.flags, 20));
}

// The contact list's columns: the note mark, then "Name", "Location" and "Phone Number". None
// moves or is a sort key; the user may resize all but the mark's, which also merges into its
// neighbour's header. "Name" takes the room the others leave, so that it grows with the window
// and the number keeps its width. One table for the program's list, the list benchmark and the
// column list tests, so that all three lay out the same list.
#pragma once

#include <CLVColumn.h>
#include <Catalog.h>
#include <ColumnListView.h>

struct ContactColumn {
    const char* label;
    float width;
    uint32 flags;
};

inline constexpr uint32 kFixedColumn = CLV_NOT_MOVABLE | CLV_NOT_RESIZABLE;

inline constexpr ContactColumn kContactColumns[] = {
    {nullptr, 20, CLV_PUSHABLE | CLV_MERGE_WITH_RIGHT | CLV_LOCK_AT_BEGINNING | kFixedColumn},
    {B_TRANSLATE_MARK("Name"), 220, CLV_NOT_MOVABLE},
    {B_TRANSLATE_MARK("Location"), 60, CLV_NOT_MOVABLE},
    {B_TRANSLATE_MARK("Phone Number"), 210, CLV_NOT_MOVABLE},
};
inline constexpr int32 kNameColumn = 1;
inline constexpr int32 kLocationColumn = 2;
inline constexpr int32 kNumberColumn = 3;

// Adds the four columns to the list, each at least 20 pixels wide ("Name" 60), "Name" taking
// the room left.
inline void AddContactColumns(ColumnListView* list) {
    for (const ContactColumn& column : kContactColumns)
        list->AddColumn(
            new CLVColumn(B_TRANSLATE_NOCOLLECT(column.label), column.width, column.flags,
                          column.label == kContactColumns[kNameColumn].label ? 60 : 20));
    list->SetStretchColumn(kNameColumn);
}

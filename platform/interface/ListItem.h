// One row of a BListView: knows its height and whether it is selected, and draws itself when
// the list asks. The list sets the selected state; the row only reads it.
#pragma once

#include <Rect.h>
#include <SupportDefs.h>

class BFont;
class BView;

class BListItem {
public:
    BListItem() = default;
    virtual ~BListItem() = default;
    BListItem(const BListItem&) = delete;
    BListItem& operator=(const BListItem&) = delete;

    bool IsSelected() const { return selected; }
    // The row's height in pixels: a row of height 20 covers 20 pixel rows.
    float Height() const { return height; }
    void SetHeight(float newHeight) { height = newHeight; }

    // Called by the list when the row is added, with the list and its font: the row takes the
    // height of one line of that font (ascent, descent and leading, rounded up).
    virtual void Update(BView* owner, const BFont* font);
    // Draws the row into frame (the owner's coordinates) with the owner's drawing operations;
    // the owner's painter is clipped to the row. complete is false when only what a change of
    // selection affects needs drawing.
    virtual void DrawItem(BView* owner, BRect frame, bool complete) = 0;

private:
    friend class BListView;
    bool selected = false;
    float height = 0;
};

// A line of text that labels something: drawn over its parent's colour, never edited. Takes the
// height its font needs, whatever the frame's height.
#pragma once

#include <View.h>

class BStringView : public BView {
public:
    BStringView(BRect frame, const char* name, const char* text,
                uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);
};

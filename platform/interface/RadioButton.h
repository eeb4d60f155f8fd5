// One choice of several: switching a radio button on switches off the others that share its
// parent. A click posts its message; the value is B_CONTROL_ON while it is switched on. Takes
// the height its font needs, whatever the frame's height.
#pragma once

#include <Control.h>

class BRadioButton : public BControl {
public:
    BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void SetValue(int32 value) override;
};

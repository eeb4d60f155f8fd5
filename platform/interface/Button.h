// A push button with a label: a click, or Enter or Space while it has the focus, posts its
// message. It is never the window's default button: Enter elsewhere is the window's business.
#pragma once

#include <Control.h>

class BButton : public BControl {
public:
    BButton(BRect frame, const char* name, const char* label, BMessage* message,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
            uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
};

// What the forms of the child windows are built from: the flags their controls share and a
// labelled text field.
#pragma once

#include <View.h>

class BTextControl;

// Controls stay where they were put and take the keyboard focus by Tab.
constexpr uint32 kFollowTopLeft = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr uint32 kControlFlags = B_WILL_DRAW | B_NAVIGABLE;

// A text field added to form, its label left of divider; text: what it starts with (empty
// when null).
BTextControl* AddTextField(BView* form, BRect frame, const char* name, const char* label,
                           const char* text, float divider);


// Shows one contact's note, read-only and scrollable.
#pragma once

#include <Window.h>

class BTextView;

class NoteWindow : public BWindow {
public:
    NoteWindow(const char* note, BRect frame, const char* title);

private:
    BTextView* text;
};

// A form's view: Enter posts `confirm` to its window and Escape posts `cancel`, as the form's
// two buttons do, when the control with the focus leaves the key alone (a one-line field, a
// radio button; a note field takes Enter for a new line, a button presses itself). Not for
// the main window, whose Enter dials and whose Escape ends a find.
#pragma once

#include <View.h>

class FormView : public BView {
public:
    FormView(BRect frame, const char* name, uint32 confirm, uint32 cancel);
    void KeyDown(const char* bytes, int32 numBytes) override;

private:
    uint32 confirm;
    uint32 cancel;
};

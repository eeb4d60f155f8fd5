// Dial > Dial Number ...: a small window where the person types any number; Dial (or Enter)
// sends it to the main window, which dials it as the Dial button dials a contact's number;
// Cancel (or Escape) closes it.
#pragma once

#include <Window.h>

class BTextControl;

class DialNumberWindow : public BWindow {
public:
    // Dial posts MSG_DIAL_NUMBER with "number" to target.
    DialNumberWindow(BRect frame, BLooper* target);
    void MessageReceived(BMessage* message) override;

private:
    BTextControl* number;
    BLooper* target;
};

// The form that changes one contact of the store. It remembers the contact, not its place:
// when the store has changed meanwhile, confirming changes that contact where it now stands,
// or, when it is gone, says so and changes nothing.
#pragma once

#include <Window.h>

class EditView;

class EditWindow : public BWindow {
public:
    EditWindow(int32 index, BRect frame);
    void MessageReceived(BMessage* message) override;

private:
    void Confirm();

    uint32 contactId; // the store's serial number of that contact; 0 when there was none
    EditView* view;
};

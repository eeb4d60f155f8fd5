// The form that adds a contact: name, phone number, home or work, note.
#pragma once

#include <Window.h>

class AddView;

class AddWindow : public BWindow {
public:
    explicit AddWindow(BRect frame);
    void MessageReceived(BMessage* message) override;

private:
    AddView* view;
};

// The form that changes one contact of the store.
#pragma once

#include <Window.h>

class EditView;

class EditWindow : public BWindow {
public:
    EditWindow(int32 index, BRect frame);
    void MessageReceived(BMessage* message) override;

private:
    int32 index;
    EditView* view;
};

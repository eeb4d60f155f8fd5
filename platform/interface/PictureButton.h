// A button drawn from two pictures. B_ONE_STATE_BUTTON shows the on picture while the mouse
// holds it down over the button and sends its message when released over it; released outside,
// nothing is sent. Only the frame's part of the pictures shows (a frame of 50 x 50 units is
// 51 x 51 pixels of a larger picture). B_TWO_STATE_BUTTON toggles its value on each click.
#pragma once

#include <Control.h>
#include <Picture.h>

class BPictureButton : public BControl {
public:
    // Keeps copies of the pictures; takes ownership of the message.
    BPictureButton(BRect frame, const char* name, BPicture* off, BPicture* on, BMessage* message,
                   uint32 behavior = B_ONE_STATE_BUTTON,
                   uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                   uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseUp(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void SetValue(int32 newValue) override;
    void SetEnabled(bool enabled) override;

    uint32 Behavior() const { return behavior; }

private:
    BPicture offPicture;
    BPicture onPicture;
    uint32 behavior;
    bool tracking = false;
    int32 valueBeforePress = B_CONTROL_OFF;
};

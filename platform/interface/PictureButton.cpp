/*
 * Shows one of two pictures according to the control's value. A press saves the old value and
 * starts tracking, moves switch between the pressed and the saved value, and the release settles
 * the value and sends the message. Moves and releases without a tracked press are ignored.
 */
#include <PictureButton.h>

#include <QPainter>
#include <QPicture>
#include <QWidget>

#include "FocusRing.h"
#include "ViewPainter.h"

BPictureButton::BPictureButton(BRect frame, const char* name, BPicture* off, BPicture* on,
                               BMessage* message, uint32 behavior, uint32 resizingMode,
                               uint32 flags)
    : BControl(frame, name, nullptr, message, resizingMode, flags | B_WILL_DRAW),
      behavior(behavior) {
    // A null picture leaves that state with an empty picture.
    if (off) offPicture = *off;
    if (on) onPicture = *on;
    // Taken from the keyboard only: clicking Add leaves the list's key search working.
    if (flags & B_NAVIGABLE) Widget()->setFocusPolicy(Qt::TabFocus);
}

void BPictureButton::Draw(BRect) {
    QPainter* painter = ViewPainter::Active(this);
    if (!painter) return;
    // The widget has the frame's size, so only that part of the picture shows.
    const BPicture& picture = Value() == B_CONTROL_ON ? onPicture : offPicture;
    painter->drawPicture(0, 0, picture.QtPicture());
    if (IsKeyboardFocus()) drawFocusRing(*painter, Widget()->rect());
}

void BPictureButton::MouseDown(BPoint) {
    if (!IsEnabled()) return;
    tracking = true;
    // A two-state button that was on shows off when pressed, on again while the mouse is outside,
    // and ends off if released inside.
    valueBeforePress = Value();
    SetValue(behavior == B_ONE_STATE_BUTTON ? int32(B_CONTROL_ON) : int32(!valueBeforePress));
}

void BPictureButton::MouseMoved(BPoint where, uint32, const BMessage*) {
    if (!tracking) return;
    // While held, the button shows its pressed state only with the mouse over it.
    bool inside = Bounds().Contains(where);
    // Worked out from the saved value, since Value() already changed with the press and negating
    // it would flip the button on each move.
    int32 pressed = behavior == B_ONE_STATE_BUTTON ? int32(B_CONTROL_ON) : int32(!valueBeforePress);
    SetValue(inside ? pressed : valueBeforePress);
}

void BPictureButton::MouseUp(BPoint where) {
    if (!tracking) return;
    tracking = false;
    bool inside = Bounds().Contains(where);
    if (behavior == B_ONE_STATE_BUTTON)
        SetValue(B_CONTROL_OFF);
    else
        SetValue(inside ? int32(!valueBeforePress) : valueBeforePress);
    // Follows SetValue, so the value is final before the message goes out.
    if (inside) Invoke();
}

void BPictureButton::KeyDown(const char* bytes, int32 numBytes) {
    if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER) && IsEnabled()) {
        if (behavior == B_TWO_STATE_BUTTON) SetValue(!Value());
        Invoke();
        return;
    }
    BControl::KeyDown(bytes, numBytes);
}

void BPictureButton::SetValue(int32 newValue) {
    // Any value other than 0 counts as on, so 5 is stored as B_CONTROL_ON.
    BControl::SetValue(newValue ? B_CONTROL_ON : B_CONTROL_OFF);
}

void BPictureButton::SetEnabled(bool enabled) {
    // Drops a press in progress, so its release sends nothing.
    if (!enabled) tracking = false;
    BControl::SetEnabled(enabled);
}

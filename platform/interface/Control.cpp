/*
 * Joins a view and an invoker into a control that stores its value and enabled state, asks for a
 * redraw when they are set, and names its window as the default target.
 */
#include <Control.h>

#include <QWidget>

#include <Window.h>

BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
                   uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, nullptr) {}

BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
                   uint32 resizingMode, uint32 flags, QWidget* ownWidget)
    : BView(frame, name, resizingMode, flags, ownWidget), BInvoker(message),
      label(label ? label : "") {}

void BControl::SetValue(int32 newValue) {
    // Setting the same value again causes no redraw.
    if (newValue == value) return;
    value = newValue;
    Invalidate();
}

void BControl::SetEnabled(bool on) {
    enabled = on;
    Widget()->setEnabled(on);
    Invalidate();
}

BHandler* BControl::DefaultTarget() const {
    return Window();
}

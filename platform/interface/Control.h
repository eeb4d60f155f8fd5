// A view that the user operates and that then sends its message to its window: the base of the
// buttons, text fields and picture buttons. Holds a label, a value and the enabled state.
#pragma once

#include <string>

#include <Invoker.h>
#include <View.h>

enum : int32 { B_CONTROL_OFF = 0, B_CONTROL_ON = 1 };

class BControl : public BView, public BInvoker {
public:
    // Takes ownership of the message.
    BControl(BRect frame, const char* name, const char* label, BMessage* message,
             uint32 resizingMode, uint32 flags);

    const char* Label() const { return label.c_str(); }
    // For a control that draws its label itself (a picture button's label is in its pictures):
    // the label a screen reader reads for it. It changes nothing that is shown.
    void SetLabel(const char* text) { label = text ? text : ""; }
    // Subclasses that show the value override this and call it.
    virtual void SetValue(int32 newValue);
    int32 Value() const { return value; }
    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

protected:
    // For controls that show a Qt widget of their own; the view takes ownership of it.
    BControl(BRect frame, const char* name, const char* label, BMessage* message,
             uint32 resizingMode, uint32 flags, QWidget* ownWidget);
    // For a widget that changed its state itself (a clicked radio button): records the value
    // without calling SetValue back.
    void SetValueNoUpdate(int32 newValue) { value = newValue; }
    // The window that holds the control.
    BHandler* DefaultTarget() const override;

private:
    std::string label;
    int32 value = B_CONTROL_OFF;
    bool enabled = true;
};

// A labelled one-line text field: the label at the left, the field from the divider to the
// right edge. Takes the height its font needs, whatever the frame's height. Giving the control
// the focus puts the typing cursor in the field. A text set by the program shows its start.
#pragma once

#include <memory>
#include <string>

#include <Control.h>

class QLabel;
class QLineEdit;

class BTextControl : public BControl {
public:
    // The message is kept for the program's sake; while typing the field sends only the
    // modification message, if one is set.
    BTextControl(BRect frame, const char* name, const char* label, const char* text,
                 BMessage* message, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    // Where the field starts, from the control's left edge; the label gets the room before it.
    void SetDivider(float position);
    float Divider() const { return divider; }
    // The field's text: the bytes SetText was given, exactly, while the person has not changed
    // them (a text need not be valid UTF-8), else what the field holds as UTF-8.
    const char* Text() const;
    void SetText(const char* text);
    // Shows a dot for each character typed (a password field).
    void HideTyping(bool hide);
    // Posted to the target (a copy) whenever the person changes the text; taken over.
    void SetModificationMessage(BMessage* message);

private:
    void layOut();

    QLabel* labelWidget;
    QLineEdit* field;
    float divider;
    mutable std::string text;
    std::string given; // what SetText was given
    std::string shown; // what the field made of it, as UTF-8
    std::unique_ptr<BMessage> modification;
};

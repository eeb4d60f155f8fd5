// The form the add and edit windows share: name, phone number, home or work, note, and the
// confirm and Cancel buttons, laid out once here. The windows differ only in the confirm
// button, the contact the form starts from and the store operation that confirming runs. Enter
// confirms and Escape cancels (see FormView).
#pragma once

#include <string>

#include <functional>

#include "FormView.h"

class BookChange;
struct Person;
class BRadioButton;
class BTextControl;
class BTextView;

class ContactForm : public FormView {
public:
    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;

    // True when a name and a phone number were typed; otherwise shows the alert with that
    // text and leaves everything as typed.
    bool IsComplete(const char* missingText) const;
    // Hands the typed contact, its name capitalised word by word, to put, which stores a copy
    // through the change and returns its index; the change then selects it. Returns the index.
    int32 Store(const std::function<int32(BookChange&, Person&)>& put) const;

protected:
    // The confirm button's view name, label and message code.
    struct ConfirmButton {
        const char* name;
        const char* label;
        uint32 what;
    };
    // contact: the record to start from (copied now), or nullptr for an empty form with Home.
    ContactForm(BRect frame, ConfirmButton confirm, const Person* contact);

private:
    std::string openedName; // the edited contact's name; empty in the add form
    BTextControl* name;
    BTextControl* tel;
    BRadioButton* home;
    BRadioButton* work;
    BTextView* note;
};

/*
 * Lays out the contact's fields at fixed places and turns what is typed into a Person. The
 * constructor copies a given contact's texts into the controls; on confirming, the add window
 * calls IsComplete and then Store, which lends the texts to the caller's function within one
 * BookChange. The buttons only post their codes, so the window decides what happens.
 */
#include "ContactForm.h"

#include <Application.h>
#include <Button.h>
#include <Catalog.h>
#include <Message.h>
#include <RadioButton.h>
#include <ScrollView.h>
#include <String.h>
#include <StringView.h>
#include <TextControl.h>
#include <TextView.h>

#include "BookChange.h"
#include "FormFields.h"
#include "Skin.h"
#include "alerts.h"
#include "commands.h"
#include "data.h"

namespace {

constexpr float kDivider = 100; // where the fields' labels end

BRadioButton* AddRadio(BView* form, BRect frame, const char* name, uint32 what) {
    auto* radio =
        new BRadioButton(frame, name, name, new BMessage(what), kFollowTopLeft, kControlFlags);
    // Both radio buttons need the same parent: switching one on switches off its siblings only.
    form->AddChild(radio);
    return radio;
}

void AddLabel(BView* form, BRect frame, const char* text) {
    form->AddChild(new BStringView(frame, "", text, kFollowTopLeft, B_WILL_DRAW));
}

void AddButton(BView* form, BRect frame, const char* name, const char* label, uint32 what) {
    form->AddChild(
        new BButton(frame, name, label, new BMessage(what), kFollowTopLeft, kControlFlags));
}

} // namespace

ContactForm::ContactForm(BRect frame, ConfirmButton confirm, const Person* contact)
    : FormView(frame, "MainView", confirm.what, MSG_CANCEL) {
    SetViewColor(color);
    if (contact) openedName = contact->name;
    name = AddTextField(this, BRect(10, 10, 290, 20), "Name", B_TRANSLATE("Name :"),
                        contact ? contact->name : nullptr, kDivider);
    tel = AddTextField(this, BRect(10, 40, 290, 50), "Telephone", B_TRANSLATE("Phone Number :"),
                       contact ? contact->tel : nullptr, kDivider);
    AddLabel(this, BRect(10, 85, 70, 95), B_TRANSLATE("Location :"));
    home = AddRadio(this, BRect(70, 80, 350, 90), B_TRANSLATE("Home"), MSG_HOME);
    if (!contact) home->SetValue(B_CONTROL_ON);
    work = AddRadio(this, BRect(70, 100, 350, 110), B_TRANSLATE("Work"), MSG_WORK);
    // Any location other than 'h' shows as Work, so a contact kept with 'x' is stored with 'w'
    // after confirming.
    if (contact) (contact->location == 'h' ? home : work)->SetValue(B_CONTROL_ON);
    AddLabel(this, BRect(10, 135, 290, 145), B_TRANSLATE("Note :"));

    note = new BTextView(BRect(12, 150, 272, 260), "Note", BRect(0, 0, 260, 110), 0,
                         B_WILL_DRAW | B_NAVIGABLE);
    // The visible label is a separate view, so the text view is given its name here.
    note->SetAccessibleName(B_TRANSLATE("Note :"));
    AddChild(new BScrollView("scroll text", note, 0, 0, false, true, B_PLAIN_BORDER));
    if (contact) note->SetText(contact->note);

    AddButton(this, BRect(10, 300, 110, 330), confirm.name, confirm.label, confirm.what);
    AddButton(this, BRect(190, 300, 290, 330), "Cancel", B_TRANSLATE("Cancel"), MSG_CANCEL);
}

void ContactForm::AttachedToWindow() {
    // Focus is the window's to give, so this has to wait until the form is attached.
    name->MakeFocus(true);
}

void ContactForm::Draw(BRect) {}

// Only empty text counts as missing; a single space passes.
bool ContactForm::IsComplete(const char* missingText) const {
    if (name->Text()[0] != '\0' && tel->Text()[0] != '\0') return true;
    ShowInfoAlert(missingText);
    return false;
}

int32 ContactForm::Store(const std::function<int32(BookChange&, Person&)>& put) const {
    // In the add form openedName is empty, so a typed "anna mcDONALD" is stored as "Anna
    // Mcdonald".
    BString capitalised(name->Text());
    // A name the person left as the contact had it is kept as it is (a "McDonald" stays).
    if (openedName != name->Text()) capitalised.CapitalizeEachWord();
    BString number(tel->Text());
    BString text(note->Text());
    // The person only points into the three strings above, which must stay alive and unchanged
    // until put returns.
    Person person{};
    person.name = const_cast<char*>(capitalised.String());
    person.tel = const_cast<char*>(number.String());
    person.note = const_cast<char*>(text.String());
    person.location = home->Value() == B_CONTROL_ON ? 'h' : 'w';
    BookChange change;
    int32 index = put(change, person);
    change.Select(index);
    change.Done();
    return index;
}

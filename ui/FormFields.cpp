/*
 * Makes one labelled field and adds it to the form, which owns it from then on; the caller must
 * not delete it.
 */
#include "FormFields.h"

#include <TextControl.h>

BTextControl* AddTextField(BView* form, BRect frame, const char* name, const char* label,
                           const char* text, float divider) {
    auto* field = new BTextControl(frame, name, label, "", nullptr, kFollowTopLeft, kControlFlags);
    field->SetDivider(divider);
    if (text) field->SetText(text);
    form->AddChild(field);
    return field;
}

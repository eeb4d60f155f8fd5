// The edit window's form: filled in from one contact of the store, confirmed with "Ok".
#pragma once

#include "ContactForm.h"

class EditView : public ContactForm {
public:
    // index: the contact's place in the store now; an index outside it gives an empty form.
    EditView(BRect frame, int32 index);
};

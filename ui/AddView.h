// The add window's form: empty, Home switched on, confirmed with "Add".
#pragma once

#include "ContactForm.h"

class AddView : public ContactForm {
public:
    explicit AddView(BRect frame);
};

#include "AddView.h"

#include "commands.h"

AddView::AddView(BRect frame) : ContactForm(frame, {"Add", "Add", MSG_ADD}, nullptr) {}

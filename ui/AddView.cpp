/*
 * Supplies only the confirm button; the null contact leaves the form empty.
 */
#include "AddView.h"

#include <Catalog.h>

#include "commands.h"

AddView::AddView(BRect frame)
    : ContactForm(frame, {B_NOT_TRANSLATED("Add"), B_TRANSLATE("Add"), MSG_ADD}, nullptr) {}

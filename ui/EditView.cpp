/*
 * Looks the contact up by its index and hands ContactForm the record, or null when the index is
 * out of range.
 */
#include "EditView.h"

#include <Catalog.h>

#include "commands.h"
#include "data.h"

namespace {

const Person* ContactAt(int32 index) {
    return index >= 0 && index < database->count ? database->people[index] : nullptr;
}

} // namespace

EditView::EditView(BRect frame, int32 index)
    : ContactForm(frame, {B_NOT_TRANSLATED("Edit"), B_TRANSLATE("Ok"), MSG_EDIT},
                  ContactAt(index)) {}

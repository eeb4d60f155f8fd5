#include "EditView.h"

#include "commands.h"
#include "data.h"

namespace {

const Person* ContactAt(int32 index) {
    return index >= 0 && index < database->count ? database->people[index] : nullptr;
}

} // namespace

EditView::EditView(BRect frame, int32 index)
    : ContactForm(frame, {"Edit", "Ok", MSG_EDIT}, ContactAt(index)) {}

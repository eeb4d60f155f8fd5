#include "EditWindow.h"

#include <Catalog.h>
#include <Message.h>

#include "BookChange.h"
#include "EditView.h"
#include "alerts.h"
#include "commands.h"
#include "data.h"

namespace {

const char* kMissing =
    B_TRANSLATE_MARK("To Edit a Person,\n You Must enter a Name and a Phone Number");
const char* kGone =
    B_TRANSLATE_MARK("This contact is no longer in the phone book:\nnothing was changed.");

uint32 IdAt(int32 index) {
    return index >= 0 && index < database->count ? database->people[index]->id : 0;
}

} // namespace

EditWindow::EditWindow(int32 index, BRect frame)
    : BWindow(frame, B_TRANSLATE("Edit"), B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
              B_CURRENT_WORKSPACE),
      contactId(IdAt(index)) {
    view = new EditView(Bounds(), index);
    AddChild(view);
}

void EditWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_EDIT:
        Confirm();
        return;
    case MSG_CANCEL:
        Quit();
        return;
    default:
        BWindow::MessageReceived(message);
    }
}

// The contact may have moved or gone while the window was open: it is looked up by its serial
// number, never taken from the index it had.
void EditWindow::Confirm() {
    if (!view->IsComplete(B_TRANSLATE_NOCOLLECT(kMissing))) return;
    int32 now = contactId ? database->IndexOfId(contactId) : -1;
    if (now < 0) {
        ShowInfoAlert(B_TRANSLATE_NOCOLLECT(kGone));
        Quit();
        return;
    }
    view->Store([now](BookChange& change, Person& p) { return change.Replace(p, now); });
    Quit();
}

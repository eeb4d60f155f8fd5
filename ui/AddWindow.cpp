/*
 * Runs the add form in a window of its own. The form's buttons post MSG_ADD or MSG_CANCEL here,
 * and an incomplete entry leaves the window open with everything as typed.
 */
#include "AddWindow.h"

#include <Catalog.h>
#include <Message.h>

#include "AddView.h"
#include "BookChange.h"
#include "commands.h"
#include "data.h"
#include "BookChange.h"

namespace {

const char* kMissing =
    B_TRANSLATE_MARK("To Add a Person,\n You Must enter a Name and a Phone Number");

} // namespace

AddWindow::AddWindow(BRect frame)
    : BWindow(frame, B_TRANSLATE("Add"), B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
              B_CURRENT_WORKSPACE) {
    view = new AddView(Bounds());
    AddChild(view);
}

void AddWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_ADD:
        if (!view->IsComplete(B_TRANSLATE_NOCOLLECT(kMissing))) return;
        view->Store([](BookChange& change, Person& p) { return change.Add(p); });
        // Quit() deletes the window together with its form, so storing comes first and nothing may
        // follow.
        Quit();
        return;
    case MSG_CANCEL:
        Quit();
        return;
    default:
        BWindow::MessageReceived(message);
    }
}

/*
 * Carries one typed number from the field to the target. The Dial button, and Enter through
 * FormView, both arrive as kDialTyped in MessageReceived, which forwards the text as
 * MSG_DIAL_NUMBER and ends the window. The text goes out as typed, even when empty, so the
 * receiver has to check it.
 */
#include "DialNumberWindow.h"

#include <AppDefs.h>
#include <Button.h>
#include <Catalog.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <TextControl.h>
#include <View.h>
#include <Window.h>

#include "FormView.h"
#include "Skin.h"
#include "commands.h"

namespace {

constexpr uint32 kDialTyped = 'dtyp';

} // namespace

DialNumberWindow::DialNumberWindow(BRect frame, BLooper* target)
    : BWindow(frame, B_TRANSLATE("Dial Number"), B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
              B_CURRENT_WORKSPACE),
      target(target) {
    // Enter dials and Escape closes, as the two buttons do.
    BView* view = new FormView(Bounds(), "DialNumberView", kDialTyped, B_QUIT_REQUESTED);
    view->SetViewColor(color);
    AddChild(view);
    float width = Bounds().Width();
    number = new BTextControl(BRect(10, 12, width - 10, 34), "Number", B_TRANSLATE("Number:"), "",
                              nullptr);
    number->SetDivider(60);
    view->AddChild(number);
    view->AddChild(new BButton(BRect(width - 180, 52, width - 100, 76), "Cancel",
                               B_TRANSLATE("Cancel"), new BMessage(B_QUIT_REQUESTED)));
    view->AddChild(new BButton(BRect(width - 90, 52, width - 10, 76), "Dial", B_TRANSLATE("Dial"),
                               new BMessage(kDialTyped)));
    // Comes after both AddChild calls, since a view can take the focus only once it belongs to a
    // window.
    number->MakeFocus(true);
}

void DialNumberWindow::MessageReceived(BMessage* message) {
    if (message->what != kDialTyped) {
        BWindow::MessageReceived(message);
        return;
    }
    BMessage dial(MSG_DIAL_NUMBER);
    dial.AddString("number", number->Text());
    target->PostMessage(&dial);
    // Last, because Quit destroys the window and the field whose text was just read.
    Quit();
}

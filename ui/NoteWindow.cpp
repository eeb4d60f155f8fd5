#include "NoteWindow.h"

#include <AppDefs.h>
#include <Button.h>
#include <Catalog.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <ScrollView.h>
#include <TextView.h>

namespace {

constexpr float kButtonRow = 40; // the Close button's row under the note

} // namespace

// The text view leaves 15 pixels at the right for the scroll bar and border that the scroll
// view adds around it; its text rectangle keeps the window's full width. Escape or Close
// closes the window, as its close box does.
NoteWindow::NoteWindow(const char* note, BRect frame, const char* title)
    : BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
              B_CURRENT_WORKSPACE) {
    BRect bounds = Bounds();
    BRect textFrame = bounds;
    textFrame.right -= 15;
    textFrame.bottom -= kButtonRow;
    text = new BTextView(textFrame, "Note", BRect(0, 0, bounds.Width(), textFrame.Height()),
                         B_FOLLOW_ALL, B_WILL_DRAW);
    text->SetText(note);
    text->MakeEditable(false);
    text->MakeSelectable(true);
    AddChild(new BScrollView("scroll text", text, B_FOLLOW_ALL, 0, false, true, B_PLAIN_BORDER));
    float top = bounds.bottom - kButtonRow + 8;
    AddChild(new BButton(BRect(bounds.right - 90, top, bounds.right - 10, top + 24), "Close",
                         B_TRANSLATE("Close"), new BMessage(B_QUIT_REQUESTED),
                         B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM));
    AddShortcut(B_ESCAPE, 0, new BMessage(B_QUIT_REQUESTED));
}

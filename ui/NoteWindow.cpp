#include "NoteWindow.h"

#include <ScrollView.h>
#include <TextView.h>

// The text view leaves 15 pixels at the right for the scroll bar and border that the scroll
// view adds around it; its text rectangle keeps the window's full bounds.
NoteWindow::NoteWindow(const char* note, BRect frame, const char* title)
    : BWindow(frame, title, B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
              B_CURRENT_WORKSPACE) {
    BRect bounds = Bounds();
    BRect textFrame = bounds;
    textFrame.right -= 15;
    text = new BTextView(textFrame, "Note", bounds, B_FOLLOW_ALL, B_WILL_DRAW);
    text->SetText(note);
    text->MakeEditable(false);
    text->MakeSelectable(true);
    AddChild(new BScrollView("scroll text", text, 0, 0, false, true, B_PLAIN_BORDER));
}

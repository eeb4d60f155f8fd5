/*
 * Turns Enter and Escape into messages posted to the window, where they arrive as a button's
 * would; an empty key event goes on to BView.
 */
#include "FormView.h"

#include <InterfaceDefs.h>
#include <Window.h>

FormView::FormView(BRect frame, const char* name, uint32 confirm, uint32 cancel)
    : BView(frame, name, B_FOLLOW_ALL, B_WILL_DRAW), confirm(confirm), cancel(cancel) {}

void FormView::KeyDown(const char* bytes, int32 numBytes) {
    char key = numBytes > 0 ? bytes[0] : '\0';
    if (key == B_ENTER)
        Window()->PostMessage(confirm);
    else if (key == B_ESCAPE)
        Window()->PostMessage(cancel);
    else
        BView::KeyDown(bytes, numBytes);
}

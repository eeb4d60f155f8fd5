/*
 * Fills a window of fixed size with the picture's view, which belongs to the window once added,
 * and lets Escape close it.
 */
#include "AboutWindow.h"

#include <AppDefs.h>
#include <Catalog.h>
#include <InterfaceDefs.h>
#include <Message.h>

#include "AboutView.h"

AboutWindow::AboutWindow(BRect frame)
    : BWindow(frame, B_TRANSLATE("About Vindara"), B_TITLED_WINDOW,
              B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE) {
    view = new AboutView(Bounds());
    AddChild(view);
    AddShortcut(B_ESCAPE, 0, new BMessage(B_QUIT_REQUESTED)); // as its close box
}

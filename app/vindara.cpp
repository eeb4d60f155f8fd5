#include "vindara.h"

#include "settings.h"

#include <algorithm>
#include <vector>

#include <Message.h>
#include <Screen.h>

#include "BookFiles.h"
#include "MainWindow.h"
#include "Recovery.h"
#include "commands.h"
#include "confloadsave.h"
#include "identity.h"

BRect MainWindowFrame(BRect s) {
    BRect frame(0, 0, 450, 460);
    frame.OffsetBy((s.right - s.left) / 6, (s.bottom - s.top) / 6);
    return frame;
}

VindaraApp::VindaraApp() : BApplication(kAppSignature) {
    BRect frame = MainWindowFrame(BScreen(B_MAIN_SCREEN_ID).Frame());
    LoadSettings();
    mainWindow = new MainWindow(frame);
    mainWindow->Show();
    AcceptFromOtherCopies(kAppSignature, {MSG_DIAL_NUMBER});
    Recovery::Start(this);
    PostMessage(MSG_RECOVERY_OFFER); // once the window is up, before any document opens
}

VindaraApp::~VindaraApp() {
    Recovery::Stop();
}

void VindaraApp::QuitOnSignal(int signal) {
    Recovery::KeepNow();
    BApplication::QuitOnSignal(signal);
}

void VindaraApp::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_RECOVERY_TICK:
        Recovery::Keep();
        break;
    case MSG_RECOVERY_OFFER:
        Recovery::OfferLeftWork();
        break;
    case MSG_DIAL_NUMBER: // a tel: link given to a later copy
        mainWindow->PostMessage(message);
        break;
    case MSG_INDEX: // the list's key search
        mainWindow->PostMessage(message);
        break;
    default:
        BApplication::MessageReceived(message);
    }
    // A restored copy changes the book the main window's title names.
    const std::vector<BLooper*>& loopers = BLooper::Loopers();
    if (std::find(loopers.begin(), loopers.end(), mainWindow) != loopers.end())
        mainWindow->UpdateTitle();
}

// The documents are the main window's files (BookFiles), opened at once, so that a signal that
// ends the program right after finds them in the book (and keeps them in the recovery copy).
void VindaraApp::RefsReceived(BMessage* message) {
    mainWindow->Files()->OpenDocuments(message);
}

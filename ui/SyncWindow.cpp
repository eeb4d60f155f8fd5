#include "SyncWindow.h"

#include <Button.h>
#include <Catalog.h>
#include <Message.h>
#include <Path.h>
#include <StatusBar.h>
#include <StringView.h>
#include <TextControl.h>
#include <View.h>

#include "FormFields.h"
#include "FormView.h"
#include "Skin.h"
#include "SyncState.h"
#include "commands.h"

#include <cstdlib>
#include <string>

namespace {

// One field of the account, in the form's row at top.
BTextControl* AddField(BView* form, float top, const char* name, const char* label,
                       const std::string& text) {
    return AddTextField(form, BRect(10, top, 410, top + 10), name, label, text.c_str(), 150);
}

} // namespace

SyncWindow::SyncWindow(BRect frame, BLooper* owner, std::shared_ptr<SyncWindow*> link,
                       const std::string& book, const SyncAccount* account)
    : BWindow(frame, B_TRANSLATE("Sync"), B_TITLED_WINDOW, B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      owner(owner), link(std::move(link)) {
    *this->link = this;
    // Enter syncs and Escape closes, as the two buttons do.
    auto* form = new FormView(Bounds(), "SyncView", MSG_SYNC_START, MSG_CANCEL);
    form->SetViewColor(color);
    AddChild(form);
    std::string title =
        BTranslateFormat("CardDAV address book of %book%", {{"book", BPath(book.c_str()).Leaf()}});
    form->AddChild(new BStringView(BRect(10, 10, 410, 20), "Title", title.c_str()));
    SyncAccount none;
    const SyncAccount& a = account ? *account : none;
    server = AddField(form, 40, "Server", B_TRANSLATE("Server address :"), a.server);
    user = AddField(form, 70, "User", B_TRANSLATE("User name :"), a.user);
    password = AddField(form, 100, "Password", B_TRANSLATE("Password :"), "");
    password->HideTyping(true);
    command = AddField(form, 130, "PasswordCommand", B_TRANSLATE("or password command :"),
                       a.passwordCommand);
    interval = AddField(form, 160, "Interval", B_TRANSLATE("Sync every (minutes) :"),
                        std::to_string(a.intervalMinutes));
    status = new BStatusBar(BRect(10, 190, 410, 250), "Status",
                            account ? B_TRANSLATE("Ready.")
                                    : B_TRANSLATE("Give the server and your user name."));
    form->AddChild(status);
    form->AddChild(new BButton(BRect(10, 265, 110, 295), "Close", B_TRANSLATE("Close"),
                               new BMessage(MSG_CANCEL), kFollowTopLeft, kControlFlags));
    form->AddChild(new BButton(BRect(310, 265, 410, 295), "SyncNow", B_TRANSLATE("Sync Now"),
                               new BMessage(MSG_SYNC_START), kFollowTopLeft, kControlFlags));
}

SyncWindow::~SyncWindow() {
    if (*link == this) *link = nullptr;
}

void SyncWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SYNC_START:
        Start();
        break;
    case MSG_CANCEL:
        Quit();
        break;
    default:
        BWindow::MessageReceived(message);
    }
}

// The fields go to the owner, which sets the account up when they changed, then syncs.
void SyncWindow::Start() {
    BMessage start(MSG_SYNC_START);
    start.AddString("server", server->Text());
    start.AddString("user", user->Text());
    start.AddString("password", password->Text());
    start.AddString("command", command->Text());
    start.AddInt32("interval", std::atoi(interval->Text()));
    owner->PostMessage(&start);
}

void SyncWindow::ShowProgress(const char* what, int32 done, int32 total) {
    status->SetMaxValue(float(total));
    status->SetTo(float(done), what);
}

void SyncWindow::ShowOutcome(const char* text, bool done) {
    status->Reset(text);
    if (done) status->SetTo(100);
}

const char* SyncWindow::StatusText() const {
    return status->Text();
}

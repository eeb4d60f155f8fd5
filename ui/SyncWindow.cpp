/*
 * Lays out the account form, passes what is typed there to the owner and displays what the owner
 * reports back. MSG_SYNC_START makes Start pack the fields into a message with the same code for
 * the owner, which answers through ShowProgress, ShowAddressBooks and ShowOutcome. The radio
 * buttons in books and the entries of urls share one order, and booksServer ties them to a server,
 * so the three have to change together.
 */
#include "SyncWindow.h"

#include <Button.h>
#include <Catalog.h>
#include <Message.h>
#include <Path.h>
#include <RadioButton.h>
#include <StatusBar.h>
#include <StringView.h>
#include <TextControl.h>
#include <View.h>

#include "FormFields.h"
#include "FormView.h"
#include "Skin.h"
#include "SyncService.h"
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

// The account is read only while the constructor runs, so the caller may pass a pointer to a
// local. Null means no account yet, and the fields then start from a default SyncAccount.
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
    // Left empty even for a known account: a password typed here makes SyncController::Start set
    // the account up anew.
    password = AddField(form, 100, "Password", B_TRANSLATE("Password :"), "");
    password->HideTyping(true);
    command = AddField(form, 130, "PasswordCommand", B_TRANSLATE("or password command :"),
                       a.passwordCommand);
    interval = AddField(form, 160, "Interval", B_TRANSLATE("Sync every (minutes) :"),
                        std::to_string(a.intervalMinutes));
    form->AddChild(
        new BStringView(BRect(10, 190, 160, 200), "BooksLabel", B_TRANSLATE("Address book :")));
    books = new BView(BRect(160, 188, 410, 188 + 20 * kShownBooks / 2), "AddressBooks",
                      kFollowTopLeft, B_WILL_DRAW);
    books->SetViewColor(color);
    form->AddChild(books);
    // Until the server's list arrives, the account's own book is the one choice, named by the last
    // part of its path: "/books/home/" shows as "home". Without a slash, rfind gives npos, and
    // npos + 1 is 0, so the whole string is the name.
    if (account && !account->addressBook.empty()) {
        std::string name = account->addressBook;
        while (name.size() > 1 && name.back() == '/')
            name.pop_back();
        AddAddressBook(name.substr(name.rfind('/') + 1), account->addressBook, true);
        booksServer = account->server;
    }
    float top = 200 + 20 * kShownBooks / 2;
    status = new BStatusBar(BRect(10, top, 410, top + 60), "Status",
                            account ? B_TRANSLATE("Ready.")
                                    : B_TRANSLATE("Give the server and your user name."));
    form->AddChild(status);
    form->AddChild(new BButton(BRect(10, top + 75, 110, top + 105), "Close", B_TRANSLATE("Close"),
                               new BMessage(MSG_CANCEL), kFollowTopLeft, kControlFlags));
    form->AddChild(new BButton(BRect(310, top + 75, 410, top + 105), "SyncNow",
                               B_TRANSLATE("Sync Now"), new BMessage(MSG_SYNC_START),
                               kFollowTopLeft, kControlFlags));
}

// Two columns of radio buttons, filled top to bottom.
void SyncWindow::AddAddressBook(const std::string& name, const std::string& url, bool on) {
    // The next index is the count so far: with 8 shown books, index 5 lands in the right column at
    // top 20. Index 8 would cover index 4, hence the limit in ShowAddressBooks.
    int i = int(urls.size());
    float left = i < kShownBooks / 2 ? 0 : 125, top = 20 * (i % (kShownBooks / 2));
    std::string id = "AddressBook" + std::to_string(i);
    auto* radio = new BRadioButton(BRect(left, top, left + 120, top + 18), id.c_str(), name.c_str(),
                                   new BMessage(MSG_SYNC_BOOK), kFollowTopLeft, kControlFlags);
    books->AddChild(radio);
    if (on) radio->SetValue(B_CONTROL_ON);
    urls.push_back(url);
}

void SyncWindow::ShowAddressBooks(const std::vector<OfferedBook>& offered, int chosen,
                                  const std::string& server) {
    booksServer = server;
    // RemoveChild hands the view back to the caller, so it is deleted here.
    while (books->CountChildren() > 0) {
        BView* child = books->ChildAt(0);
        books->RemoveChild(child);
        delete child;
    }
    urls.clear();
    // A chosen index of -1, or one past the listed books, leaves every button off, and Start then
    // sends no address book.
    for (size_t i = 0; i < offered.size() && i < size_t(kShownBooks); i++)
        AddAddressBook(offered[i].name, offered[i].url, int(i) == chosen);
}

SyncWindow::~SyncWindow() {
    // The slot is shared, so it is still valid here even if the controller went first.
    if (*link == this) *link = nullptr;
}

void SyncWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SYNC_START:
        Start();
        break;
    case MSG_CANCEL:
        // Quit deletes the window, so no member may be used after it. A running sync goes on, as
        // its job belongs to the controller.
        Quit();
        break;
    case MSG_SYNC_BOOK: // taken with the other fields at Sync Now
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
    // Text that is not a number gives 0, which means no timed sync; the controller turns a
    // negative number into 0 as well.
    start.AddInt32("interval", std::atoi(interval->Text()));
    // Once the server field is edited, the old server's books no longer apply and none is sent.
    for (int32 i = 0; booksServer == server->Text() && i < books->CountChildren(); i++) {
        auto* radio = dynamic_cast<BRadioButton*>(books->ChildAt(i));
        if (radio && radio->Value() == B_CONTROL_ON)
            start.AddString("addressbook", urls[i].c_str());
    }
    owner->PostMessage(&start);
}

void SyncWindow::ShowProgress(const char* what, int32 done, int32 total) {
    // The maximum is set anew on each call because the total may differ: 3 of 12 fills a quarter.
    status->SetMaxValue(float(total));
    status->SetTo(float(done), what);
}

void SyncWindow::ShowOutcome(const char* text, bool done) {
    // Reset also returns the value to 0 and the maximum to 100, whatever total the progress used,
    // so 100 below is a full bar.
    status->Reset(text);
    if (done) status->SetTo(100);
}

const char* SyncWindow::StatusText() const {
    return status->Text();
}

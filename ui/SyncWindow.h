// The "Sync" window of a phone book: its CardDAV account (server, user name, password or
// password command, how often to sync, which of the server's address books), a Sync Now
// button, and the progress and outcome of the sync that runs. The sync itself is the main window's (SyncController); this window
// only gathers the account and shows what happens.
#pragma once

#include <Window.h>

#include <memory>
#include <string>
#include <vector>

struct OfferedBook;
struct SyncAccount;
class BStatusBar;
class BTextControl;

class SyncWindow : public BWindow {
public:
    // owner: the looper that gets MSG_SYNC_START with the fields; link: cleared when this
    // window goes, so that its owner never speaks to a window that is gone.
    SyncWindow(BRect frame, BLooper* owner, std::shared_ptr<SyncWindow*> link,
               const std::string& book, const SyncAccount* account);
    ~SyncWindow() override;
    void MessageReceived(BMessage* message) override;

    // What the controller shows: the progress, then the outcome, with the bar full when the
    // sync was done and empty when it failed.
    void ShowProgress(const char* what, int32 done, int32 total);
    void ShowOutcome(const char* text, bool done);
    const char* StatusText() const;
    // The address books the server offers, one to choose (chosen: the one taken; -1: none
    // yet, the person chooses). At most kShownBooks are listed. The choice goes with Sync Now
    // while the server field still holds server.
    void ShowAddressBooks(const std::vector<OfferedBook>& books, int chosen,
                          const std::string& server);
    static constexpr int kShownBooks = 8;

private:
    void Start();
    void AddAddressBook(const std::string& name, const std::string& url, bool on);

    BLooper* owner;
    std::shared_ptr<SyncWindow*> link;
    BTextControl* server;
    BTextControl* user;
    BTextControl* password;
    BTextControl* command;
    BTextControl* interval;
    BView* books;                  // the address books, a radio button each
    std::vector<std::string> urls; // of each radio button, in order
    std::string booksServer;       // the server they were found on
    BStatusBar* status;
};

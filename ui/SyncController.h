// CardDAV sync of the phone book in the main window: the Sync window, Sync Now, the sync every
// N minutes, and the thread each sync runs on. The sync works on a copy of the contacts; its
// outcome comes back to the main window's thread, which stores it as the command line does
// (StoreOutcome: the contacts, the book's file, then the state beside it). A phone book changed
// while its sync ran keeps its change and is synced again later; nothing is lost either way.
#pragma once

#include <SupportDefs.h>

#include <ctime>
#include <memory>
#include <string>

class BMessage;
class BMessageRunner;
class BWindow;
class SyncWindow;
struct BookSync;
struct SyncAccount;
struct SyncJob;

class SyncController {
public:
    // window: the book's window, which gets the sync's messages (and hands them to
    // MessageReceived) and beside which the Sync window opens.
    explicit SyncController(BWindow* window);
    ~SyncController();
    SyncController(const SyncController&) = delete;
    SyncController& operator=(const SyncController&) = delete;

    // Handles the sync messages of the main window; false for any other.
    bool MessageReceived(BMessage* message);

    bool Running() const { return job != nullptr; }
    SyncWindow* Window() const { return *window; }

private:
    void OpenWindow();
    // Opens the Sync window with the account (null when there is none), or brings it up.
    void OpenWindow(const SyncAccount* account);
    void SyncNow();
    void Start(BMessage* fields);
    void Tick();
    void Progress(BMessage* message);
    void Done();
    void Launch(std::shared_ptr<SyncJob> next);
    bool Apply(SyncJob& finished); // false when the outcome could not be stored
    void Tell(const std::string& text, bool alert, bool done = false);
    bool HasFile();
    bool Load(BookSync& start, bool ask);

    BWindow* target;
    std::shared_ptr<SyncWindow*> window;
    std::shared_ptr<SyncJob> job;
    std::unique_ptr<BMessageRunner> ticks;
    // The account of the book last looked at, for the sync every N minutes.
    std::string accountBook;
    int intervalMinutes = 0;
    time_t lastFailedAttempt = 0;
    std::string lastFailure;
};

#include "SyncController.h"

#include "phonebook_file.h"

#include <Alert.h>
#include <Catalog.h>
#include <Looper.h>
#include <Message.h>
#include <MessageRunner.h>
#include <OS.h>
#include <Window.h>

#include "BookChange.h"
#include "BookContacts.h"
#include "SyncService.h"
#include "StoreOutcome.h"
#include "SyncWindow.h"
#include "alerts.h"
#include "commands.h"
#include "data.h"

#include <mutex>
#include <sys/stat.h>

// One sync on its own thread. The thread reads the inputs and writes the outputs; the main
// window's thread reads the outputs only after MSG_SYNC_DONE.
struct SyncJob {
    std::mutex lock;
    BLooper* target; // null once the main window is gone
    bool timed = false;
    bool setUp = false;
    SyncSetup setup;
    SyncAccount account; // when not set up anew
    SyncState state;
    std::string notice; // the state beside the book was set aside
    std::string book;
    std::vector<SyncContact> contacts;
    bool savedBefore = true;
    SyncResult setupResult;
    SyncOutcome outcome;

    void Post(BMessage& message) {
        std::lock_guard<std::mutex> hold(lock);
        if (target) target->PostMessage(&message);
    }
};

namespace {

constexpr bigtime_t kTick = 60 * 1000000LL; // the sync every N minutes looks once a minute

int32 RunJob(void* data) {
    auto* handle = static_cast<std::shared_ptr<SyncJob>*>(data);
    std::shared_ptr<SyncJob> job = std::move(*handle);
    delete handle;
    auto progress = [&job](const std::string& what, int done, int total) {
        BMessage m(MSG_SYNC_PROGRESS);
        m.AddString("what", what.c_str());
        m.AddInt32("done", done);
        m.AddInt32("total", total);
        job->Post(m);
    };
    bool go = true;
    if (job->setUp) {
        progress(B_TRANSLATE("Looking for the address book"), 0, 0);
        job->setupResult = SetUpSync(job->setup);
        BookSync start = job->setupResult.ok ? LoadBookSync(job->book) : BookSync{};
        go = start.ok;
        if (go) {
            job->account = std::move(start.account);
            job->state = std::move(start.state);
            job->notice = std::move(start.notice);
        } else if (job->setupResult.ok) {
            job->outcome.error = {SyncError::Local, start.error + ".", {}, {}};
        }
    }
    if (go) job->outcome = SyncContacts(job->account, job->state, job->contacts, progress);
    BMessage done(MSG_SYNC_DONE);
    job->Post(done);
    return 0;
}

bool SameAccount(const SyncAccount& a, const SyncSetup& s) {
    return a.server == s.server && a.user == s.user && a.passwordCommand == s.passwordCommand &&
           a.intervalMinutes == s.intervalMinutes &&
           (s.addressBook.empty() || s.addressBook == a.addressBook);
}

} // namespace

SyncController::SyncController(BWindow* window)
    : target(window), window(std::make_shared<SyncWindow*>(nullptr)) {
    BMessage tick(MSG_SYNC_TICK);
    ticks = std::make_unique<BMessageRunner>(target, &tick, kTick);
}

SyncController::~SyncController() {
    if (job) {
        std::lock_guard<std::mutex> hold(job->lock);
        job->target = nullptr; // the thread finishes on its own; a later sync repeats its work
    }
}

bool SyncController::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SYNC_WINDOW:
        OpenWindow();
        return true;
    case MSG_SYNC_NOW:
        SyncNow();
        return true;
    case MSG_SYNC_START:
        Start(message);
        return true;
    case MSG_SYNC_PROGRESS:
        Progress(message);
        return true;
    case MSG_SYNC_DONE:
        Done();
        return true;
    case MSG_SYNC_TICK:
        Tick();
        return true;
    default:
        return false;
    }
}

bool SyncController::HasFile() {
    if (!database->path.empty()) return true;
    ShowInfoAlert(B_TRANSLATE(
        "Save the phone book to a file first:\nits sync account is kept for that file."));
    return false;
}

// The account of the book: an account an earlier version kept beside the book is kept only
// when the person agrees to what it names (never on the timed sync, which asks nothing).
bool SyncController::Load(BookSync& start, bool ask) {
    start = LoadBookSync(database->path);
    if (start.ok || !start.earlier || !ask) return start.ok;
    std::string question = BTranslateFormat(
        "The sync state beside %file% names an account that an earlier version kept there:\n\n"
        "Server: %server%\nAddress book: %book%\nUser: %user%",
        {{"file", database->path},
         {"server", start.account.server},
         {"book", start.account.addressBook},
         {"user", start.account.user}});
    if (!start.account.passwordCommand.empty())
        question += BTranslateFormat("\nPassword command: %command%",
                                     {{"command", start.account.passwordCommand}});
    if (!start.account.certificate.empty())
        question += BTranslateFormat("\nAccepted certificate: %certificate%",
                                     {{"certificate", start.account.certificate}});
    question +=
        B_TRANSLATE("\n\nKeep syncing with this account? Keep it only if you set it up yourself.");
    BAlert* alert = new BAlert("", question.c_str(), B_TRANSLATE("Cancel"), B_TRANSLATE("Keep"),
                               nullptr, B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
    alert->SetShortcut(0, B_ESCAPE);
    alert->SetDefaultButton(0);
    if (alert->Go() != 1) return false;
    std::string error;
    if (!AdoptEarlierAccount(database->path, start.account, error)) {
        Tell(BTranslateFormat("The account could not be kept: %why%.", {{"why", error}}), true);
        return false;
    }
    start = LoadBookSync(database->path);
    return start.ok;
}

void SyncController::OpenWindow() {
    if (!HasFile()) return;
    if (*window) {
        OpenWindow(nullptr);
        return;
    }
    BookSync start;
    bool known = Load(start, true);
    OpenWindow(known ? &start.account : nullptr);
}

void SyncController::OpenWindow(const SyncAccount* account) {
    if (*window) {
        (*window)->Show(); // already open: brought to the front
        return;
    }
    BRect frame(0, 0, 420, 395);
    frame.OffsetBy(target->Frame().left + 15, target->Frame().top + 75);
    (new SyncWindow(frame, target, window, database->path, account))->Show();
}

// File > Sync Now: with an account, sync at once (the Sync window shows how it goes);
// without one, the window asks for it.
void SyncController::SyncNow() {
    if (!HasFile()) return;
    BookSync start;
    bool known = Load(start, !*window);
    OpenWindow(known ? &start.account : nullptr);
    if (!known) return;
    auto next = std::make_shared<SyncJob>();
    next->account = std::move(start.account);
    next->state = std::move(start.state);
    next->notice = std::move(start.notice);
    Launch(next);
}

// The Sync window's Sync Now: the account is set up anew when its fields changed.
void SyncController::Start(BMessage* fields) {
    if (!HasFile()) return;
    const char *server = "", *user = "", *password = "", *command = "", *addressBook = "";
    int32 interval = 0;
    fields->FindString("addressbook", &addressBook);
    fields->FindString("server", &server);
    fields->FindString("user", &user);
    fields->FindString("password", &password);
    fields->FindString("command", &command);
    fields->FindInt32("interval", &interval);
    auto next = std::make_shared<SyncJob>();
    next->setup = {
        database->path, server, user, command, password, "", interval < 0 ? 0 : interval};
    next->setup.addressBook = addressBook;
    BookSync start;
    bool known = Load(start, false);
    // A certificate accepted for the server stays accepted for it, and for no other.
    if (known && start.account.server == next->setup.server)
        next->setup.certificate = start.account.certificate;
    next->setUp = !known || !SameAccount(start.account, next->setup) || *password;
    if (!next->setUp) {
        next->account = std::move(start.account);
        next->state = std::move(start.state);
        next->notice = std::move(start.notice);
    }
    Launch(next);
}

void SyncController::Launch(std::shared_ptr<SyncJob> next) {
    if (job) {
        Tell(B_TRANSLATE("A sync is already running."), false);
        return;
    }
    next->target = target;
    next->book = database->path;
    next->contacts = ContactsOf(*database);
    next->savedBefore = Saved;
    job = next;
    if (*window) (*window)->ShowProgress(B_TRANSLATE("Starting"), 0, 0);
    thread_id id =
        spawn_thread(RunJob, "sync", B_NORMAL_PRIORITY, new std::shared_ptr<SyncJob>(next));
    resume_thread(id);
}

void SyncController::Progress(BMessage* message) {
    const char* what = "";
    int32 done = 0, total = 0;
    message->FindString("what", &what);
    message->FindInt32("done", &done);
    message->FindInt32("total", &total);
    if (*window) (*window)->ShowProgress(what, done, total);
}

void SyncController::Done() {
    if (!job) return;
    std::shared_ptr<SyncJob> finished = std::move(job);
    job.reset();
    lastFailedAttempt = time(nullptr); // cleared below when the sync is stored
    if (finished->setUp && *window && !finished->setupResult.books.empty())
        (*window)->ShowAddressBooks(finished->setupResult.books, finished->setupResult.chosen,
                                    finished->setup.server);
    if (finished->setUp && !finished->setupResult.ok) {
        const SyncError& e = finished->setupResult.error;
        if (e.kind == SyncError::Choose && *window) {
            // The window lists the books; the person picks one and syncs again.
            Tell(B_TRANSLATE("The server offers several address books: choose one, then Sync Now."),
                 false);
            return;
        }
        if (e.kind == SyncError::Untrusted) {
            std::string question = BTranslateFormat(
                "%why%\n\nAccept this certificate for this account?", {{"why", e.message}});
            BAlert* ask =
                new BAlert("", question.c_str(), B_TRANSLATE("Cancel"), B_TRANSLATE("Accept"),
                           nullptr, B_WIDTH_AS_USUAL, B_OFFSET_SPACING, B_WARNING_ALERT);
            ask->SetShortcut(0, B_ESCAPE);
            ask->SetDefaultButton(0); // trusting a certificate takes a deliberate click
            if (ask->Go() == 1) {
                auto again = std::make_shared<SyncJob>();
                again->setUp = true;
                again->setup = finished->setup;
                again->setup.certificate = e.certificate;
                Launch(again);
                return;
            }
        }
        Tell(finished->setupResult.message, true);
        return;
    }
    if (!finished->notice.empty()) Tell(finished->notice, !finished->timed);
    if (!finished->outcome.ok) {
        std::string text = FailureMessage(finished->outcome.error, finished->outcome.summary);
        // A sync every N minutes says the same failure once, not every time.
        Tell(text, !finished->timed || text != lastFailure);
        lastFailure = text;
        return;
    }
    lastFailure.clear();
    if (Apply(*finished)) lastFailedAttempt = 0;
}

// Stores what the sync gave: the contacts, then the book's file, then the state beside it. A
// book changed while it was synced keeps its change on top of what the sync gave, so that the
// state stays true to what the sync did on the server and the next sync sends the change.
bool SyncController::Apply(SyncJob& finished) {
    SyncOutcome& out = finished.outcome;
    const char* changedMeanwhile = B_TRANSLATE(
        "The phone book changed while it was synced; sync again to bring the change over.");
    // Another program that saved the book meanwhile keeps its change (merged in).
    StoredOutcome stored = StoreOutcome(*database, finished.book, out, finished.contacts,
                                        !finished.savedBefore || !Saved, finished.account);
    if (stored.replaced) BookChange::Replaced(); // the rows follow the store
    if (stored.merged) BookChange::MergedOutside();
    if (stored.saved) BookChange::Written();
    switch (stored.result) {
    case StoredOutcome::Stored:
        break;
    case StoredOutcome::OtherBook:
        Tell(changedMeanwhile, !finished.timed);
        return false;
    case StoredOutcome::BookNotSaved:
        Tell(B_TRANSLATE("Sync: the phone book could not be saved, so the sync is not kept."),
             true);
        break;
    case StoredOutcome::StateNotSaved:
        Tell(BTranslateFormat("Sync: %why%.", {{"why", stored.why}}), true);
        break;
    }
    if (stored.merged && !stored.replaced) BookChange::Tell();
    if (stored.result != StoredOutcome::Stored) return false;
    accountBook = finished.book;
    intervalMinutes = finished.account.intervalMinutes;
    if (stored.changedMeanwhile) {
        Tell(changedMeanwhile, !finished.timed, true);
        return true;
    }
    std::string text = out.summary.Text();
    Tell(text, out.summary.conflicts > 0 || (!finished.timed && !*window), true);
    return true;
}

void SyncController::Tell(const std::string& text, bool alert, bool done) {
    if (*window) (*window)->ShowOutcome(text.c_str(), done);
    if (alert) ShowInfoAlert(text.c_str());
}

// Once a minute: a book whose account syncs every N minutes is synced once N minutes have
// passed since its last sync (when its state was written: by this copy, another one or the
// command line) and since the last attempt that failed.
void SyncController::Tick() {
    if (job || database->path.empty()) return;
    BookSync start;
    if (database->path != accountBook) {
        accountBook = database->path;
        intervalMinutes = Load(start, false) ? start.account.intervalMinutes : 0;
    }
    if (intervalMinutes <= 0) return;
    struct stat st;
    time_t now = time(nullptr), period = time_t(intervalMinutes) * 60;
    time_t last = stat(SyncState::PathFor(database->path).c_str(), &st) == 0 ? st.st_mtime : 0;
    if (now - last < period || now - lastFailedAttempt < period) return;
    if (!Load(start, false)) return;
    auto next = std::make_shared<SyncJob>();
    next->timed = true;
    next->account = std::move(start.account);
    next->state = std::move(start.state);
    next->notice = std::move(start.notice);
    Launch(next);
}

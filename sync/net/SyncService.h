// What the Sync window and the command line do with a phone book's account: set it up (find
// the address book, keep the account in the user's files and the password in the keyring or
// behind the user's command), and sync a phone book, either its file or the contacts in memory.
#pragma once

#include "Dav.h"
#include "SyncContact.h"
#include "SyncEngine.h"
#include "SyncState.h"
#include "translate.h"

#include <string>
#include <vector>

// How long a server may stay silent before a request is given up on, unless the user says.
constexpr int kSyncSilenceSeconds = 60;

struct SyncSetup {
    std::string book; // the phone book file the account belongs to
    std::string server, user;
    std::string passwordCommand; // when set, the password comes from it and is never stored
    std::string password;        // otherwise: goes into the keyring
    std::string certificate;     // a certificate fingerprint the user accepted, or empty
    int intervalMinutes = 0;
    int timeoutSeconds = kSyncSilenceSeconds; // how long the server may stay silent
    // The address book to sync with, when the server offers several: its display name, URL
    // or path. Empty: the one set up before, the only one, the server's default or "Contacts".
    std::string addressBook;
};

// An address book the server offers, as the Sync window lists it.
struct OfferedBook {
    std::string name, url;
};

struct SyncResult {
    bool ok = false;
    std::string message; // the summary, or what went wrong
    std::string notice;  // said before it: the state beside the book was set aside
    SyncError error;
    SyncSummary summary;
    // Set-up: the address books the server offers, and which was taken (-1: none; then
    // error.kind is SyncError::Choose and the person chooses).
    std::vector<OfferedBook> books;
    int chosen = -1;
};

// Finds the address books (a first request that also checks the password), takes the one the
// setup names (see SyncSetup::addressBook; several and none chosen fail with the list), and keeps
// the account in the user's files. Nothing is written when any step fails. A different address book
// than before starts the sync over; the same one keeps the state of the last sync.
SyncResult SetUpSync(const SyncSetup& setup);

// What the sync of a phone book starts from: its account, from the user's files, and the state
// of its last sync, from beside the book.
struct BookSync {
    bool ok = false;
    std::string error; // why not ok
    // Not ok: the state beside the book holds an account an earlier version of the program
    // kept there, in account; it is used only once the person agreed (AdoptEarlierAccount).
    bool earlier = false;
    SyncAccount account;
    SyncState state;
    std::string notice; // the state beside the book was set aside: it names another address book
};

// The account and state of the phone book at book. An account an earlier version kept beside
// the book moves into the user's files on its own when that file is the user's own (owned by
// the user and writable by nobody else) and the account needs nothing trusted anew (its
// password in the keyring, under its server's entry; its address book on that server);
// otherwise earlier is set.
BookSync LoadBookSync(const std::string& book);
// Moves the account an earlier version kept beside the book into the user's files, and its
// password into the keyring entry of its address book's origin; the state file is written
// again without it.
bool AdoptEarlierAccount(const std::string& book, const SyncAccount& earlier, std::string& error);

// Syncs the phone book file at book (read, synced, replaced safely), then its state. http:
// the client to send through; the real one when null.
// timeoutSeconds: how long the server may stay silent.
SyncResult SyncBookFile(const std::string& book, const SyncProgress& progress = {},
                        HttpClient* http = nullptr, int timeoutSeconds = kSyncSilenceSeconds);

// Syncs contacts (the phone book in memory) without touching any file; the caller stores the
// outcome's book, then its state. Safe to run on a thread of its own.
SyncOutcome SyncContacts(const SyncAccount& account, const SyncState& state,
                         const std::vector<SyncContact>& contacts,
                         const SyncProgress& progress = {}, HttpClient* http = nullptr,
                         int timeoutSeconds = kSyncSilenceSeconds);

// The text for a failed outcome, after prefix (what failed), with how far the sync got.
std::string FailureMessage(const SyncError& error, const SyncSummary& progress = {},
                           const char* prefix = TRANSLATE_MARK("Sync failed"));

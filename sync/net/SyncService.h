// What the Sync window and the command line do with a phone book's account: set it up (find
// the address book, keep the password in the keyring or behind the user's command), and sync
// a phone book, either its file or the contacts in memory.
#pragma once

#include "Dav.h"
#include "SyncContact.h"
#include "SyncEngine.h"
#include "SyncState.h"

#include <string>
#include <vector>

struct SyncSetup {
    std::string book; // the phone book file the account belongs to
    std::string server, user;
    std::string passwordCommand; // when set, the password comes from it and is never stored
    std::string password;        // otherwise: goes into the keyring
    std::string certificate;     // a certificate fingerprint the user accepted, or empty
    int intervalMinutes = 0;
};

struct SyncResult {
    bool ok = false;
    std::string message; // the summary, or what went wrong
    SyncError error;
    SyncSummary summary;
};

// Finds the address book (a first request that also checks the password) and writes the
// account beside the book. Nothing is written when any step fails. A different address book
// than before starts the sync over; the same one keeps the state of the last sync.
SyncResult SetUpSync(const SyncSetup& setup);

// Syncs the phone book file at book (read, synced, replaced safely), then its state. http:
// the client to send through; the real one when null.
SyncResult SyncBookFile(const std::string& book, const SyncProgress& progress = {},
                        HttpClient* http = nullptr);

// Syncs contacts (the phone book in memory) without touching any file; the caller stores the
// outcome's book, then its state. Safe to run on a thread of its own.
SyncOutcome SyncContacts(const SyncState& state, const std::vector<SyncContact>& contacts,
                         const SyncProgress& progress = {}, HttpClient* http = nullptr);

// The text for a failed outcome, after prefix (what failed), with how far the sync got.
std::string FailureMessage(const SyncError& error, const SyncSummary& progress = {},
                           const char* prefix = "Sync failed");

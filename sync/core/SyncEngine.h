// Two-way sync of a phone book with a CardDAV address book: what to fetch, send and keep, and
// how a conflict ends. The phone book comes in as its contacts and goes out as its contacts
// after the sync; the caller stores them, then the new state (in that order, so that a sync
// cut short anywhere is repeated safely: the same changes are found again and every step
// tolerates finding its work already done on the server).
#pragma once

#include "Dav.h"
#include "SyncContact.h"
#include "SyncState.h"

#include <functional>
#include <string>
#include <vector>

struct SyncSummary {
    int sent = 0;         // contacts created or changed on the server
    int received = 0;     // contacts added or changed here
    int deletedHere = 0;  // contacts removed from the phone book
    int deletedThere = 0; // contacts removed from the server
    int conflicts = 0;    // contacts changed on both sides; the local one kept as a copy
    int requests = 0;
    int pushed = 0, toPush = 0; // changes sent to the server so far, of how many
    std::string Text() const;   // one line for the user
    // What a sync that failed had done by then, for the user.
    std::string StoppedText() const;
};

struct SyncOutcome {
    bool ok = false;
    SyncError error;
    bool bookChanged = false;
    std::vector<SyncContact> book; // the phone book after the sync (when ok)
    SyncState state;               // to be written after the book
    SyncSummary summary;
    // How the server asked for the password, for the account (SyncAccount::authentication).
    AuthScheme authentication = AuthScheme::Unknown;
};

// Called with what is happening, and how far along (done of total; total 0 when unknown).
using SyncProgress = std::function<void(const std::string& what, int done, int total)>;

// The text added to the note of a conflict copy.
extern const char* const kConflictNote;

struct SyncOptions {
    size_t batch = 500;       // cards per addressbook-multiget, at first
    double slowSeconds = 30;  // an answer slower than this halves the batches that follow
};

SyncOutcome RunSync(const SyncState& state, const std::vector<SyncContact>& book, DavSession& dav,
                    CardCodec& codec, const SyncProgress& progress = {},
                    const SyncOptions& options = {});

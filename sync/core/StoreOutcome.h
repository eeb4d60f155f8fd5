// What a sync's outcome does to its phone book, for the window and the command line alike: the
// contacts it gave (with a change made to the book meanwhile put on top), then the book's file,
// then the state beside it, in that order, so that a sync cut short anywhere is repeated safely.
#pragma once

#include "SyncAccounts.h"
#include "SyncContact.h"
#include "SyncEngine.h"

#include <string>
#include <vector>

struct Data;

// What the sync made, with the change made to the book meanwhile (from `before` to `now`) put
// on top: the contacts taken out are taken out of it, the contacts put in are added.
std::vector<SyncContact> WithChange(const std::vector<SyncContact>& synced,
                                    const std::vector<SyncContact>& before,
                                    const std::vector<SyncContact>& now);

struct StoredOutcome {
    enum Result {
        Stored,        // the book holds the outcome, and the state beside it says so
        OtherBook,     // the store holds another book than the one synced: nothing was stored
        BookNotSaved,  // the book's file could not be written (why); the state was not written
        StateNotSaved, // the book is written, the state beside it not (why)
    } result = OtherBook;
    std::string why;
    bool replaced = false;         // the store's contacts were replaced by the sync's
    bool saved = false;            // the store was written to its file
    bool merged = false;           // that save took in another program's change to the file
    bool changedMeanwhile = false; // the store changed while the sync ran: the change was kept
};

// Stores a successful outcome of a sync of the phone book file `book`, started from the
// contacts `before`, into `store` (which must still be that book): its contacts, then the
// file (merging another program's save), then the state, and the account keeps the book's new
// file and the scheme the server asked for (SyncOutcome::authentication). The file is written when the contacts changed or when `unsaved` (the store holds
// changes its file lacks); another program's save is merged in, and the next sync sends it.
StoredOutcome StoreOutcome(Data& store, const std::string& book, SyncOutcome& outcome,
                           const std::vector<SyncContact>& before, bool unsaved,
                           const SyncAccount& account);

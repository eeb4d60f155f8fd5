// The state of a phone book's last sync, kept in a file beside the book ("BOOK.sync"): the
// address book it was synced with, the server's token and the cards last seen. It describes
// the book only: the account (server, user, password command, certificate) is the user's own
// (SyncAccounts.h), and nothing read from this file is ever a command, a host or a
// certificate to trust. Written readable by the user only: it holds every contact.
#pragma once

#include "SyncAccounts.h"
#include "SyncContact.h"

#include <string>
#include <vector>

struct SyncedCard {
    std::string href; // decoded path on the server
    std::string etag; // the server's ETag when last seen; empty when not known
    std::string uid;
    SyncContact contact; // the contact as it was after the last sync, in the store's form
    std::string vcard;   // the server's vCard then (so that an update keeps what we do not show)
    bool shown = true;   // false: a card the phone book cannot show; followed, never shown
};

struct SyncState {
    std::string addressBook;       // the address book these cards came from
    std::string syncToken;         // empty: the server offers no sync-collection, or never synced
    bool noSyncCollection = false; // the server refused sync-collection: compare ETags
    std::vector<SyncedCard> cards;
    // An account that an earlier version of the program kept in this file, read only so that
    // it can be offered for moving into the user's accounts; empty server when there is none.
    SyncAccount earlier;

    // The file for a phone book: its path with ".sync" appended.
    static std::string PathFor(const std::string& book);
    // Reads the file; false with a reason when it is missing or damaged.
    bool Load(const std::string& path, std::string* error);
    // Writes the file through a temporary one and a rename, readable by the user only; an
    // earlier account is not written back.
    bool Save(const std::string& path, std::string* error) const;
};

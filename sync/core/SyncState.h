// The account of a phone book and the state of its last sync, kept in a file beside the book
// ("BOOK.sync"), never in the phone book itself. The password is never part of it.
#pragma once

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

struct SyncAccount {
    std::string server; // what the user gave: the server root or an address book
    std::string user;
    std::string passwordCommand; // empty: the password is in the keyring
    std::string certificate;     // SHA-256 of a certificate the user accepted, or empty
    int intervalMinutes = 0;     // 0: only on demand
};

struct SyncState {
    SyncAccount account;
    std::string addressBook;       // the address book's URL, once found
    std::string syncToken;         // empty: the server offers no sync-collection, or never synced
    bool noSyncCollection = false; // the server refused sync-collection: compare ETags
    std::vector<SyncedCard> cards;

    // The file for a phone book: its path with ".sync" appended.
    static std::string PathFor(const std::string& book);
    // Reads the file; false with a reason when it is missing or damaged.
    bool Load(const std::string& path, std::string* error);
    // Writes the file through a temporary one and a rename, readable by the user only.
    bool Save(const std::string& path, std::string* error) const;
};

// The user's sync accounts: which phone book syncs with which address book, as whom, where its
// password comes from and which certificate was accepted for it. They are kept in the user's
// own configuration ($XDG_CONFIG_HOME/vindara/sync-accounts, readable by the user only), never
// beside a book: a file that came with a book never names a command to run, a server to send
// a password to or a certificate to accept. The password itself is never part of it.
#pragma once

#include "Credentials.h"

#include <string>

struct SyncAccount {
    std::string server;      // what the user gave: the server root or an address book
    std::string addressBook; // the address book found; the password goes to its origin only
    std::string user;
    std::string passwordCommand; // empty: the password is in the keyring
    std::string certificate;     // SHA-256 of a certificate the user accepted, or empty
    std::string certificateHost; // the host it was accepted for; it excuses no other
    int intervalMinutes = 0;     // 0: only on demand
    // How the server asked for the password at set-up or the last sync: Basic goes with the
    // first request, Digest never in Basic form (its first request goes without it).
    AuthScheme authentication = AuthScheme::Unknown;
};

class SyncAccounts {
public:
    // The accounts file: $XDG_CONFIG_HOME/vindara/sync-accounts (~/.config when unset).
    static std::string FilePath();
    // The name a phone book is known by: its absolute path, its folder's links resolved.
    static std::string BookPath(const std::string& book);

    // The account set up for the phone book at book: the one kept for its path, else the one
    // kept for the same file (device and inode) under a path that is gone, when the state beside
    // the book names that account's address book (the book was moved with its state). False
    // when there is none, error (when given) saying why when the file cannot be read.
    static bool Find(const std::string& book, SyncAccount& account, std::string* error = nullptr);
    // Keeps account as the one of the phone book at book, in place of any it had.
    static bool Keep(const std::string& book, const SyncAccount& account, std::string* error);
};

// The password of a sync account in the desktop's keyring (Secret Service, through
// QtKeychain). Nothing falls back to a file: without a keyring these fail with a reason.
#pragma once

#include <string>

#include "Url.h"

// The keyring entry of an account: one per user and origin (scheme, host, port) of the address
// book, so that a password is only ever looked up for the server it was given for.
std::string KeyringKey(const std::string& user, const Url& addressBook);
// The entry an earlier version of the program kept: the user and the server as typed.
std::string EarlierKeyringKey(const std::string& user, const std::string& server);

bool KeyringRead(const std::string& key, std::string& password, std::string& error);
bool KeyringWrite(const std::string& key, const std::string& password, std::string& error);
bool KeyringDelete(const std::string& key, std::string& error);

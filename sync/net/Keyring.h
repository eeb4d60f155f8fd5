// The password of a sync account in the desktop's keyring (Secret Service, through
// QtKeychain). Nothing falls back to a file: without a keyring these fail with a reason.
#pragma once

#include <string>

// The keyring entry of an account: one per user and address book.
std::string KeyringKey(const std::string& user, const std::string& server);

bool KeyringRead(const std::string& key, std::string& password, std::string& error);
bool KeyringWrite(const std::string& key, const std::string& password, std::string& error);
bool KeyringDelete(const std::string& key, std::string& error);

// The user's home folder by the base-directory rule, one rule for the store and the platform.
#pragma once

#include <optional>
#include <string>

// $HOME when it is an absolute path; only when it is unset (or not absolute) the password
// database's entry; nothing when neither gives an absolute path.
std::optional<std::string> HomeOfUser();

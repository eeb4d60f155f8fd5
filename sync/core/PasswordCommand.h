// The password of an account produced by a command the user named (for instance
// "pass show carddav"), run by the shell; its first line of output is the password.
#pragma once

#include <string>

// False with a reason when the command cannot run, fails, prints nothing or runs longer than
// timeoutSeconds. What it prints on standard error goes to ours; its output is never shown.
bool RunPasswordCommand(const std::string& command, std::string& password, std::string& error,
                        int timeoutSeconds = 120);

/*
 * Tries the environment, then looks up the real user id in the password database.
 */
#include "user_home.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

std::optional<std::string> HomeOfUser() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no size to suggest.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir || found->pw_dir[0] != '/')
        return std::nullopt;
    // pw_dir points into buffer, so the text is copied before that goes.
    return std::string(found->pw_dir);
}

/*
 * Picks an XDG variable and a fallback below the home folder for each known constant, and stores
 * the result in the caller's BPath.
 */
#include <FindDirectory.h>

#include <cstdlib>
#include <string>

#include <HomeFolder.h>
#include <Path.h>

namespace {

std::string xdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value falls through to the fallback.
    if (value && value[0] == '/') return value;
    return HomeFolder() + "/" + fallback;
}

} // namespace

status_t find_directory(directory_which which, BPath* path) {
    if (!path) return B_BAD_VALUE;
    switch (which) {
    case B_USER_SETTINGS_DIRECTORY:
        return path->SetTo(xdgFolder("XDG_CONFIG_HOME", ".config").c_str());
    case B_USER_DATA_DIRECTORY:
        return path->SetTo(xdgFolder("XDG_DATA_HOME", ".local/share").c_str());
    }
    return B_BAD_VALUE;
}

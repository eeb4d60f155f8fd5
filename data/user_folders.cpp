/*
 * Builds the paths of the user's folders from the environment, taking a variable only when it
 * starts with a slash, and makes folders with mode 0700.
 */
#include "user_folders.h"

#include "user_home.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

bool MakeFolders(const std::string& folder) {
    // For "/a/b/c" this tries "/", "/a" and "/a/b"; failures are ignored because the last mkdir
    // shows whether the parents are there.
    for (size_t at = 1; at != std::string::npos; at = folder.find('/', at + 1))
        mkdir(folder.substr(0, at).c_str(), 0700);
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string MakePrivateTemporaryFolder(const std::string& prefix) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern =
        std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : "";
}

std::string UserHome() { return HomeOfUser().value_or("/tmp"); }

std::string UserDataFolder(bool create) {
    const char* data = getenv("XDG_DATA_HOME");
    std::string base;
    if (data && data[0] == '/') {
        base = data;
    } else {
        base = UserHome() + "/.local/share";
    }
    std::string folder = base + "/vindara";
    if (create) MakeFolders(folder);
    return folder;
}

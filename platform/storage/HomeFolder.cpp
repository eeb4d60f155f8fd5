#include <HomeFolder.h>

#include "TestingHooks.h"
#include "user_home.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kInterfaceHome = "/boot/home";

std::mutex testFolderLock;
std::string testFolder;

// The user's home folder; without one the path stays as it was given.
std::string userHome() { return HomeOfUser().value_or(std::string(kInterfaceHome)); }

// `folder` itself or anything below it; "/boot/homework" is not below "/boot/home".
bool isUnder(std::string_view path, std::string_view folder) {
    return path.substr(0, folder.size()) == folder &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

std::string normalised(const std::filesystem::path& path) {
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

std::string HomeFolder() {
    {
        std::lock_guard lock(testFolderLock);
        if (!testFolder.empty()) return testFolder;
    }
    return userHome();
}

void SetHomeFolderForTesting(const char* folder) {
    std::lock_guard lock(testFolderLock);
    testFolder = folder ? folder : "";
}

std::string LocalPath(const char* path) {
    if (!path || !*path) return "";
    std::filesystem::path given(path);
    if (given.is_relative()) {
        std::error_code error;
        given = std::filesystem::current_path(error) / given;
        if (error) return "";
    }
    std::string text = normalised(given);
    if (!isUnder(text, kInterfaceHome)) return text;
    // A path already in the home folder stays as it is, so that translating twice changes
    // nothing even when the home folder itself lies below "/boot/home".
    std::string home = normalised(HomeFolder());
    if (isUnder(home, kInterfaceHome) && isUnder(text, home)) return text;
    return normalised(std::filesystem::path(home + "/" + text.substr(kInterfaceHome.size())));
}

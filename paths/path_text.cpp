/*
 * Cuts a path at its last slash or joins two parts with one, asking the system for nothing but the
 * working folder.
 */
#include "path_text.h"

#include <climits>
#include <unistd.h>
#include <vector>

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // In "/a" the slash is at 0, where substr(0, 0) would give an empty string.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string AbsolutePath(const std::string& path) {
    // An empty path counts as relative and gives the working folder with a slash after it.
    if (!path.empty() && path[0] == '/') return path;
    std::vector<char> here(PATH_MAX + 1);
    if (!getcwd(here.data(), here.size())) return path;
    return std::string(here.data()) + "/" + path;
}

// Private to the platform: absolute paths taken apart and put together as bytes, by their text
// alone, so that a name that is not valid UTF-8 keeps exactly its bytes.
#pragma once

#include <climits>
#include <string>
#include <unistd.h>
#include <vector>

namespace pathbytes {

// The folder a path is in: "/a/b" gives "/a", "/a" gives "/".
inline std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// The last name of a path: "/a/b" gives "b".
inline std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The path of name in folder.
inline std::string Join(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// A relative path taken from the working folder; as it is when that cannot be told.
inline std::string Absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::vector<char> here(PATH_MAX + 1);
    if (!getcwd(here.data(), here.size())) return path;
    return std::string(here.data()) + "/" + path;
}

} // namespace pathbytes

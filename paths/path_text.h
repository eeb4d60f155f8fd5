// Paths taken apart and put together by their text alone, as bytes, so that a name that is not
// valid UTF-8 keeps exactly its bytes. The one family of these for the whole program: the store
// (data/) and the platform both use it, and neither sees the other.
#pragma once

#include <string>

// The folder a path is in: "/a/b" gives "/a", "/a" gives "/", and a bare name "a" (a file in
// the working folder) gives ".".
std::string FolderOf(const std::string& path);

// The last name of a path: "/a/b" gives "b", "a" gives "a", "/a/" gives "".
std::string NameOf(const std::string& path);

// The path of name in folder: ("/a", "b") gives "/a/b", ("/", "b") gives "/b".
std::string JoinPath(const std::string& folder, const std::string& name);

// A relative path taken from the working folder; a full path, or a path when the working folder
// cannot be told, as it is.
std::string AbsolutePath(const std::string& path);

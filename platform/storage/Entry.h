// entry_ref names a file by its path; BEntry is a thin wrapper over that path.
#pragma once

#include <string>

#include <SupportDefs.h>

// A reference to a file system entry. Here it simply holds the entry's absolute path.
struct entry_ref {
    entry_ref() = default;
    explicit entry_ref(const char* path) : path(path ? path : "") {}
    bool operator==(const entry_ref&) const = default;

    std::string path;
};

// BPath: an absolute file system path held as text, always normalised (see LocalPath) so that
// paths built in different ways compare equal byte for byte. It does not look at the disk.
#pragma once

#include <string>

#include <SupportDefs.h>

class BPath {
public:
    BPath() = default;
    explicit BPath(const char* path, const char* leaf = nullptr) { SetTo(path, leaf); }

    // The path, with the relative path `leaf` appended when given. B_BAD_VALUE for an empty
    // path or an absolute leaf; the object is then unset.
    status_t SetTo(const char* path, const char* leaf = nullptr);
    void Unset();
    status_t InitCheck() const { return status; }

    // The whole path; "" while unset.
    const char* Path() const { return path.c_str(); }
    // The last component; "" for "/" and while unset.
    const char* Leaf() const;
    // The folder that holds this path. B_ENTRY_NOT_FOUND for "/", B_NO_INIT while unset.
    status_t GetParent(BPath* parent) const;
    // Appends a relative path as further components.
    status_t Append(const char* relative);

    bool operator==(const BPath& other) const { return path == other.path; }

private:
    std::string path;
    status_t status = B_NO_INIT;
};

/*
 * Keeps the text and the status in step: a path is held only while the status is B_OK. GetParent
 * and Append build new text and hand it to SetTo, so their results go through LocalPath too.
 */
#include <Path.h>

#include <cstring>

#include <HomeFolder.h>

status_t BPath::SetTo(const char* newPath, const char* leaf) {
    Unset();
    if (!newPath || !*newPath || (leaf && leaf[0] == '/')) return status = B_BAD_VALUE;
    std::string full = newPath;
    if (leaf && *leaf) full += std::string("/") + leaf;
    path = LocalPath(full.c_str());
    if (path.empty()) return status = B_BAD_VALUE;
    return status = B_OK;
}

void BPath::Unset() {
    path.clear();
    status = B_NO_INIT;
}

const char* BPath::Leaf() const {
    if (status != B_OK) return "";
    // For "/" this points at the terminating NUL, which gives "".
    return path.c_str() + path.rfind('/') + 1;
}

status_t BPath::GetParent(BPath* parent) const {
    if (!parent) return B_BAD_VALUE;
    if (status != B_OK) {
        parent->Unset();
        return B_NO_INIT;
    }
    if (path == "/") {
        parent->Unset();
        return B_ENTRY_NOT_FOUND;
    }
    size_t slash = path.rfind('/');
    // "/home/ann" is cut at 5 to "/home"; "/home" has its slash at 0 and gives "/", not "".
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    return parent->SetTo(folder.c_str());
}

status_t BPath::Append(const char* relative) {
    if (status != B_OK) return B_NO_INIT;
    if (!relative || relative[0] == '/') return B_BAD_VALUE;
    if (!*relative) return B_OK;
    // A copy is needed because SetTo clears `path` before it reads its argument.
    std::string current = path;
    return SetTo(current.c_str(), relative);
}

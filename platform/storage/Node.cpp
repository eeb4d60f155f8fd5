/*
 * Stores a node's attributes as extended attributes of the file at its path. Each attribute has
 * its value under one prefix and, unless it is a string, a second extended attribute under another
 * prefix with its four-byte type code. The SetTo forms narrow an entry to a ref and a ref to a
 * path, and the attribute methods refuse to work until one of them has succeeded. Every call goes
 * by path, so no descriptor is held.
 */
#include <Node.h>

#include <algorithm>
#include <cstring>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

#include <Entry.h>
#include <ErrnoStatus.h>
#include <HomeFolder.h>

namespace {

constexpr const char* kUserPrefix = "user.";
constexpr const char* kTypePrefix = "user.vindara.type:";

// The extended attribute's name, or "" when the name cannot be one.
std::string xattrName(const char* prefix, const char* name) {
    if (!name || !*name) return "";
    std::string full = std::string(prefix) + name;
    // The limit applies to the name with its prefix, so the longer type prefix leaves less room
    // for the caller's name.
    return full.size() > XATTR_NAME_MAX ? "" : full;
}

// The whole value of an extended attribute, re-read if it grows between the two calls.
status_t readWhole(const std::string& path, const std::string& name, std::vector<char>& out) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        // A size of zero asks only for the length of the value.
        ssize_t size = getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) return statusFromErrno(errno);
        out.resize(size_t(size));
        ssize_t read = getxattr(path.c_str(), name.c_str(), out.data(), out.size());
        if (read >= 0) {
            // The value may have shrunk since it was measured, so the buffer is cut to what was
            // read.
            out.resize(size_t(read));
            return B_OK;
        }
        // ERANGE means the value outgrew the buffer, which is worth another round; after four
        // rounds the read gives up with B_FILE_ERROR.
        if (errno != ERANGE) return statusFromErrno(errno);
    }
    return B_FILE_ERROR;
}

// A missing type, or one that is not exactly four bytes, reads as B_STRING_TYPE, which matches
// storeType leaving strings unmarked.
type_code storedType(const std::string& path, const char* name) {
    std::string typeName = xattrName(kTypePrefix, name);
    unsigned char bytes[4];
    if (typeName.empty() ||
        getxattr(path.c_str(), typeName.c_str(), bytes, sizeof bytes) != sizeof bytes)
        return B_STRING_TYPE;
    return type_code(bytes[0]) | type_code(bytes[1]) << 8 | type_code(bytes[2]) << 16 |
           type_code(bytes[3]) << 24;
}

status_t storeType(const std::string& path, const std::string& typeName, type_code type) {
    if (type == B_STRING_TYPE) {
        // Removing the mark matters when an attribute of another type is rewritten as a string;
        // ENODATA only means there was none.
        if (removexattr(path.c_str(), typeName.c_str()) != 0 && errno != ENODATA)
            return statusFromErrno(errno);
        return B_OK;
    }
    // Lowest byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01,
    // and storedType reassembles it the same way.
    unsigned char bytes[4] = {uint8(type), uint8(type >> 8), uint8(type >> 16), uint8(type >> 24)};
    if (setxattr(path.c_str(), typeName.c_str(), bytes, sizeof bytes, 0) != 0)
        return statusFromErrno(errno);
    return B_OK;
}

} // namespace

status_t BNode::SetTo(const char* newPath) {
    Unset();
    std::string local = LocalPath(newPath);
    if (local.empty()) return status = B_BAD_VALUE;
    struct stat info;
    // stat follows symbolic links, so a dangling link fails here.
    if (stat(local.c_str(), &info) != 0) return status = statusFromErrno(errno);
    path = local;
    return status = B_OK;
}

status_t BNode::SetTo(const entry_ref* ref) {
    if (!ref) {
        Unset();
        return status = B_BAD_VALUE;
    }
    return SetTo(ref->path.c_str());
}

status_t BNode::SetTo(const BEntry* entry) {
    entry_ref ref;
    // GetRef fails for an entry that was never set; one that is set but does not exist gets past
    // this and fails at stat.
    if (!entry || entry->GetRef(&ref) != B_OK) {
        Unset();
        return status = B_BAD_VALUE;
    }
    return SetTo(&ref);
}

void BNode::Unset() {
    path.clear();
    status = B_NO_INIT;
}

status_t BNode::GetAttrInfo(const char* name, attr_info* info) const {
    if (status != B_OK) return B_NO_INIT;
    std::string full = xattrName(kUserPrefix, name);
    if (full.empty() || !info) return B_BAD_VALUE;
    ssize_t size = getxattr(path.c_str(), full.c_str(), nullptr, 0);
    if (size < 0) return statusFromErrno(errno);
    info->type = storedType(path, name);
    info->size = off_t(size);
    return B_OK;
}

ssize_t BNode::ReadAttr(const char* name, type_code, off_t pos, void* buffer, size_t length) const {
    if (status != B_OK) return B_NO_INIT;
    std::string full = xattrName(kUserPrefix, name);
    if (full.empty() || pos < 0 || (length > 0 && !buffer)) return B_BAD_VALUE;
    std::vector<char> value;
    if (status_t error = readWhole(path, full, value); error != B_OK) return error;
    if (size_t(pos) >= value.size()) return 0;
    // Clipped to what remains: 10 bytes asked at position 4 of a 6-byte value give 2.
    size_t count = std::min(length, value.size() - size_t(pos));
    if (count > 0) memcpy(buffer, value.data() + pos, count);
    return ssize_t(count);
}

ssize_t BNode::WriteAttr(const char* name, type_code type, off_t pos, const void* buffer,
                         size_t length) {
    if (status != B_OK) return B_NO_INIT;
    std::string full = xattrName(kUserPrefix, name);
    std::string typeName = xattrName(kTypePrefix, name);
    // length is compared with the maximum first, so that the subtraction after it cannot go below
    // zero.
    if (full.empty() || typeName.empty() || pos < 0 || (length > 0 && !buffer) ||
        length > kMaxAttrSize || size_t(pos) > kMaxAttrSize - length)
        return B_BAD_VALUE;
    std::vector<char> value;
    // At position 0 nothing of the old value survives, so it is not read. A missing attribute
    // counts as empty.
    if (pos > 0) {
        status_t error = readWhole(path, full, value);
        if (error != B_OK && error != B_ENTRY_NOT_FOUND) return error;
    }
    // The write also ends the value: "XY" at 3 over "abcdef" leaves "abcXY", and at 5 over "abc"
    // it leaves two zero bytes in between.
    value.resize(size_t(pos)); // keeps the bytes before pos, zero-fills up to it
    const char* bytes = static_cast<const char*>(buffer);
    if (length > 0) value.insert(value.end(), bytes, bytes + length);
    if (setxattr(path.c_str(), full.c_str(), value.data(), value.size(), 0) != 0)
        return statusFromErrno(errno);
    if (status_t error = storeType(path, typeName, type); error != B_OK) return error;
    return ssize_t(length);
}

status_t BNode::RemoveAttr(const char* name) {
    if (status != B_OK) return B_NO_INIT;
    std::string full = xattrName(kUserPrefix, name);
    std::string typeName = xattrName(kTypePrefix, name);
    if (full.empty()) return B_BAD_VALUE;
    if (removexattr(path.c_str(), full.c_str()) != 0) return statusFromErrno(errno);
    // The result is ignored because string attributes have no type mark to remove.
    if (!typeName.empty()) removexattr(path.c_str(), typeName.c_str());
    return B_OK;
}

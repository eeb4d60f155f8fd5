// BNode: a file or folder with named, typed attributes. An attribute "X" is the extended
// attribute "user.X" and its value is stored as raw bytes, so text attributes written by other
// tools (setfattr -n user.META:name -v Ann) read back as they are.
//
// The type code of an attribute that is not text is kept beside it, as four little-endian
// bytes in "user.vindara.type:X"; an attribute without that companion is B_STRING_TYPE. Text
// attributes get no companion, so what the program writes stays plain for other tools.
#pragma once

#include <string>

#include <SupportDefs.h>

struct entry_ref;
class BEntry;

struct attr_info {
    type_code type;
    off_t size;
};

class BNode {
public:
    BNode() = default;
    explicit BNode(const char* path) { SetTo(path); }
    explicit BNode(const entry_ref* ref) { SetTo(ref); }
    explicit BNode(const BEntry* entry) { SetTo(entry); }
    virtual ~BNode() = default;

    // The node at the path, links followed. B_ENTRY_NOT_FOUND when nothing is there.
    status_t SetTo(const char* path);
    status_t SetTo(const entry_ref* ref);
    status_t SetTo(const BEntry* entry);
    void Unset();
    status_t InitCheck() const { return status; }

    // Type and size of an attribute; B_ENTRY_NOT_FOUND when the node has none by that name.
    status_t GetAttrInfo(const char* name, attr_info* info) const;
    // Copies at most `length` bytes of the value, from `pos` on, into `buffer`, and returns
    // how many were copied (0 from the end on) or an error code. `type` is not checked.
    ssize_t ReadAttr(const char* name, type_code type, off_t pos, void* buffer,
                     size_t length) const;
    // Makes the value the old bytes before `pos` (zero-filled up to `pos`), followed by the
    // `length` new bytes; so a write at 0 replaces the whole value. Returns the bytes written
    // or an error code. A value holds at most kMaxAttrSize bytes.
    ssize_t WriteAttr(const char* name, type_code type, off_t pos, const void* buffer,
                      size_t length);
    status_t RemoveAttr(const char* name);

    static constexpr size_t kMaxAttrSize = 65536;

protected:
    std::string path;
    status_t status = B_NO_INIT;

    friend class BNodeInfo;
};

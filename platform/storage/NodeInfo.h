// BNodeInfo: a node's file type and icons. The type is the freedesktop attribute
// "user.mime_type"; a file without one has the type that the shared MIME database gives for its
// name. The icons are stored as the archived form of a B_CMAP8 bitmap, one attribute per size.
#pragma once

#include <StorageDefs.h>
#include <SupportDefs.h>

class BBitmap;
class BNode;

class BNodeInfo {
public:
    BNodeInfo() = default;
    explicit BNodeInfo(BNode* node) { SetTo(node); }

    // The node must stay alive while this object uses it.
    status_t SetTo(BNode* node);
    status_t InitCheck() const { return status; }

    // Copies the type, NUL-terminated, into `type` (B_MIME_TYPE_LENGTH bytes). The stored type
    // is read up to its first NUL; a stored type that does not fit gives B_BAD_VALUE. Without
    // a stored type, the MIME database's type for the name; B_ENTRY_NOT_FOUND when it has none.
    status_t GetType(char* type) const;
    // Stores the type (without a NUL, as other desktop programs do); nullptr or "" removes it.
    status_t SetType(const char* type);

    // Stores the icon of the given size in "BEOS:L:STD_ICON" (B_LARGE_ICON) or
    // "BEOS:M:STD_ICON" (B_MINI_ICON), as a flattened archive of type B_MESSAGE_TYPE. The icon
    // must be exactly which x which pixels; a colour icon is stored in B_CMAP8. No icon
    // removes the stored one.
    status_t SetIcon(const BBitmap* icon, icon_size which = B_LARGE_ICON);

    // The attribute that holds the type.
    static const char* TypeAttribute();
    // The attribute that holds the icon of a size; nullptr for an unknown size.
    static const char* IconAttribute(icon_size which);

private:
    BNode* node = nullptr;
    status_t status = B_NO_INIT;
};

/*
 * Reads and writes a node's type and icon attributes through a BNode that it borrows and never
 * deletes. SetTo decides whether the object is usable; until it has succeeded, reading or setting
 * a type or icon returns B_NO_INIT. GetType prefers the stored attribute and falls back to a
 * lookup by file name. SetIcon checks the bitmap, brings it to B_CMAP8, archives it into a message
 * and writes the flattened bytes.
 */
#include <NodeInfo.h>

#include <QMimeDatabase>
#include <QString>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <Bitmap.h>
#include <BitmapImage.h>
#include <Message.h>
#include <Node.h>

namespace {

constexpr const char* kTypeAttribute = "mime_type";

// The size leaves out the NUL, so 255 bytes is the longest type that fits: with its NUL it fills
// all 256. A longer one leaves `out` untouched.
status_t copyType(const std::string& type, char* out) {
    if (type.size() >= size_t(B_MIME_TYPE_LENGTH)) return B_BAD_VALUE;
    memcpy(out, type.c_str(), type.size() + 1);
    return B_OK;
}

// The database's type for the file name alone: the content is not read, so a file that is
// still being written or a large picture costs nothing.
std::string databaseType(const std::string& path) {
    static const QMimeDatabase database;
    QMimeType type =
        database.mimeTypeForFile(QString::fromStdString(path), QMimeDatabase::MatchExtension);
    // Qt answers with its default type when no pattern matches the name. That counts as no answer,
    // so GetType can report B_ENTRY_NOT_FOUND.
    if (!type.isValid() || type.isDefault()) return "";
    return type.name().toStdString();
}

// The icon in the colour space icons are stored in.
std::unique_ptr<BBitmap> cmap8Icon(const BBitmap& icon) {
    // Copied even when the colour space is already right, so the caller owns the result on both
    // paths.
    if (icon.ColorSpace() == B_CMAP8) return std::make_unique<BBitmap>(icon);
    return std::unique_ptr<BBitmap>(imageToBitmap(bitmapToImage(icon), B_CMAP8));
}

} // namespace

status_t BNodeInfo::SetTo(BNode* newNode) {
    // Cleared first, so a failed SetTo does not leave the object on its earlier node.
    node = nullptr;
    if (!newNode || newNode->InitCheck() != B_OK) return status = B_BAD_VALUE;
    node = newNode;
    return status = B_OK;
}

status_t BNodeInfo::GetType(char* type) const {
    if (status != B_OK) return B_NO_INIT;
    if (!type) return B_BAD_VALUE;
    attr_info info;
    if (node->GetAttrInfo(kTypeAttribute, &info) == B_OK) {
        // The extra zero byte ends the text, because the stored value normally has no NUL of its
        // own.
        std::vector<char> stored(size_t(info.size) + 1, '\0');
        ssize_t read =
            node->ReadAttr(kTypeAttribute, B_STRING_TYPE, 0, stored.data(), size_t(info.size));
        if (read < 0) return status_t(read);
        std::string text(stored.data()); // up to the first NUL
        // An empty value, or one that begins with a NUL, falls through to the lookup by name.
        if (!text.empty()) return copyType(text, type);
    }
    std::string guessed = databaseType(node->path);
    if (guessed.empty()) return B_ENTRY_NOT_FOUND;
    return copyType(guessed, type);
}

status_t BNodeInfo::SetType(const char* type) {
    if (status != B_OK) return B_NO_INIT;
    if (!type || !*type) {
        status_t result = node->RemoveAttr(kTypeAttribute);
        // Removing a type that is not there is a success, so clearing twice is harmless.
        return result == B_ENTRY_NOT_FOUND ? B_OK : result;
    }
    size_t length = strlen(type);
    if (length >= size_t(B_MIME_TYPE_LENGTH)) return B_BAD_VALUE;
    ssize_t written = node->WriteAttr(kTypeAttribute, B_STRING_TYPE, 0, type, length);
    return written < 0 ? status_t(written) : B_OK;
}

const char* BNodeInfo::TypeAttribute() {
    return kTypeAttribute;
}

const char* BNodeInfo::IconAttribute(icon_size which) {
    switch (which) {
    case B_LARGE_ICON:
        return "BEOS:L:STD_ICON";
    case B_MINI_ICON:
        return "BEOS:M:STD_ICON";
    }
    return nullptr;
}

status_t BNodeInfo::SetIcon(const BBitmap* icon, icon_size which) {
    if (status != B_OK) return B_NO_INIT;
    const char* attribute = IconAttribute(which);
    if (!attribute) return B_BAD_VALUE;
    if (!icon) {
        status_t result = node->RemoveAttr(attribute);
        return result == B_ENTRY_NOT_FOUND ? B_OK : result;
    }
    // Checked before anything is written, so a refused bitmap leaves the stored icon as it was.
    if (icon->InitCheck() != B_OK || icon->PixelWidth() != int32(which) ||
        icon->PixelHeight() != int32(which))
        return B_BAD_VALUE;
    std::unique_ptr<BBitmap> stored = cmap8Icon(*icon);
    if (!stored) return B_NO_MEMORY;
    BMessage archive;
    if (status_t result = stored->Archive(&archive); result != B_OK) return result;
    std::string flat = archive.Flatten();
    ssize_t written = node->WriteAttr(attribute, B_MESSAGE_TYPE, 0, flat.data(), flat.size());
    return written < 0 ? status_t(written) : B_OK;
}

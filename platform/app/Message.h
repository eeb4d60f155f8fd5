// A message: a `what` code and named fields of typed entries. A name can hold several entries
// of one type; fields keep their order of insertion. Messages flatten to a little-endian byte
// form (see Flatten) that travels in drags and archived bitmaps.
#pragma once

#include <string>
#include <vector>

#include <Entry.h>
#include <Point.h>
#include <Rect.h>
#include <SupportDefs.h>

class BMessage {
public:
    BMessage() = default;
    explicit BMessage(uint32 what) : what(what) {}

    status_t AddData(const char* name, type_code type, const void* data, ssize_t size);
    status_t AddString(const char* name, const char* text);
    status_t AddInt32(const char* name, int32 value);
    status_t AddBool(const char* name, bool value);
    status_t AddRect(const char* name, BRect rect);
    status_t AddRef(const char* name, const entry_ref* ref);

    // Each Find fails with B_NAME_NOT_FOUND, B_BAD_TYPE or B_BAD_INDEX and leaves *out alone.
    status_t FindData(const char* name, type_code type, int32 index, const void** data,
                      ssize_t* size) const;
    status_t FindString(const char* name, int32 index, const char** text) const;
    status_t FindString(const char* name, const char** text) const;
    status_t FindInt32(const char* name, int32 index, int32* value) const;
    status_t FindInt32(const char* name, int32* value) const;
    status_t FindBool(const char* name, bool* value) const;
    status_t FindRect(const char* name, BRect* rect) const;
    status_t FindRef(const char* name, int32 index, entry_ref* ref) const;
    status_t FindRef(const char* name, entry_ref* ref) const;

    // Type and number of entries of a field; B_NAME_NOT_FOUND when there is none.
    status_t GetInfo(const char* name, type_code* type, int32* count) const;
    int32 CountNames() const { return int32(fields.size()); }
    bool IsEmpty() const { return fields.empty(); }
    void MakeEmpty() { fields.clear(); }

    // Flattened form, all integers little-endian:
    //   "VMsg", what (u32), field count (u32), then per field: type (u32), name length (u32),
    //   name bytes, entry count (u32), then per entry: size (u32) and its bytes.
    // Strings are stored with their terminating NUL, int32 as 4 bytes, bool as 1, float as 4.
    ssize_t FlattenedSize() const;
    status_t Flatten(char* buffer, ssize_t size) const;
    std::string Flatten() const;
    // Replaces this message by the flattened one; checks every length and count against the
    // bytes given and fails with B_BAD_VALUE on anything malformed, leaving the message empty.
    status_t Unflatten(const char* data, size_t size);

    // Drop information, filled in by the platform when the message arrives with a drop.
    bool WasDropped() const { return dropped; }
    // Where the drop happened, in screen coordinates; *offset receives the drag image's offset.
    BPoint DropPoint(BPoint* offset = nullptr) const;
    // True exactly when the drag came from another process.
    bool IsSourceRemote() const { return dropped && sourceRemote; }
    void SetDropInfo(BPoint point, BPoint offset, bool remote);

    uint32 what = 0;

private:
    struct Field {
        std::string name;
        type_code type;
        std::vector<std::string> entries;
    };
    const Field* FindField(const char* name) const;
    status_t FindFixed(const char* name, type_code type, int32 index, void* out, size_t size) const;

    std::vector<Field> fields;
    bool dropped = false;
    bool sourceRemote = false;
    BPoint dropPoint;
    BPoint dropOffset;
};

/*
 * A message is a code and a list of named fields, each with one type and one or more entries kept
 * as raw bytes. The Add methods go through AddData and the Find methods through FindData, so the
 * type checks are made in one place. Flatten writes the fields out in order and Unflatten reads
 * them back, holding each entry to the same validEntry rule as AddData. What is found by pointer
 * still belongs to the message.
 */
#include <Message.h>

#include <cstring>

namespace {

constexpr char kMagic[4] = {'V', 'M', 's', 'g'};

// Writes the low byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void putU32(std::string& out, uint32 v) {
    char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.append(b, 4);
}

// Reads the flattened form, refusing to go past its end.
class Reader {
public:
    Reader(const char* data, size_t size) : p(data), left(size) {}
    bool u32(uint32& v) {
        if (left < 4) return false;
        // Through plain char, a byte of 0x80 or more could turn negative and spread ones over the
        // higher bytes.
        auto b = reinterpret_cast<const unsigned char*>(p);
        v = uint32(b[0]) | uint32(b[1]) << 8 | uint32(b[2]) << 16 | uint32(b[3]) << 24;
        p += 4, left -= 4;
        return true;
    }
    bool bytes(size_t n, std::string& out) {
        // Compares lengths rather than pointers, since p + n could overflow for a huge n. A
        // refused read leaves the position where it was.
        if (n > left) return false;
        out.assign(p, n);
        p += n, left -= n;
        return true;
    }
    size_t remaining() const { return left; }

private:
    const char* p;
    size_t left;
};

// The getters rely on this: text must end in a zero byte because FindString and FindRef read it as
// a C string, and fixed types must have exactly their size. Types not listed take any bytes, even
// none.
bool validEntry(type_code type, const std::string& e) {
    switch (type) {
    case B_STRING_TYPE:
    case B_REF_TYPE:
        return !e.empty() && e.back() == '\0';
    case B_INT32_TYPE:
    case B_FLOAT_TYPE:
        return e.size() == 4;
    case B_BOOL_TYPE:
        return e.size() == 1;
    case B_POINT_TYPE:
        return e.size() == sizeof(BPoint);
    case B_RECT_TYPE:
        return e.size() == sizeof(BRect);
    default:
        return true;
    }
}

} // namespace

status_t BMessage::AddData(const char* name, type_code type, const void* data, ssize_t size) {
    if (!name || size < 0 || (size > 0 && !data)) return B_BAD_VALUE;
    std::string entry(static_cast<const char*>(data), size_t(size));
    if (!validEntry(type, entry)) return B_BAD_VALUE;
    for (auto& f : fields) {
        if (f.name == name) {
            // The first entry settles the type of a field; later ones under that name must match
            // it.
            if (f.type != type) return B_BAD_TYPE;
            f.entries.push_back(std::move(entry));
            return B_OK;
        }
    }
    fields.push_back({name, type, {std::move(entry)}});
    return B_OK;
}

status_t BMessage::AddString(const char* name, const char* text) {
    if (!text) return B_BAD_VALUE;
    // The ending zero is stored too, so "ab" takes 3 bytes and an empty text 1.
    return AddData(name, B_STRING_TYPE, text, ssize_t(strlen(text) + 1));
}

status_t BMessage::AddInt32(const char* name, int32 value) {
    return AddData(name, B_INT32_TYPE, &value, 4);
}

status_t BMessage::AddBool(const char* name, bool value) {
    char b = value ? 1 : 0;
    return AddData(name, B_BOOL_TYPE, &b, 1);
}

status_t BMessage::AddRect(const char* name, BRect rect) {
    return AddData(name, B_RECT_TYPE, &rect, sizeof rect);
}

status_t BMessage::AddRef(const char* name, const entry_ref* ref) {
    if (!ref) return B_BAD_VALUE;
    return AddData(name, B_REF_TYPE, ref->path.c_str(), ssize_t(ref->path.size() + 1));
}

const BMessage::Field* BMessage::FindField(const char* name) const {
    if (!name) return nullptr;
    for (auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

// The pointer handed out leads into the message's own storage, so it holds only until the message
// is changed or destroyed. Either out pointer may be null when the caller wants just the other, or
// only the status.
status_t BMessage::FindData(const char* name, type_code type, int32 index, const void** data,
                            ssize_t* size) const {
    const Field* f = FindField(name);
    if (!f) return B_NAME_NOT_FOUND;
    if (type != B_ANY_TYPE && f->type != type) return B_BAD_TYPE;
    if (index < 0 || size_t(index) >= f->entries.size()) return B_BAD_INDEX;
    const std::string& e = f->entries[size_t(index)];
    if (data) *data = e.data();
    if (size) *size = ssize_t(e.size());
    return B_OK;
}

status_t BMessage::FindFixed(const char* name, type_code type, int32 index, void* out,
                             size_t size) const {
    const void* data;
    ssize_t got;
    status_t err = FindData(name, type, index, &data, &got);
    if (err != B_OK) return err;
    // With B_ANY_TYPE the field's type is not compared, so this check is what keeps memcpy within
    // the entry.
    if (size_t(got) != size) return B_BAD_VALUE;
    // Copied rather than cast, because an entry's bytes need not be aligned for the type.
    memcpy(out, data, size);
    return B_OK;
}

status_t BMessage::FindString(const char* name, int32 index, const char** text) const {
    const void* data;
    status_t err = FindData(name, B_STRING_TYPE, index, &data, nullptr);
    if (err == B_OK && text) *text = static_cast<const char*>(data);
    return err;
}

status_t BMessage::FindString(const char* name, const char** text) const {
    return FindString(name, 0, text);
}

status_t BMessage::FindInt32(const char* name, int32 index, int32* value) const {
    int32 v;
    // Read into a local first, so the caller's value is untouched on failure and may serve as a
    // default.
    status_t err = FindFixed(name, B_INT32_TYPE, index, &v, 4);
    if (err == B_OK && value) *value = v;
    return err;
}

status_t BMessage::FindInt32(const char* name, int32* value) const {
    return FindInt32(name, 0, value);
}

status_t BMessage::FindBool(const char* name, bool* value) const {
    char b;
    status_t err = FindFixed(name, B_BOOL_TYPE, 0, &b, 1);
    if (err == B_OK && value) *value = b != 0;
    return err;
}

status_t BMessage::FindRect(const char* name, BRect* rect) const {
    BRect r;
    status_t err = FindFixed(name, B_RECT_TYPE, 0, &r, sizeof r);
    if (err == B_OK && rect) *rect = r;
    return err;
}

status_t BMessage::FindRef(const char* name, int32 index, entry_ref* ref) const {
    const void* data;
    status_t err = FindData(name, B_REF_TYPE, index, &data, nullptr);
    if (err == B_OK && ref) ref->path = static_cast<const char*>(data);
    return err;
}

status_t BMessage::FindRef(const char* name, entry_ref* ref) const {
    return FindRef(name, 0, ref);
}

status_t BMessage::GetInfo(const char* name, type_code* type, int32* count) const {
    const Field* f = FindField(name);
    if (!f) return B_NAME_NOT_FOUND;
    if (type) *type = f->type;
    if (count) *count = int32(f->entries.size());
    return B_OK;
}

BPoint BMessage::DropPoint(BPoint* offset) const {
    if (offset) *offset = dropOffset;
    return dropPoint;
}

void BMessage::SetDropInfo(BPoint point, BPoint offset, bool remote) {
    dropped = true;
    dropPoint = point;
    dropOffset = offset;
    sourceRemote = remote;
}

// Layout: the magic, the code and the field count, then for each field its type, name length, name
// and entry count, and for each entry its length and bytes. Drop details are not written. One
// int32 under the name "a" gives 12 + 13 + 8 = 33 bytes.
std::string BMessage::Flatten() const {
    std::string out(kMagic, 4);
    putU32(out, what);
    putU32(out, uint32(fields.size()));
    for (const Field& f : fields) {
        putU32(out, f.type);
        putU32(out, uint32(f.name.size()));
        out += f.name;
        putU32(out, uint32(f.entries.size()));
        for (const std::string& e : f.entries) {
            putU32(out, uint32(e.size()));
            out += e;
        }
    }
    return out;
}

// Adds up the sizes without building the string, so it must change together with Flatten: 12 bytes
// of header, 12 and the name per field, 4 and the data per entry.
ssize_t BMessage::FlattenedSize() const {
    size_t size = 12;
    for (const Field& f : fields) {
        size += 12 + f.name.size();
        for (const std::string& e : f.entries)
            size += 4 + e.size();
    }
    return ssize_t(size);
}

status_t BMessage::Flatten(char* buffer, ssize_t size) const {
    std::string flat = Flatten();
    if (!buffer || size < ssize_t(flat.size())) return B_BAD_VALUE;
    memcpy(buffer, flat.data(), flat.size());
    return B_OK;
}

// Fills a separate result and moves it in only at the end, so a refused input leaves this message
// empty, not half read. It is emptied before data is read, so data must not point into its own
// entries.
status_t BMessage::Unflatten(const char* data, size_t size) {
    *this = BMessage();
    if (!data || size < 12 || memcmp(data, kMagic, 4) != 0) return B_BAD_VALUE;
    Reader in(data + 4, size - 4);
    uint32 newWhat, fieldCount;
    if (!in.u32(newWhat) || !in.u32(fieldCount)) return B_BAD_VALUE;
    BMessage result(newWhat);
    // Each field takes at least 12 bytes, each entry at least 4: counts beyond that are lies.
    if (fieldCount > in.remaining() / 12) return B_BAD_VALUE;
    for (uint32 i = 0; i < fieldCount; i++) {
        uint32 type, nameLength, entryCount;
        std::string name;
        // A name with a zero inside could not be looked up as a C string, and a second field of
        // the same name would stay hidden behind the first, so both are refused, as is a field
        // without entries.
        if (!in.u32(type) || !in.u32(nameLength) || !in.bytes(nameLength, name) ||
            !in.u32(entryCount) || entryCount == 0 || entryCount > in.remaining() / 4 ||
            name.find('\0') != std::string::npos || result.FindField(name.c_str()))
            return B_BAD_VALUE;
        Field field{std::move(name), type, {}};
        // The count was held to a quarter of the bytes left, so a short input cannot ask for a
        // huge reservation: 40 bytes left allow at most 10 entries.
        field.entries.reserve(entryCount);
        for (uint32 k = 0; k < entryCount; k++) {
            uint32 entrySize;
            std::string entry;
            if (!in.u32(entrySize) || !in.bytes(entrySize, entry) || !validEntry(type, entry))
                return B_BAD_VALUE;
            field.entries.push_back(std::move(entry));
        }
        result.fields.push_back(std::move(field));
    }
    // Bytes left over are refused, so that an accepted input flattens again to exactly the same
    // bytes.
    if (in.remaining() != 0) return B_BAD_VALUE;
    *this = std::move(result);
    return B_OK;
}

#include "record.h"

#include <cstring>

namespace {

// The file has no escapes, so what the store keeps must fit its lines: a name or number is
// one non-empty line, a note ends at the first "]", a location is one byte that is not a line
// end. Text that breaks these rules is changed here, once, as it enters the store.
// U+2046 RIGHT SQUARE BRACKET WITH QUILL stands in for "]" in a note: it looks like one and the
// usual fonts (DejaVu, Noto) draw it. Files that hold the earlier stand-in, U+FF3D, which few
// fonts have, are read as they are.
constexpr char kBracketStandIn[] = "\xE2\x81\x86";

size_t SafeLineLength(std::string_view s) {
    return s.empty() ? 1 : s.size();
}

size_t SafeNoteLength(std::string_view s) {
    size_t brackets = 0;
    for (size_t at = s.find(']'); at != s.npos; at = s.find(']', at + 1))
        brackets++;
    return s.size() + brackets * (sizeof kBracketStandIn - 2);
}

char* CopySafeLine(char* out, std::string_view s) {
    if (s.empty()) s = " ";
    memcpy(out, s.data(), s.size());
    SafeLineInPlace(out, s.size());
    out[s.size()] = '\0';
    return out + s.size() + 1;
}

char* CopySafeNote(char* out, std::string_view s) {
    for (size_t at = s.find(']'); at != s.npos; at = s.find(']')) {
        memcpy(out, s.data(), at);
        out += at;
        memcpy(out, kBracketStandIn, sizeof kBracketStandIn - 1);
        out += sizeof kBracketStandIn - 1;
        s.remove_prefix(at + 1);
    }
    if (!s.empty()) memcpy(out, s.data(), s.size());
    out += s.size();
    *out++ = '\0';
    return out;
}

char SafeLocation(char c) {
    return (c == '\n' || c == '\0') ? 'h' : c;
}

} // namespace

void AppendSafeNote(std::string& out, std::string_view note) {
    size_t at = out.size();
    out.resize(at + SafeNoteLength(note) + 1);
    CopySafeNote(out.data() + at, note);
    out.pop_back(); // the terminator CopySafeNote writes
}

std::string_view SafeLineInPlace(char* text, size_t n) {
    if (n == 0) return " ";
    for (size_t i = 0; i < n; i++)
        if (text[i] == '\n' || text[i] == '\r') text[i] = ' ';
    return {text, n};
}

size_t RecordBlockSize(const RecordTexts& t) {
    size_t size = sizeof(Person) + SafeLineLength(t.name) + SafeLineLength(t.tel) +
                  SafeNoteLength(t.note) + 3;
    return (size + alignof(Person) - 1) & ~(alignof(Person) - 1);
}

Person* BuildRecord(void* block, const RecordTexts& t) {
    Person* p = static_cast<Person*>(block);
    char* out = reinterpret_cast<char*>(p + 1);
    p->name = out;
    out = CopySafeLine(out, t.name);
    p->tel = out;
    out = CopySafeLine(out, t.tel);
    p->note = out;
    CopySafeNote(out, t.note);
    p->location = SafeLocation(t.location);
    return p;
}

std::shared_ptr<LoadedBook> BookInPlace(std::string& file, std::vector<FileRecord>& records) {
    static char empty[] = "";
    auto book = std::make_shared<LoadedBook>();
    book->file.swap(file);
    char* in = book->file.data();
    book->records.resize(records.size());
    for (size_t i = 0; i < records.size(); i++) {
        const FileRecord& r = records[i];
        Person& person = book->records[i];
        person.name = in + r.name;
        person.tel = in + r.tel;
        person.location = SafeLocation(r.location);
        person.note = r.note == FileRecord::kNoNote ? empty : in + r.note;
    }
    std::vector<FileRecord>().swap(records);
    return book;
}

std::shared_ptr<LoadedBook> BookLaidOut(std::string& file, std::vector<FileRecord>& records,
                                        std::vector<uint32_t>& order,
                                        std::vector<uint32_t>& sizes) {
    // Where each record's texts go: sizes[r] becomes the offset of record r in the book.
    size_t textBytes = 0;
    for (uint32_t r : order) {
        uint32_t size = sizes[r];
        sizes[r] = static_cast<uint32_t>(textBytes);
        textBytes += size;
    }
    std::vector<uint32_t>().swap(order);
    auto book = std::make_shared<LoadedBook>();
    book->text.reset(new char[textBytes]);
    // Read in file order, written anywhere: writes do not wait for memory, reads would.
    const char* in = file.data();
    for (size_t r = 0; r < records.size(); r++) {
        const FileRecord& record = records[r];
        char* out = book->text.get() + sizes[r];
        *out++ = SafeLocation(record.location);
        out = stpcpy(out, in + record.name) + 1;
        out = stpcpy(out, in + record.tel) + 1;
        if (record.note == FileRecord::kNoNote)
            *out = '\0';
        else
            stpcpy(out, in + record.note);
    }
    size_t n = records.size();
    std::string().swap(file);
    std::vector<FileRecord>().swap(records);
    std::vector<uint32_t>().swap(sizes);
    book->records.resize(n);
    char* p = book->text.get();
    for (Person& person : book->records) {
        person.location = *p++;
        person.name = p;
        p += strlen(p) + 1;
        person.tel = p;
        p += strlen(p) + 1;
        person.note = p;
        p += strlen(p) + 1;
    }
    return book;
}

#include "phonebook_file.h"

#include "data.h"
#include "cut_rewrite_repair.h"
#include "outside_file.h"
#include "safe_replace.h"
#include "hash.h"
#include "name_sort.h"
#include "record.h"
#include "translate.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// How many LFs text holds, through memchr: std::count goes a byte at a time (11 ms for the
// 8 MB of 100,000 contacts, against 3.5 ms).
size_t LineEnds(std::string_view text) {
    size_t n = 0;
    const char* end = text.data() + text.size();
    for (const char* at = text.data();
         (at = static_cast<const char*>(memchr(at, '\n', size_t(end - at)))); at++)
        n++;
    return n;
}

// The text of a phone book kept in memory (the recovery copy's snapshot).
struct TextSink {
    std::string& text;
    void Append(const char* bytes, size_t n) { text.append(bytes, n); }
    void Append(char c) { text.push_back(c); }
};

template <typename Out> void WriteRecord(Out& out, const Person& p) {
    out.Append(p.name, strlen(p.name));
    out.Append('\n');
    out.Append(p.tel, strlen(p.tel));
    out.Append('\n');
    out.Append(p.location);
    out.Append('\n');
    size_t note = strlen(p.note);
    if (note) {
        out.Append('[');
        out.Append(p.note, note);
        out.Append(']');
    }
    out.Append("\n\n", 2);
}

// A text read from the file ends at its first NUL byte, as a C text would.
std::string_view CText(char* begin, char* end) {
    const void* nul = memchr(begin, '\0', end - begin);
    return {begin, static_cast<size_t>((nul ? static_cast<const char*>(nul) : end) - begin)};
}

// A name or number as the store will keep it, so that the records sort as they will stand,
// made in place and ended where the line's LF stood (the line holds one byte at least, so an
// empty text has room for the single space that stands for it). A plain file (no CR, no NUL
// anywhere) has nothing to change.
std::string_view SafeLine(char* begin, char* end, bool plain) {
    *end = '\0';
    if (plain) return {begin, size_t(end - begin)};
    size_t n = CText(begin, end).size();
    SafeLineInPlace(begin, n);
    if (n > 0) return {begin, n};
    begin[0] = ' ';
    begin[1] = '\0';
    return {begin, 1};
}

enum class ReadEnd { Complete, Invalid };

// Reads records from [p, end) and hands each complete one to add, its texts ended in place
// (a text's LF or closing "]" becomes its NUL). The end of the file
// between records or at the start of one of its lines ends the phone book there. So does the
// end of the file inside a line or inside a bracketed note: that last, incomplete record is
// dropped and everything before it is kept, as at any other end of the file.
template <typename Add> ReadEnd ReadRecords(char* p, char* end, Add add) {
    const bool plain = !memchr(p, '\r', end - p) && !memchr(p, '\0', end - p);
    // One line, LF consumed; false at the end of the file inside it or before it.
    auto line = [&](char*& begin, char*& stop) {
        if (p == end) return false;
        char* lf = static_cast<char*>(memchr(p, '\n', end - p));
        if (!lf) return false;
        begin = p;
        stop = lf;
        p = lf + 1;
        return true;
    };
    char *nameBegin, *nameEnd, *telBegin, *telEnd, *locBegin, *locEnd;
    while (p != end) {
        if (!line(nameBegin, nameEnd)) return ReadEnd::Complete;
        if (nameBegin == nameEnd) return ReadEnd::Invalid;
        if (!line(telBegin, telEnd)) return ReadEnd::Complete;
        if (telBegin == telEnd) return ReadEnd::Invalid;
        if (!line(locBegin, locEnd)) return ReadEnd::Complete;
        if (locEnd - locBegin != 1) return ReadEnd::Invalid;
        if (p == end) return ReadEnd::Complete;
        std::string_view note;
        if (*p++ == '[') {
            char* close = static_cast<char*>(memchr(p, ']', end - p));
            if (!close) return ReadEnd::Complete;
            note = plain ? std::string_view(p, close - p) : CText(p, close);
            *close = '\0';
            p = close + 1;
            if (p != end) p++; // the LF that ends the note line
        }
        add(RecordTexts{SafeLine(nameBegin, nameEnd, plain), SafeLine(telBegin, telEnd, plain),
                        note, *locBegin});
        if (p != end) p++; // the separator line
    }
    return ReadEnd::Complete;
}

// The bytes the store's file takes.
size_t TextSize(const Data& store) {
    size_t size = 0;
    for (int32_t i = 0; i < store.count; i++) {
        const Person& p = *store.people[i];
        size += strlen(p.name) + strlen(p.tel) + strlen(p.note) + 8;
        if (!p.note[0]) size -= 2; // no brackets
    }
    return size;
}

// Why a replacement failed, in words for a person.
std::string Reason(int error) {
    if (error == 0) return TRANSLATE("it could not be written");
    std::string text = strerror(error);
    if (!text.empty()) text[0] = char(tolower(text[0]));
    return text;
}

// How long a load waits for another process's rewrite in place of the book to end.
constexpr auto kRewriteWait = std::chrono::seconds(3);

// Writes the store to file; false with why. written: the file as written, and its bytes' hash;
// prints: the fingerprints of the contacts written, taken while their texts are at hand.
bool Write(const Data& store, const std::string& target, std::string* why, FileState* written,
           std::vector<uint64_t>* prints) {
    if (TextSize(store) > kPhoneBookLimit) {
        if (why)
            *why = TranslateFormat(
                "it would be larger than %size% MB, which Vindara cannot open again",
                {{"size", std::to_string(kPhoneBookLimit >> 20)}});
        return false;
    }
    Hash hash;
    ReplaceReport report;
    std::vector<uint64_t> taken;
    ReplaceResult result = ReplaceFile(
        target.c_str(),
        [&](FileSink& out) {
            out.HashInto(&hash);
            if (prints) taken.assign(size_t(store.count), 0);
            // Records added or changed one by one lie anywhere in memory: fetch ahead, the
            // record first and its texts once the record has arrived.
            constexpr int32_t ahead = 8;
            for (int32_t i = 0; i < store.count; i++) {
                if (i + 2 * ahead < store.count) __builtin_prefetch(store.people[i + 2 * ahead]);
                if (i + ahead < store.count) {
                    const char* texts = store.people[i + ahead]->name;
                    __builtin_prefetch(texts);
                    __builtin_prefetch(texts + 64);
                }
                WriteRecord(out, *store.people[i]);
                if (prints) taken[size_t(i)] = FingerprintOf(*store.people[i]);
            }
        },
        0666, &report);
    if (result != ReplaceResult::Written) {
        if (why) *why = Reason(report.error);
        return false;
    }
    if (written) *written = FileState::Of(report.written, hash.Value());
    if (prints) *prints = std::move(taken);
    return true;
}

} // namespace

std::string PhoneBookFile::Text(const Data& store) {
    std::string text;
    text.reserve(TextSize(store));
    TextSink out{text};
    for (int32_t i = 0; i < store.count; i++)
        WriteRecord(out, *store.people[i]);
    return text;
}

bool PhoneBookFile::Save(Data& store, const char* file, std::string* why) {
    std::string target = file; // file may be this store's own path
    FileState written;
    std::vector<uint64_t> prints;
    if (!Write(store, target, why, &written, &prints)) return false;
    store.path = target;
    store.file = written;
    store.base = std::move(prints);
    return true;
}

bool PhoneBookFile::WriteCopy(const Data& store, const char* file, std::string* why) {
    return Write(store, file, why, nullptr, nullptr);
}

SaveReport PhoneBookFile::MergeFile(Data& store) {
    SaveReport report;
    report.outcome = SaveReport::Written;
    if (store.path.empty() || !store.file.known) return report;
    if (CompareFile(store.path.c_str(), store.file, kPhoneBookLimit) != FileChange::Changed)
        return report;
    Data theirs;
    std::string why;
    if (!Load(theirs, store.path.c_str(), &why)) {
        report.outcome = why.empty() ? SaveReport::NotABook : SaveReport::Failed;
        report.why = why;
        return report;
    }
    report.counts = MergeInto(store, store.base, theirs, theirs.base);
    report.merged = true;
    store.file = theirs.file;
    store.base = std::move(theirs.base);
    return report;
}

SaveReport PhoneBookFile::SaveMerging(Data& store) {
    SaveReport report = MergeFile(store);
    if (report.outcome != SaveReport::Written) return report;
    if (store.path.empty()) {
        report.outcome = SaveReport::Failed;
        report.why = TRANSLATE("it has no file yet");
    } else if (!Save(store, store.path.c_str(), &report.why)) {
        report.outcome = SaveReport::Failed;
    }
    return report;
}

namespace {

// Reads the book at target whole into text (st: the file read), after a rewrite in place of
// it that was cut short is mended (repair). A rewrite in place holds the book locked (flock,
// exclusive) while it writes, and so does a repair; the read holds it shared, so that it sees
// the bytes before or after, never between. False with why when it cannot be read, or is
// still being rewritten when the wait is over.
bool ReadWhole(const std::string& target, std::string& text, struct stat& st, RepairResult& repair,
               std::string& backup, std::string* why) {
    auto deadline = std::chrono::steady_clock::now() + kRewriteWait;
    for (;;) {
        repair = RepairCutRewrite(target.c_str(), &backup);
        if (repair != RepairResult::Busy) {
            struct stat seen;
            int fd = -1;
            // Only a regular file is opened here: a pipe or a device is left to the read's checks.
            if (stat(target.c_str(), &seen) == 0 && S_ISREG(seen.st_mode))
                fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0 || flock(fd, LOCK_SH | LOCK_NB) == 0) {
                bool read = ReadOutsideFile(target.c_str(), kPhoneBookLimit, text, why, &st);
                if (fd >= 0) close(fd);
                return read;
            }
            close(fd);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (why)
                *why = TRANSLATE("another program is writing it right now; try again in a moment");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

// The whole file is read first, so that a file that cannot be read leaves the store as it
// was. An invalid file, and a file with bytes but not one complete contact, empty the store and
// leave it without a file, so that a plain save cannot write the empty store over it. The
// records are then inserted in one go: a stable sort by name gives the order that inserting
// them one by one would give, and the capacity is grown to what that would leave. The records
// lie in memory in that order, so that walking the store (a save, the rows) reads memory in
// order: a file in order already (as this program writes it) keeps its texts where they are,
// ended in place; from any other the texts are copied out in order and its bytes released.
bool PhoneBookFile::Load(Data& store, const char* file, std::string* why, std::string* notice) {
    static_assert(kPhoneBookLimit < FileRecord::kNoNote, "offsets into the file fit 32 bits");
    std::string target = file;
    std::string backup, text;
    struct stat st;
    RepairResult repair = RepairResult::Whole;
    bool read = ReadWhole(target, text, st, repair, backup, why);
    if (notice) {
        notice->clear();
        if (repair == RepairResult::Restored)
            *notice =
                TranslateFormat("The last save of\n%file%\nwas cut short, so the phone book is "
                                "back as it was before that save.",
                                {{"file", target}});
        else if (repair == RepairResult::NotRestored)
            *notice =
                TranslateFormat("The last save of\n%file%\nwas cut short; the phone book as it "
                                "was before that save is in\n%backup%",
                                {{"file", target}, {"backup", backup}});
    }
    if (!read) return false;
    if (why) why->clear();
    store.path = target;
    store.file = FileState::Of(st, HashOf(text.data(), text.size())); // before texts are ended
    if (!Adopt(store, text)) return false;
    store.base = FingerprintsOf(store);
    return true;
}

bool PhoneBookFile::Read(Data& store, std::string text) {
    store.path.clear();
    store.file = FileState{};
    if (text.size() > kPhoneBookLimit) text.clear(); // offsets into it must fit 32 bits
    return Adopt(store, text);
}

bool PhoneBookFile::Adopt(Data& store, std::string& text) {
    store.base.clear();
    store.Free();

    // Every record but the last takes five lines at least.
    std::vector<FileRecord> records;
    records.reserve(LineEnds(text) / 5 + 1);
    std::vector<uint32_t> sizes; // of each record's texts as the store keeps them
    sizes.reserve(records.capacity());
    auto at = [&](std::string_view s) { return uint32_t(s.data() - text.data()); };
    ReadEnd end = ReadRecords(text.data(), text.data() + text.size(), [&](const RecordTexts& t) {
        uint32_t note = t.note.empty() ? FileRecord::kNoNote : at(t.note);
        records.push_back({at(t.name), at(t.tel), note, t.location});
        sizes.push_back(uint32_t(t.name.size() + t.tel.size() + t.note.size() + 4));
    });
    if (end == ReadEnd::Invalid || (records.empty() && !text.empty())) {
        store.path.clear();
        store.file = FileState{};
        store.GrowCapacityFor(static_cast<int64_t>(records.size()));
        return false;
    }
    std::vector<uint32_t> order;
    std::vector<uint8_t> equal;
    std::shared_ptr<LoadedBook> book;
    if (SortByName(text.data(), records, order, equal)) {
        std::vector<uint32_t>().swap(sizes);
        book = BookInPlace(text, records);
    } else {
        book = BookLaidOut(text, records, order, sizes);
    }
    store.Adopt(std::move(book), equal);
    return true;
}

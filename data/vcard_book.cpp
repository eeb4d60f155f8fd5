#include "vcard_book.h"

#include "charset.h"
#include "contact_batch.h"
#include "cut_rewrite_repair.h"
#include "outside_file.h"
#include "safe_replace.h"
#include "record.h"
#include "translate.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <system_error>
#include <thread>
#include <unordered_set>

using namespace std::literals;

namespace {

// Nothing but line ends, blanks and a byte-order mark: an empty vCard file (an empty book's
// export), not a file of another kind.
bool IsBlank(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// What the summary tells of a card beyond its contact: text whose character set was guessed
// or unknown, and photos.
void NoteWhatIsLost(const vcard::Card& card, VCardImport& import) {
    bool guessed = false, unknown = false;
    for (const vcard::Property& p : card.properties) {
        if (p.name == "PHOTO"sv && !p.value.empty()) import.photos++;
        switch (p.HowDecoded()) {
        case vcard::Property::Decoding::Windows1252:
            guessed = true;
            break;
        case vcard::Property::Decoding::UnknownCharset:
            if (!unknown && import.firstUnknownCharset.empty())
                import.firstUnknownCharset = Utf8OrWindows1252(p.Find("CHARSET")->values.front());
            unknown = true;
            break;
        default:
            break;
        }
    }
    import.windows1252 += guessed;
    import.unknownCharset += unknown;
}

} // namespace

namespace {

// The contacts an import adds: their texts one after the other with their terminators, so that
// a hundred thousand contacts cost one buffer rather than three allocations each.
struct NewContacts {
    struct Added {
        uint32_t name, tel, note; // offsets in texts (a vCard file is below 4 GiB)
        char location;
    };
    std::string texts;
    std::vector<Added> added;
};

// The contacts of one run of a file's cards, read on a thread of its own.
struct Run {
    std::string_view bytes;
    vcard::ReadResult read;
    VCardImport import; // what read says is filled in when the runs are added up
    NewContacts contacts;
};

// Reads the contacts of run.bytes that held (the name and number keys of the book) lacks.
void ReadRun(const std::unordered_set<std::string>& held, Run& run) {
    VCardImport& import = run.import;
    NewContacts& out = run.contacts;
    out.texts.reserve(run.bytes.size() / 2);
    auto keep = [&](const std::string& text, bool note) {
        uint32_t at = uint32_t(out.texts.size());
        if (note)
            AppendSafeNote(out.texts, text); // as the store keeps it, whichever way it goes in
        else
            out.texts.append(text);
        out.texts += '\0';
        return at;
    };
    run.read = vcard::Read(run.bytes, [&](const vcard::Card& card) {
        NoteWhatIsLost(card, import);
        std::optional<VCardContact> c = ContactOfCard(card);
        if (!c) {
            import.empty++;
            return;
        }
        MakeStoredLine(c->name);
        MakeStoredLine(c->tel);
        std::replace(c->note.begin(), c->note.end(), '\0', ' ');
        if (!held.empty() && held.count(ContactKey(c->name, c->tel))) {
            import.duplicates++;
            return;
        }
        out.added.push_back(
            {keep(c->name, false), keep(c->tel, false), keep(c->note, true), c->location});
    });
}

// Reads the runs, all but the first on threads of their own (on this one when no thread
// starts); false when a run but the last ended inside a card, where the runs do not read as
// the whole.
bool ReadRuns(const std::unordered_set<std::string>& held, std::vector<Run>& runs) {
    std::vector<std::thread> threads;
    for (size_t i = 1; i < runs.size(); i++) {
        try {
            threads.emplace_back(ReadRun, std::cref(held), std::ref(runs[i]));
        } catch (const std::system_error&) {
            ReadRun(held, runs[i]);
        }
    }
    ReadRun(held, runs[0]);
    for (std::thread& t : threads)
        t.join();
    for (size_t i = 0; i + 1 < runs.size(); i++)
        if (runs[i].read.unfinished > 0) return false;
    return true;
}

// How many threads a large import or export works on at most: the processors of the machine,
// up to eight (beyond them a 100,000-card file gains little, and each costs memory).
size_t Workers() {
    static const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    return workers;
}

// How many runs a file of this size is read in: one for each 2 MiB, up to Workers().
size_t RunsFor(std::string_view bytes) {
    return std::clamp<size_t>(bytes.size() >> 21, 1, Workers());
}

// Reads the contacts of bytes that book does not hold yet, in up to parts runs read at once.
VCardImport ReadContacts(const Data& book, std::string_view bytes, NewContacts& out,
                         size_t parts) {
    std::unordered_set<std::string> held;
    held.reserve(size_t(book.count) * 2);
    for (int32_t i = 0; i < book.count; i++)
        held.insert(ContactKey(book.people[i]->name, book.people[i]->tel));
    std::vector<size_t> cuts = vcard::CardCuts(bytes, parts);
    std::vector<Run> runs(cuts.size() + 1);
    for (size_t i = 0; i < runs.size(); i++) {
        size_t from = i == 0 ? 0 : cuts[i - 1], to = i < cuts.size() ? cuts[i] : bytes.size();
        runs[i].bytes = bytes.substr(from, to - from);
    }
    if (!ReadRuns(held, runs)) {
        runs.assign(1, Run{bytes});
        ReadRun(held, runs[0]);
    }
    // The runs added up in order, as one reading of the whole.
    VCardImport import;
    vcard::ReadResult read;
    size_t texts = 0, added = 0;
    for (Run& run : runs) {
        AddUp(import, run.import);
        vcard::AddUp(read, run.read);
        texts += run.contacts.texts.size();
        added += run.contacts.added.size();
    }
    out = std::move(runs[0].contacts);
    if (runs.size() > 1) {
        out.texts.reserve(texts);
        out.added.reserve(added);
        for (size_t i = 1; i < runs.size(); i++) {
            NewContacts& c = runs[i].contacts;
            uint32_t base = uint32_t(out.texts.size());
            out.texts += c.texts;
            std::string().swap(c.texts);
            for (NewContacts::Added a : c.added)
                out.added.push_back({a.name + base, a.tel + base, a.note + base, a.location});
        }
    }
    import.isVCard = read.isVCard || IsBlank(bytes);
    import.cards = read.cards;
    import.skippedLines = read.skippedLines;
    import.firstSkipped = read.firstSkipped;
    return import;
}

void AddContacts(Data& book, NewContacts& contacts, VCardImport& import) {
    import.added = int(contacts.added.size());
    if (book.count == 0) {
        // Into an empty book the contacts go as one block, as a load's do.
        std::vector<FileRecord> records;
        records.reserve(contacts.added.size());
        for (const NewContacts::Added& a : contacts.added) {
            bool noNote = contacts.texts[a.note] == '\0';
            records.push_back({a.name, a.tel, noNote ? FileRecord::kNoNote : a.note, a.location});
        }
        std::vector<NewContacts::Added>().swap(contacts.added);
        book.AdoptRecords(contacts.texts, records); // false only when there are none
        import.ids.reserve(size_t(book.count));
        for (int32_t i = 0; i < book.count; i++) // the empty book's every contact is new
            import.ids.push_back(book.people[i]->id);
        return;
    }
    std::vector<Person> people(contacts.added.size());
    const char* texts = contacts.texts.data();
    for (size_t i = 0; i < people.size(); i++) {
        const NewContacts::Added& a = contacts.added[i];
        people[i].name = const_cast<char*>(texts + a.name);
        people[i].tel = const_cast<char*>(texts + a.tel);
        people[i].note = const_cast<char*>(texts + a.note);
        people[i].location = a.location;
    }
    import.ids.reserve(people.size());
    for (const Person* added : book.CreateAll(people))
        import.ids.push_back(added->id);
}

} // namespace

VCardImport ImportVCards(Data& book, std::string_view bytes, size_t parts) {
    NewContacts contacts;
    VCardImport import = ReadContacts(book, bytes, contacts, parts ? parts : RunsFor(bytes));
    AddContacts(book, contacts, import);
    return import;
}

// A file that a killed export left cut short is mended first, as a phone book is on load. The
// file's bytes go before the store takes the contacts, which keeps the peak of a large import
// near the file's size rather than twice it.
bool ImportVCardFile(Data& book, const char* path, VCardImport& import, std::string& why) {
    RepairCutRewrite(path);
    std::string bytes;
    if (!ReadOutsideFile(path, kVCardFileLimit, bytes, &why)) return false;
    NewContacts contacts;
    import = ReadContacts(book, bytes, contacts, RunsFor(bytes));
    std::string().swap(bytes);
    AddContacts(book, contacts, import);
    return true;
}

void AddUp(VCardImport& a, const VCardImport& b) {
    a.isVCard = a.isVCard || b.isVCard;
    a.cards += b.cards;
    a.added += b.added;
    a.duplicates += b.duplicates;
    a.empty += b.empty;
    if (a.firstSkipped.empty()) a.firstSkipped = b.firstSkipped;
    a.skippedLines += b.skippedLines;
    a.windows1252 += b.windows1252;
    if (a.firstUnknownCharset.empty()) a.firstUnknownCharset = b.firstUnknownCharset;
    a.unknownCharset += b.unknownCharset;
    a.photos += b.photos;
    a.ids.insert(a.ids.end(), b.ids.begin(), b.ids.end());
}

std::string ImportSummary(const VCardImport& r) {
    std::string text = TranslateCount(r.added, "%count% contact added", "%count% contacts added");
    if (r.duplicates)
        text += TranslateCount(r.duplicates, ", %count% skipped as already in the phone book",
                               ", %count% skipped as already in the phone book");
    if (r.empty)
        text += TranslateCount(r.empty, ", %count% card without a name or number skipped",
                               ", %count% cards without a name or number skipped");
    if (r.skippedLines)
        text += TranslateCount(
            r.skippedLines, ", %count% line skipped (%line%; the rest of the card was kept)",
            ", %count% lines skipped (first: %line%; the rest of the card was kept)",
            {{"line", r.firstSkipped}});
    text += ".";
    if (r.windows1252)
        text += TranslateCount(r.windows1252,
                               " %count% card had no character set; read as Windows-1252.",
                               " %count% cards had no character set; read as Windows-1252.");
    if (r.unknownCharset)
        text += TranslateCount(r.unknownCharset,
                               " %count% card named a character set Vindara does not know "
                               "(%charset%); read as UTF-8 or Windows-1252.",
                               " %count% cards named a character set Vindara does not know "
                               "(%charset%); read as UTF-8 or Windows-1252.",
                               {{"charset", r.firstUnknownCharset}});
    if (r.photos)
        text += TranslateCount(r.photos, " %count% photo was not kept.",
                               " %count% photos were not kept.");
    return text;
}

namespace {

// How many contacts with the same name and number come before each contact of book: hashes
// sorted with their indexes, so that equal contacts stand together, compared in full only there.
std::vector<uint32_t> Occurrences(const Data& book) {
    std::vector<std::pair<uint64_t, int32_t>> hashes(size_t(book.count));
    for (int32_t i = 0; i < book.count; i++) {
        uint64_t h = 0xcbf29ce484222325ULL;
        for (const char* t : {book.people[i]->name, book.people[i]->tel}) {
            for (; *t; t++)
                h = (h ^ uint8_t(*t)) * 0x100000001b3ULL;
            h = (h ^ 0xFF) * 0x100000001b3ULL;
        }
        hashes[size_t(i)] = {h, i};
    }
    std::sort(hashes.begin(), hashes.end());
    std::vector<uint32_t> occurrence(size_t(book.count), 0);
    for (size_t start = 0; start < hashes.size();) {
        size_t end = start + 1;
        while (end < hashes.size() && hashes[end].first == hashes[start].first)
            end++;
        // Within one hash (almost always one contact), count the earlier equal ones.
        for (size_t k = start + 1; k < end; k++) {
            const Person& p = *book.people[hashes[k].second];
            for (size_t j = k; j-- > start;) {
                const Person& q = *book.people[hashes[j].second];
                if (!strcmp(p.name, q.name) && !strcmp(p.tel, q.tel)) {
                    occurrence[size_t(hashes[k].second)] = occurrence[size_t(hashes[j].second)] + 1;
                    break;
                }
            }
        }
        start = end;
    }
    return occurrence;
}

// Hands the chosen contacts of book as vCard text to each, in order, a block of cards at a
// time. A large book's blocks are made on threads of their own, a few blocks ahead of the one
// handed over, so that no more than those few are held as text.
template <typename Each>
void EachCard(const Data& book, const std::vector<int32_t>& indexes, vcard::Version v, Each each) {
    // Occurrences are counted over the whole book, so that a contact's UID does not depend on
    // which rows were chosen.
    std::vector<uint32_t> occurrence = Occurrences(book);
    size_t chosen = indexes.empty() ? size_t(book.count) : indexes.size();
    // cards: a buffer a block before was made in, which keeps its room.
    auto make = [&](size_t from, size_t to, std::string cards) {
        cards.clear();
        for (size_t k = from; k < to; k++) {
            int32_t i = indexes.empty() ? int32_t(k) : indexes[k];
            if (i < 0 || i >= book.count) continue;
            const Person& p = *book.people[i];
            VCardContact c{p.name, p.tel, p.location == 'h' ? 'h' : 'w', p.note};
            AppendCardOfContact(cards, c, StableUid(p.name, p.tel, occurrence[size_t(i)]), v);
        }
        return cards;
    };
    constexpr size_t kBlock = 2048;
    size_t ahead = std::min<size_t>(Workers() + 2, chosen / kBlock);
    if (ahead < 2) {
        for (size_t from = 0; from < chosen; from += kBlock)
            each(make(from, std::min(chosen, from + kBlock), {}));
        return;
    }
    std::deque<std::future<std::string>> blocks;
    std::vector<std::string> spare; // buffers of blocks written
    size_t next = 0;
    auto start = [&] {
        size_t from = next, to = std::min(chosen, next + kBlock);
        next = to;
        std::string buffer;
        if (!spare.empty()) {
            buffer = std::move(spare.back());
            spare.pop_back();
        }
        try {
            blocks.push_back(std::async(std::launch::async, make, from, to, std::move(buffer)));
        } catch (const std::system_error&) { // no thread to be had: made when it is its turn
            blocks.push_back(std::async(std::launch::deferred, make, from, to, std::string()));
        }
    };
    while (next < chosen && blocks.size() < ahead)
        start();
    while (!blocks.empty()) {
        std::string cards = blocks.front().get();
        blocks.pop_front();
        each(cards);
        spare.push_back(std::move(cards));
        if (next < chosen) start();
    }
}

} // namespace

std::string BookAsVCards(const Data& book, const std::vector<int32_t>& indexes, vcard::Version v) {
    std::string out;
    EachCard(book, indexes, v, [&](const std::string& cards) { out += cards; });
    return out;
}

// The cards go to the file as they are made: a large book is never held as text in memory.
bool ExportVCards(const Data& book, const std::vector<int32_t>& indexes, const char* path,
                  vcard::Version v) {
    return ReplacePrivateFile(path, [&](FileSink& out) {
               EachCard(book, indexes, v,
                        [&](const std::string& cards) { out.Append(cards.data(), cards.size()); });
           }) == ReplaceResult::Written;
}

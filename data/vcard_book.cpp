#include "vcard_book.h"

#include "charset.h"
#include "contact_batch.h"
#include "cut_rewrite_repair.h"
#include "outside_file.h"
#include "safe_replace.h"
#include "record.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

using namespace std::literals;

namespace {

std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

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

// Reads the contacts of bytes that book does not hold yet.
VCardImport ReadContacts(const Data& book, std::string_view bytes, NewContacts& out) {
    VCardImport import;
    std::unordered_set<std::string> held;
    held.reserve(size_t(book.count) * 2);
    for (int32_t i = 0; i < book.count; i++)
        held.insert(ContactKey(book.people[i]->name, book.people[i]->tel));
    out.texts.reserve(bytes.size() / 2);
    auto keep = [&](const std::string& text, bool note) {
        uint32_t at = uint32_t(out.texts.size());
        if (note)
            AppendSafeNote(out.texts, text); // as the store keeps it, whichever way it goes in
        else
            out.texts.append(text);
        out.texts += '\0';
        return at;
    };
    vcard::ReadResult read = vcard::Read(bytes, [&](const vcard::Card& card) {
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
    book.CreateAll(people);
}

} // namespace

VCardImport ImportVCards(Data& book, std::string_view bytes) {
    NewContacts contacts;
    VCardImport import = ReadContacts(book, bytes, contacts);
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
    import = ReadContacts(book, bytes, contacts);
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
}

std::string ImportSummary(const VCardImport& r) {
    std::string text = Plural(r.added, "contact", "contacts") + " added";
    if (r.duplicates)
        text += ", " + std::to_string(r.duplicates) + " skipped as already in the phone book";
    if (r.empty)
        text += ", " + Plural(r.empty, "card", "cards") + " without a name or number skipped";
    if (r.skippedLines)
        text += ", " + Plural(r.skippedLines, "line", "lines") +
                (r.skippedLines == 1 ? " skipped (" : " skipped (first: ") + r.firstSkipped +
                "; the rest of the card was kept)";
    text += ".";
    if (r.windows1252)
        text += " " + Plural(r.windows1252, "card", "cards") +
                " had no character set; read as Windows-1252.";
    if (r.unknownCharset)
        text += " " + Plural(r.unknownCharset, "card", "cards") +
                " named a character set Vindara does not know (" + r.firstUnknownCharset +
                "); read as UTF-8 or Windows-1252.";
    if (r.photos)
        text += " " + Plural(r.photos, "photo was", "photos were") + " not kept.";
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

// Hands each chosen contact of book as vCard text to each, one card at a time.
template <typename Each>
void EachCard(const Data& book, const std::vector<int32_t>& indexes, vcard::Version v, Each each) {
    // Occurrences are counted over the whole book, so that a contact's UID does not depend on
    // which rows were chosen.
    std::vector<uint32_t> occurrence = Occurrences(book);
    std::string card;
    auto add = [&](int32_t i) {
        const Person& p = *book.people[i];
        VCardContact c{p.name, p.tel, p.location == 'h' ? 'h' : 'w', p.note};
        card.clear();
        AppendCardOfContact(card, c, StableUid(p.name, p.tel, occurrence[size_t(i)]), v);
        each(card);
    };
    if (indexes.empty()) {
        for (int32_t i = 0; i < book.count; i++)
            add(i);
    } else {
        for (int32_t i : indexes)
            if (i >= 0 && i < book.count) add(i);
    }
}

} // namespace

std::string BookAsVCards(const Data& book, const std::vector<int32_t>& indexes, vcard::Version v) {
    std::string out;
    EachCard(book, indexes, v, [&](const std::string& card) { out += card; });
    return out;
}

// The cards go to the file as they are made: a large book is never held as text in memory.
bool ExportVCards(const Data& book, const std::vector<int32_t>& indexes, const char* path,
                  vcard::Version v) {
    return ReplacePrivateFile(path, [&](FileSink& out) {
               EachCard(book, indexes, v,
                        [&](const std::string& card) { out.Append(card.data(), card.size()); });
           }) == ReplaceResult::Written;
}

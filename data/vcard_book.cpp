#include "vcard_book.h"

#include "file_io.h"
#include "record.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// A name or number as the store will keep it, so that duplicates are found as they will stand.
std::string StoredLine(std::string text) {
    return std::string(SafeLineInPlace(text.data(), text.size()));
}

std::string Key(std::string_view name, std::string_view tel) {
    std::string key;
    key.reserve(name.size() + tel.size() + 1);
    key.append(name);
    key += '\0';
    key.append(tel);
    return key;
}

std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

VCardImport ImportVCards(Data& book, std::string_view bytes) {
    VCardImport import;
    std::unordered_set<std::string> held;
    held.reserve(size_t(book.count) * 2);
    for (int32_t i = 0; i < book.count; i++)
        held.insert(Key(book.people[i]->name, book.people[i]->tel));

    std::vector<VCardContact> contacts;
    vcard::ReadResult read = vcard::Read(bytes, [&](const vcard::Card& card) {
        std::optional<VCardContact> c = ContactOfCard(card);
        if (!c) {
            import.empty++;
            return;
        }
        c->name = StoredLine(std::move(c->name));
        c->tel = StoredLine(std::move(c->tel));
        if (held.count(Key(c->name, c->tel))) {
            import.duplicates++;
            return;
        }
        contacts.push_back(std::move(*c));
    });
    import.isVCard = read.isVCard;
    import.unreadable = read.unreadable;
    import.firstError = read.firstError;

    std::vector<Person> people(contacts.size());
    for (size_t i = 0; i < contacts.size(); i++) {
        people[i].name = contacts[i].name.data();
        people[i].tel = contacts[i].tel.data();
        people[i].note = contacts[i].note.data();
        people[i].location = contacts[i].location;
    }
    book.CreateAll(people);
    import.added = int(people.size());
    return import;
}

bool ImportVCardFile(Data& book, const char* path, VCardImport& import, std::string& why) {
    std::string bytes;
    if (!ReadOutsideFile(path, kVCardFileLimit, bytes, &why)) return false;
    import = ImportVCards(book, bytes);
    return true;
}

void AddUp(VCardImport& a, const VCardImport& b) {
    a.isVCard = a.isVCard || b.isVCard;
    a.added += b.added;
    a.duplicates += b.duplicates;
    a.empty += b.empty;
    if (a.firstError.empty()) a.firstError = b.firstError;
    a.unreadable += b.unreadable;
}

std::string ImportSummary(const VCardImport& r) {
    std::string text = Plural(r.added, "contact", "contacts") + " added";
    if (r.duplicates)
        text += ", " + std::to_string(r.duplicates) + " skipped as already in the phone book";
    if (r.empty)
        text += ", " + Plural(r.empty, "card", "cards") + " without a name or number skipped";
    if (r.unreadable)
        text += ", " + Plural(r.unreadable, "card", "cards") +
                (r.unreadable == 1 ? " could not be read (" : " could not be read (first: ") +
                r.firstError + ")";
    return text + ".";
}

std::string BookAsVCards(const Data& book, const std::vector<int32_t>& indexes, vcard::Version v) {
    // Occurrences are counted over the whole book, so that a contact's UID does not depend on
    // which rows were chosen.
    std::unordered_map<std::string, uint32_t> seen;
    std::vector<uint32_t> occurrence(book.count);
    for (int32_t i = 0; i < book.count; i++)
        occurrence[i] = seen[Key(book.people[i]->name, book.people[i]->tel)]++;
    std::string out;
    auto add = [&](int32_t i) {
        const Person& p = *book.people[i];
        VCardContact c{p.name, p.tel, p.location == 'h' ? 'h' : 'w', p.note};
        out += CardOfContact(c, StableUid(p.name, p.tel, occurrence[i]), v);
    };
    if (indexes.empty()) {
        for (int32_t i = 0; i < book.count; i++)
            add(i);
    } else {
        for (int32_t i : indexes)
            if (i >= 0 && i < book.count) add(i);
    }
    return out;
}

bool ExportVCards(const Data& book, const std::vector<int32_t>& indexes, const char* path,
                  vcard::Version v) {
    std::string text = BookAsVCards(book, indexes, v);
    return ReplaceFile(path, [&](FileSink& out) { out.Append(text.data(), text.size()); }) ==
           ReplaceResult::Written;
}

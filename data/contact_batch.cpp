/*
 * Collects an import in memory before the store is touched. The constructor keys the contacts
 * already there, Add checks each normalised candidate against those keys, and AddTo hands the
 * survivors over in one call. Kept texts share one growing buffer.
 */
#include "contact_batch.h"

#include "record.h"

#include <algorithm>

void MakeStoredLine(std::string& text) {
    std::replace(text.begin(), text.end(), '\0', ' '); // a NUL would end the stored text
    if (text.empty())
        text = " ";
    else
        SafeLineInPlace(text.data(), text.size());
}

std::string ContactKey(std::string_view name, std::string_view tel) {
    std::string key;
    key.reserve(name.size() + tel.size() + 1);
    key.append(name);
    // The NUL keeps "ab" + "c" apart from "a" + "bc".
    key += '\0';
    key.append(tel);
    return key;
}

ContactBatch::ContactBatch(const Data& book, size_t textBytes) {
    texts_.reserve(textBytes);
    held_.reserve(size_t(book.count) * 2);
    for (int32_t i = 0; i < book.count; i++)
        held_.insert(ContactKey(book.people[i]->name, book.people[i]->tel));
}

uint32_t ContactBatch::Keep(std::string_view text) {
    // An offset stays good when a later append moves the buffer; a pointer would not.
    uint32_t at = uint32_t(texts_.size());
    texts_.append(text);
    texts_ += '\0';
    return at;
}

bool ContactBatch::Add(std::string name, std::string tel, char location, std::string_view note) {
    MakeStoredLine(name);
    MakeStoredLine(tel);
    if (!held_.empty() && held_.count(ContactKey(name, tel))) return false;
    // Notes keep their line breaks; only NULs are replaced.
    std::string safeNote(note);
    std::replace(safeNote.begin(), safeNote.end(), '\0', ' ');
    kept_.push_back({Keep(name), Keep(tel), Keep(safeNote), location});
    return true;
}

std::vector<Person*> ContactBatch::AddTo(Data& book) {
    std::vector<Person> people(kept_.size());
    for (size_t i = 0; i < kept_.size(); i++) {
        // Pointers are taken only now, since no Keep can move texts_ before CreateAll reads them.
        people[i].name = texts_.data() + kept_[i].name;
        people[i].tel = texts_.data() + kept_[i].tel;
        people[i].note = texts_.data() + kept_[i].note;
        people[i].location = kept_[i].location;
    }
    return book.CreateAll(people);
}

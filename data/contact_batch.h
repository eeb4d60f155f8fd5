// Contacts gathered for one import, added to a store at once: a contact whose name and number
// the store held before the import is skipped, so that importing a file twice adds nothing;
// equal contacts within the import are all added, so that a book with repeated contacts comes
// back whole from its own export.
//
//   ContactBatch batch(book);
//   if (!batch.Add(name, tel, 'h', note)) skipped++;
//   std::vector<Person*> added = batch.AddTo(book);
#pragma once

#include "data.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// A name or number as the store will keep it, made in place, so that duplicates are found as
// they will stand: a NUL (which would end the stored text), CR or LF becomes a space, and an
// empty text a single space.
void MakeStoredLine(std::string& text);

// The key under which an import finds a contact the book holds: name, NUL, number.
std::string ContactKey(std::string_view name, std::string_view tel);

class ContactBatch {
public:
    // textBytes: about how many bytes the texts to add take, when it is known.
    explicit ContactBatch(const Data& book, size_t textBytes = 0);

    // Keeps the contact for AddTo, its name and number as the store will keep them (a line
    // break becomes a space, an empty text a single space); false when the store held it.
    bool Add(std::string name, std::string tel, char location, std::string_view note);

    // Adds every contact kept, in one insertion; returns the records added.
    std::vector<Person*> AddTo(Data& book);

private:
    struct Texts {
        uint32_t name, tel, note; // offsets in texts_ (an import is far below 4 GiB)
        char location;
    };
    uint32_t Keep(std::string_view text);

    std::unordered_set<std::string> held_; // name NUL number of the store's contacts
    std::string texts_;                    // the kept texts, each ended by a NUL
    std::vector<Texts> kept_;
};

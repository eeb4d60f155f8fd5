// vCard files and the phone book: adding the contacts of vCard bytes to a store, and writing
// contacts of a store as vCards (a file replaced safely, as a save replaces a phone book).
#pragma once

#include "data.h"
#include "vcard_contact.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct VCardImport {
    bool isVCard = false; // false: the bytes hold no vCard at all, and nothing was added
    int added = 0;
    int duplicates = 0; // name and number already in the phone book before this import
    int empty = 0;      // cards without a name, number, organisation or e-mail address
    int unreadable = 0;
    std::string firstError; // "line N: what" of the first unreadable card
};

// Adds one contact per readable card of bytes to book, in one pass. A contact whose name and
// number the book held before the import is skipped, so that importing a file twice adds
// nothing; equal contacts within the bytes are all added, so that a book with repeated
// contacts comes back whole from its own export.
VCardImport ImportVCards(Data& book, std::string_view bytes);

// A vCard file may carry photos: 256 MiB is thousands of contacts with pictures.
constexpr size_t kVCardFileLimit = 256u << 20;

// ImportVCards on the file at path, read as every outside file is (see ReadOutsideFile).
// False when it could not be read; why then says why, and book is as it was.
bool ImportVCardFile(Data& book, const char* path, VCardImport& import, std::string& why);

// Adds b's counts to a.
void AddUp(VCardImport& a, const VCardImport& b);

// One sentence on what an import did: "3 contacts added, 1 skipped as already in the phone
// book, 1 card could not be read (line 7: a line without a colon)."
std::string ImportSummary(const VCardImport& import);

// The contacts of book at indexes (every contact when indexes is empty), in that order, as
// vCards. UIDs depend only on the name, the number and how many equal contacts come before,
// so exporting the same book again gives the same UIDs.
std::string BookAsVCards(const Data& book, const std::vector<int32_t>& indexes, vcard::Version v);

// Writes BookAsVCards to path; false when the file could not be written (it is then as it was).
bool ExportVCards(const Data& book, const std::vector<int32_t>& indexes, const char* path,
                  vcard::Version v);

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
    int cards = 0;        // cards read; none in an empty file, which is a vCard file too
    int added = 0;
    int duplicates = 0; // name and number already in the phone book before this import
    int empty = 0;      // cards without a name, number, organisation or e-mail address
    int skippedLines = 0;     // lines that were no property; the rest of their cards was kept
    std::string firstSkipped; // "line N: what" of the first of them
    int windows1252 = 0;      // cards with 8-bit text and no character set: read as Windows-1252
    int unknownCharset = 0;   // cards naming a character set no converter knows
    std::string firstUnknownCharset;
    int photos = 0; // photos, which the phone book does not keep
    std::vector<uint32_t> ids; // the serial numbers of the contacts added
};

// Adds one contact per readable card of bytes to book, in one pass. A contact whose name and
// number the book held before the import is skipped, so that importing a file twice adds
// nothing; equal contacts within the bytes are all added, so that a book with repeated
// contacts comes back whole from its own export. A large file is read in up to parts runs of
// its cards at once, on threads of their own (0: as its size and the machine's processors
// make worth it); the outcome is the same for any number.
VCardImport ImportVCards(Data& book, std::string_view bytes, size_t parts = 0);

// A vCard file may carry photos: 256 MiB is thousands of contacts with pictures.
constexpr size_t kVCardFileLimit = 256u << 20;

// ImportVCards on the file at path, read as every outside file is (see ReadOutsideFile).
// False when it could not be read; why then says why, and book is as it was.
bool ImportVCardFile(Data& book, const char* path, VCardImport& import, std::string& why);

// Adds b's counts to a.
void AddUp(VCardImport& a, const VCardImport& b);

// What an import did: "3 contacts added, 1 skipped as already in the phone book, 1 line
// skipped (line 7: no colon; the rest of the card was kept). 2 photos were not kept."
std::string ImportSummary(const VCardImport& import);

// The contacts of book at indexes (every contact when indexes is empty), in that order, as
// vCards. UIDs depend only on the name, the number and how many equal contacts come before,
// so exporting the same book again gives the same UIDs.
std::string BookAsVCards(const Data& book, const std::vector<int32_t>& indexes, vcard::Version v);

// Writes BookAsVCards to path, readable by its owner only; false when the file could not be
// written (it is then as it was).
bool ExportVCards(const Data& book, const std::vector<int32_t>& indexes, const char* path,
                  vcard::Version v);

// Three-way merge of phone books, for a file that another program changed while this one held
// it: base is the book as this program last loaded or saved it, kept only as one fingerprint
// per contact (a 64-bit hash of its four texts); ours is the store; theirs the file as it is
// now. A phone book file names no contact, so a contact is what it holds: an edit is the old
// contact gone and a new one there. Per fingerprint, with each side's change against base:
// what one side added or deleted while the other left it is added or deleted; the same change
// on both sides happens once; a contact changed on both sides is deleted there and both new
// versions stay, as a sync keeps a conflict copy. Pure: the store's own operations only.
#pragma once

#include <cstdint>
#include <vector>

struct Data;
struct Person;

uint64_t FingerprintOf(const Person& p);
// The fingerprints of the store's contacts, in store order.
std::vector<uint64_t> FingerprintsOf(const Data& store);

struct MergeCounts {
    int64_t theirsAdded = 0;   // contacts of theirs put into ours
    int64_t theirsDeleted = 0; // contacts of ours taken out because theirs deleted them
    int64_t oursAdded = 0;     // ours' own changes against base, kept
    int64_t oursDeleted = 0;
    int64_t bothChanged = 0; // base contacts both sides took out (changed or deleted)

    bool AnyOfTheirs() const { return theirsAdded + theirsDeleted > 0; }
};

// The changes of one side against base, as the fingerprints it added and deleted (each as
// often as it did), in no particular order. Both sequences are usually in the same (name)
// order with few differences, which are then found in one walk; any order gives the right
// result, only more slowly.
struct SideChanges {
    std::vector<uint64_t> added, deleted;
    std::vector<int32_t> addedAt; // where each added fingerprint stands in the side's sequence
};
SideChanges ChangesAgainst(const std::vector<uint64_t>& base, const std::vector<uint64_t>& side);

// Makes ours the merge of base, ours and theirs (the fingerprints of theirs given, as
// FingerprintsOf). Contacts of ours that stay keep their records and serial numbers, so that
// the undo history still finds them; those of theirs come in as new records.
MergeCounts MergeInto(Data& ours, const std::vector<uint64_t>& base, const Data& theirs,
                      const std::vector<uint64_t>& theirsPrints);

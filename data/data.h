// The phone book in memory: contacts kept sorted by name, and the file they were last loaded
// from or saved to. Not thread-safe: only the GUI thread uses the store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "file_state.h"

// One contact. The store's records own their texts: a record added by Create or Modif is one
// block with its texts; the records of a load lie in one array and point into one block of
// texts, which they share (see LoadedBook). A record a caller fills in for Create or Modif stays
// the caller's.
struct Person {
    char* name;
    char* tel;
    char location;   // 'h' home, 'w' work
    uint32_t id = 0; // the store's serial number of the contact; callers leave it alone (it sits
                     // in the padding after location, so a record stays 32 bytes)
    char* note;      // empty text when there is none, never null
};

struct RecordTexts;
struct LoadedBook;
struct FileRecord;

struct Data {
    Person** people; // slots 0 .. count - 1 hold the records in name order
    int32_t count;
    int32_t capacity; // grows by 10, never shrinks
    std::string path; // file last loaded or saved; empty when the phone book has none
    // That file as this store last loaded or saved it, and the fingerprints of the contacts
    // as they were then, in store order (book_merge.h): what a save merges another program's
    // changes against. Unknown (and empty) for a book without a file.
    FileState file;
    std::vector<uint64_t> base;

    Data();
    ~Data();
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    int32_t Create(Person& p);
    // Inserts copies of every contact of ps, leaving the order that Create would leave called
    // for each in turn; returns the new records, in the order of ps.
    std::vector<Person*> CreateAll(const std::vector<Person>& ps);
    void Delete(int32_t index);
    // Deletes the contacts with these serial numbers in one pass, leaving what Delete would
    // leave called for each in turn from the last number to the first (numbers not in the store
    // are passed over). gone sees each such contact before it goes, in the order of ids; the
    // result is where the first of them stood when its turn came, -1 when none was there.
    int32_t DeleteIds(const std::vector<uint32_t>& ids,
                      const std::function<void(const Person&)>& gone);
    int32_t Modif(Person* p, int32_t index);
    int32_t Alphabetic(int32_t t);
    // Where the contact with that serial number stands now; -1 when it is no longer in the
    // store. Every record gets a number never used before; a changed contact keeps its own.
    int32_t IndexOfId(uint32_t id) const;
    // The phone book file (see PhoneBookFile): Save() writes to path, and fails without one;
    // why (when given) then says why in words for a person. Neither merges: see
    // PhoneBookFile::SaveMerging.
    bool Save(std::string* why = nullptr);
    bool Save(const char* path, std::string* why = nullptr);
    // False when the file cannot be read (why, when given, then says why in words for a
    // person, and the store is untouched) or is not a phone book (why is then empty, and the
    // store is empty and has no file). notice: see PhoneBookFile::Load.
    bool Load(const char* path, std::string* why = nullptr, std::string* notice = nullptr);
    // Whether the store holds a contact with this name and number, compared as the store
    // would keep them (see record.h), so that a contact it changed on the way in still counts.
    bool HoldsContact(const char* name, const char* tel) const;
    void New();
    // The store keeps its contacts but no longer belongs to a file (path, file and base go).
    void ForgetFile();
    // Contacts made outside an empty store (a large import): texts holds their texts, each
    // ended by a NUL, and records says where; both are taken. The records are sorted as a load
    // sorts them and lie in one block, as a load's do. False, with nothing taken, when the
    // store is not empty.
    bool AdoptRecords(std::string& texts, std::vector<FileRecord>& records);
    void Free();
    void ReNew();

    // While the returned holder lives, a record that leaves the store (Delete, Modif, Free, a
    // load) stays readable where it is, so that what was built from the records before a
    // change (the list's rows) can still draw them until it is rebuilt. Such records are
    // released with the last holder.
    std::shared_ptr<const void> HoldRecords();

private:
    friend class PhoneBookFile;
    struct Retired;

    int32_t allocated = 0;              // real length of people and same (>= capacity)
    uint8_t* same = nullptr;            // same[i]: record i's name equals record i - 1's
    std::shared_ptr<LoadedBook> loaded; // the last load's records, while any is in the store
    int64_t loadedLive = 0;             // how many of them
    std::weak_ptr<Retired> retired;     // the holders' records, while anyone holds them

    void Reserve(int32_t n);
    void GrowCapacityFor(int64_t n);
    void MarkSame(int32_t i);
    void Release(Person* record);
    void Release(Person* record, Retired* holder); // holder: the current one, or null
    Person* NewRecord(const RecordTexts& texts);
    void InsertAt(int32_t i, Person* record);
    int32_t Resort(int32_t t);
    int32_t MoveDown(int32_t t);
    int32_t MoveUp(int32_t t);
    bool OnlyOutOfPlace(int32_t t) const;
    int32_t ExchangeSort(int32_t t);
    void Adopt(std::shared_ptr<LoadedBook> book, const std::vector<uint8_t>& equal);
};

extern Data* database; // the one phone book of the program (whether it is saved: BookChange.h)

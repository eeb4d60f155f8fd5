// The store's operations. Records are kept in name order (strcmp); among equal names the order
// is the one a plain linear insertion and a full exchange sort after each change would leave.
// The same order is reached here with binary searches, memmove and a per-slot flag telling
// whether a record's name equals its predecessor's, so that no operation compares more than a
// few dozen names.
#include "data.h"

#include "name_sort.h"
#include "phonebook_file.h"
#include "record.h"
#include "translate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

Data* database = new Data;

namespace {

// Below this many, CreateAll inserts one by one rather than merging with the whole store.
constexpr size_t kOneByOne = 32;

uint32_t lastId = 0; // serial numbers of the records, shared by every store of the process

bool NameBefore(const char* name, const Person* p) {
    return strcmp(name, p->name) < 0;
}
bool NameAfter(const Person* p, const char* name) {
    return strcmp(p->name, name) < 0;
}

void* CheckedRealloc(void* old, size_t size) {
    void* p = realloc(old, size);
    if (!p) throw std::bad_alloc();
    return p;
}

RecordTexts TextsOf(const Person& p) {
    return {p.name, p.tel, p.note, p.location};
}

} // namespace

Data::Data() : people(nullptr), count(0), capacity(10) {
    Reserve(capacity);
}

Data::~Data() {
    Free();
    free(people);
    free(same);
}

// The array's visible capacity grows by 10 slots; the memory behind it grows by half each time
// so that a million insertions do not copy the array a hundred thousand times.
void Data::Reserve(int32_t n) {
    if (n <= allocated) return;
    int32_t grown = allocated + allocated / 2;
    int32_t newSlots = std::max(n, grown);
    people = static_cast<Person**>(CheckedRealloc(people, sizeof(Person*) * newSlots));
    same = static_cast<uint8_t*>(CheckedRealloc(same, newSlots));
    allocated = newSlots;
}

void Data::ReNew() {
    capacity += 10;
    Reserve(capacity);
}

// The capacity that inserting n records one by one into this store would leave.
void Data::GrowCapacityFor(int64_t n) {
    if (n > capacity - 1) capacity += static_cast<int32_t>((n - capacity + 10) / 10 * 10);
    Reserve(capacity);
}

void Data::MarkSame(int32_t i) {
    if (i < 0 || i >= count) return;
    same[i] = i > 0 && strcmp(people[i - 1]->name, people[i]->name) == 0;
}

Person* Data::NewRecord(const RecordTexts& texts) {
    Person* record = BuildRecord(CheckedRealloc(nullptr, RecordBlockSize(texts)), texts);
    record->id = ++lastId;
    return record;
}

// Records that left the store while someone held them, and the loaded books they lie in.
struct Data::Retired {
    std::vector<Person*> records;
    std::vector<std::shared_ptr<const LoadedBook>> books;
    ~Retired() {
        for (Person* record : records)
            free(record);
    }
};

std::shared_ptr<const void> Data::HoldRecords() {
    std::shared_ptr<Retired> holder = retired.lock();
    if (!holder) {
        holder = std::make_shared<Retired>();
        retired = holder;
    }
    return holder;
}

void Data::Release(Person* record) {
    Release(record, retired.lock().get());
}

// A loaded record stays in its book, which goes when the last of its records does.
void Data::Release(Person* record, Retired* holder) {
    const std::vector<Person>* book = loaded ? &loaded->records : nullptr;
    if (book && record >= book->data() && record < book->data() + book->size()) {
        if (holder && (holder->books.empty() || holder->books.back() != loaded))
            holder->books.push_back(loaded);
        if (--loadedLive == 0) loaded.reset();
    } else if (holder) {
        holder->records.push_back(record);
    } else {
        free(record);
    }
}

void Data::InsertAt(int32_t i, Person* record) {
    memmove(people + i + 1, people + i, sizeof(Person*) * (count - i));
    memmove(same + i + 1, same + i, count - i);
    people[i] = record;
    count++;
    MarkSame(i);
    MarkSame(i + 1);
}

int32_t Data::Create(Person& p) {
    Person* record = NewRecord(TextsOf(p));
    if (count == capacity - 1) ReNew();
    int32_t i = std::upper_bound(people, people + count, record->name, NameBefore) - people;
    InsertAt(i, record);
    return i;
}

void Data::Delete(int32_t index) {
    Person* record = people[index];
    memmove(people + index, people + index + 1, sizeof(Person*) * (count - index - 1));
    memmove(same + index, same + index + 1, count - index - 1);
    count--;
    MarkSame(index);
    Release(record);
}

int32_t Data::DeleteIds(const std::vector<uint32_t>& ids,
                        const std::function<void(const Person&)>& gone) {
    // A number's last mention is the one that finds it (taken from the last to the first).
    std::unordered_map<uint32_t, size_t> mention;
    mention.reserve(ids.size());
    for (size_t k = 0; k < ids.size(); k++)
        mention[ids[k]] = k;
    std::vector<int32_t> at(ids.size(), -1);
    std::vector<uint8_t> doomed(size_t(count), 0);
    for (int32_t i = 0; i < count; i++) {
        auto found = mention.find(people[i]->id);
        if (found == mention.end()) continue;
        at[found->second] = i;
        doomed[size_t(i)] = 1;
    }
    std::vector<Person*> records; // in the order of ids
    int32_t first = -1;           // where the first of them stands now
    for (int32_t i : at) {
        if (i < 0) continue;
        if (first < 0) first = i;
        gone(*people[i]);
        records.push_back(people[i]);
    }
    if (records.empty()) return -1;
    // The others leave before the first, so it goes from where the kept ones before it end.
    int32_t removedAt = -1, kept = 0;
    std::vector<int32_t> moved; // kept records whose left neighbour changed
    bool gap = false;
    for (int32_t i = 0; i < count; i++) {
        if (i == first) removedAt = kept;
        if (doomed[size_t(i)]) {
            gap = true;
            continue;
        }
        people[kept] = people[i];
        same[kept] = same[i];
        if (gap) moved.push_back(kept);
        gap = false;
        kept++;
    }
    count = kept;
    for (int32_t i : moved)
        MarkSame(i);
    std::shared_ptr<Retired> holder = retired.lock();
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        Release(*record, holder.get());
    return removedAt;
}

int32_t Data::Modif(Person* p, int32_t index) {
    Person* record = NewRecord(TextsOf(*p)); // p may be the record it replaces
    record->id = people[index]->id;          // still the same contact
    Release(people[index]);
    people[index] = record;
    return Resort(index);
}

// The exchange sort's result when only record t can be out of place.
int32_t Data::Resort(int32_t t) {
    if (t < 0 || t >= count) return t;
    const char* name = people[t]->name;
    if (t > 0 && strcmp(name, people[t - 1]->name) < 0) return MoveDown(t);
    if (t < count - 1 && strcmp(name, people[t + 1]->name) > 0) return MoveUp(t);
    MarkSame(t);
    MarkSame(t + 1);
    return t;
}

// Record t's name is now below its left neighbour. The exchange sort would put it at the first
// place i whose name is greater, and carry the records between along: within each run of equal
// names it passes, the run's first record lands at the run's end. So: shift the records from i
// up by one, then turn each run of equal names left by one (its first record to its end).
int32_t Data::MoveDown(int32_t t) {
    Person* changed = people[t];
    int32_t i = std::upper_bound(people, people + t, changed->name, NameBefore) - people;
    memmove(people + i + 1, people + i, sizeof(Person*) * (t - i));
    people[i] = changed;
    // same[k] still describes the old order here: a run [s, end) of it now stands at s + 1.
    for (int32_t k = i + 1; k < t;) {
        const void* repeat = memchr(same + k, 1, t - k);
        if (!repeat) break;
        int32_t s = static_cast<const uint8_t*>(repeat) - same - 1;
        int32_t end = s + 2;
        while (end < t && same[end])
            end++;
        std::rotate(people + s + 1, people + s + 2, people + end + 1);
        k = end;
    }
    memmove(same + i + 1, same + i, t - i);
    MarkSame(i);
    MarkSame(i + 1);
    MarkSame(t + 1);
    return i;
}

// Record t's name is now above its right neighbour: it goes just before the first record
// whose name is greater than or equal to it.
int32_t Data::MoveUp(int32_t t) {
    Person* moved = people[t];
    int32_t j = std::lower_bound(people + t + 1, people + count, moved->name, NameAfter) - people;
    memmove(people + t, people + t + 1, sizeof(Person*) * (j - 1 - t));
    memmove(same + t, same + t + 1, j - 1 - t);
    people[j - 1] = moved;
    MarkSame(t);
    MarkSame(j - 1);
    MarkSame(j);
    return j - 1;
}

// True when the records other than t are in order, so that only t can be out of place.
bool Data::OnlyOutOfPlace(int32_t t) const {
    int32_t prev = -1;
    for (int32_t k = 0; k < count; k++) {
        if (k == t) continue;
        if (prev >= 0 && strcmp(people[prev]->name, people[k]->name) > 0) return false;
        prev = k;
    }
    return true;
}

// The plain exchange sort, following index t; used only on an array with more than one
// record out of place, which the store itself never produces.
int32_t Data::ExchangeSort(int32_t t) {
    for (int32_t i = 0; i < count; i++) {
        for (int32_t j = i + 1; j < count; j++) {
            if (strcmp(people[i]->name, people[j]->name) > 0) {
                if (i == t)
                    t = j;
                else if (j == t)
                    t = i;
                std::swap(people[i], people[j]);
            }
        }
    }
    for (int32_t k = 0; k < count; k++)
        MarkSame(k);
    return t;
}

int32_t Data::Alphabetic(int32_t t) {
    for (int32_t k = 0; k < count; k++)
        MarkSame(k); // people is open to callers
    return OnlyOutOfPlace(t) ? Resort(t) : ExchangeSort(t);
}

int32_t Data::IndexOfId(uint32_t id) const {
    for (int32_t i = 0; i < count; i++)
        if (people[i]->id == id) return i;
    return -1;
}

bool Data::HoldsContact(const char* name, const char* tel) const {
    std::string safeName = name, safeTel = tel;
    std::string_view n = SafeLineInPlace(safeName.data(), safeName.size());
    std::string_view t = SafeLineInPlace(safeTel.data(), safeTel.size());
    for (int32_t i = 0; i < count; i++)
        if (n == people[i]->name && t == people[i]->tel) return true;
    return false;
}

void Data::Free() {
    std::shared_ptr<Retired> holder = retired.lock();
    for (int32_t i = 0; i < count; i++)
        Release(people[i], holder.get());
    count = 0;
}

void Data::New() {
    ForgetFile();
    Free();
}

void Data::ForgetFile() {
    path.clear();
    file = FileState{};
    base.clear();
}

bool Data::Save(std::string* why) {
    if (path.empty()) {
        if (why) *why = TRANSLATE("it has no file yet");
        return false;
    }
    std::string target = path; // Save(path) replaces the member
    return Save(target.c_str(), why);
}

bool Data::Save(const char* target, std::string* why) {
    return PhoneBookFile::Save(*this, target, why);
}

bool Data::Load(const char* file, std::string* why, std::string* notice) {
    return PhoneBookFile::Load(*this, file, why, notice);
}

bool Data::AdoptRecords(std::string& texts, std::vector<FileRecord>& records) {
    if (count != 0 || records.empty()) return false;
    std::vector<uint32_t> sizes; // of each record's texts as the store keeps them
    sizes.reserve(records.size());
    for (const FileRecord& r : records) {
        size_t note = r.note == FileRecord::kNoNote ? 0 : strlen(texts.data() + r.note);
        sizes.push_back(
            uint32_t(strlen(texts.data() + r.name) + strlen(texts.data() + r.tel) + note + 4));
    }
    std::vector<uint32_t> order;
    std::vector<uint8_t> equal;
    std::shared_ptr<LoadedBook> book;
    if (SortByName(texts.data(), records, order, equal))
        book = BookInPlace(texts, records);
    else
        book = BookLaidOut(texts, records, order, sizes);
    Adopt(std::move(book), equal);
    return true;
}

// The records of a load, in name order, become the store's.
void Data::Adopt(std::shared_ptr<LoadedBook> book, const std::vector<uint8_t>& equal) {
    int32_t n = static_cast<int32_t>(book->records.size());
    GrowCapacityFor(n);
    if (n == 0) return;
    for (int32_t i = 0; i < n; i++) {
        people[i] = &book->records[size_t(i)];
        people[i]->id = ++lastId;
    }
    memcpy(same, equal.data(), equal.size());
    count = n;
    loaded = std::move(book);
    loadedLive = count;
}

// Inserting many contacts at once (an import of a large vCard file): the same order as
// inserting them one by one with Create, in one merge instead of a shift per contact.
std::vector<Person*> Data::CreateAll(const std::vector<Person>& ps) {
    std::vector<Person*> made;
    made.reserve(ps.size());
    // A few go in one by one: a merge compares every record of the store.
    if (ps.size() < kOneByOne) {
        for (Person p : ps) {
            int32_t at = Create(p); // may move the array people points to
            made.push_back(people[at]);
        }
        return made;
    }
    // Sorted by the first 24 bytes of the name as three numbers, the rest of the name only
    // when those are equal, and the input order last: the order inserting them one by one
    // gives (a later insertion after an equal name).
    struct Key {
        uint64_t prefix[3];
        uint32_t index;
        Person* record;
    };
    std::vector<Key> keys;
    keys.reserve(ps.size());
    for (const Person& p : ps) {
        Person* record = NewRecord(TextsOf(p));
        Key key{{0, 0, 0}, uint32_t(keys.size()), record};
        const char* name = record->name;
        for (uint64_t& word : key.prefix) {
            for (int i = 0; i < 8; i++) {
                word = word << 8 | uint8_t(*name);
                if (*name) name++;
            }
        }
        keys.push_back(key);
        made.push_back(record);
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        for (int w = 0; w < 3; w++)
            if (a.prefix[w] != b.prefix[w]) return a.prefix[w] < b.prefix[w];
        int c = (a.prefix[2] & 0xFF) == 0 ? 0 : strcmp(a.record->name + 24, b.record->name + 24);
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<Person*> fresh(keys.size());
    for (size_t i = 0; i < keys.size(); i++)
        fresh[i] = keys[i].record;
    auto byName = [](const Person* a, const Person* b) { return strcmp(a->name, b->name) < 0; };
    GrowCapacityFor(int64_t(count) + int64_t(fresh.size()));
    std::vector<Person*> merged(size_t(count) + fresh.size());
    std::merge(people, people + count, fresh.begin(), fresh.end(), merged.begin(), byName);
    count = int32_t(merged.size());
    memcpy(people, merged.data(), sizeof(Person*) * merged.size());
    for (int32_t k = 0; k < count; k++)
        MarkSame(k);
    return made;
}

// Inserting many contacts at once (an import of a large vCard file): the same order as
// inserting them one by one with Create, in one merge instead of a shift per contact.
#include "data.h"

#include "record.h"

#include <algorithm>
#include <cstring>

void Data::CreateAll(const std::vector<Person>& ps) {
    if (ps.empty()) return;
    std::vector<Person*> fresh;
    fresh.reserve(ps.size());
    for (const Person& p : ps)
        fresh.push_back(NewRecord(RecordTexts{p.name, p.tel, p.note, p.location}));
    auto byName = [](const Person* a, const Person* b) { return strcmp(a->name, b->name) < 0; };
    // Among equal names a later insertion comes last: after the held ones, in input order.
    std::stable_sort(fresh.begin(), fresh.end(), byName);
    GrowCapacityFor(int64_t(count) + int64_t(fresh.size()));
    std::vector<Person*> merged(size_t(count) + fresh.size());
    std::merge(people, people + count, fresh.begin(), fresh.end(), merged.begin(), byName);
    count = int32_t(merged.size());
    memcpy(people, merged.data(), sizeof(Person*) * merged.size());
    for (int32_t k = 0; k < count; k++)
        MarkSame(k);
}

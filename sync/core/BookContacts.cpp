/*
 * Copies the store's contacts out for a sync and puts the result back in their place.
 */
#include "BookContacts.h"

std::vector<SyncContact> ContactsOf(const Data& book) {
    std::vector<SyncContact> out;
    out.reserve(book.count);
    for (int32_t i = 0; i < book.count; i++) {
        const Person* p = book.people[i];
        out.push_back(SyncContact{p->name, p->tel, p->location, p->note});
    }
    return out;
}

void ReplaceContacts(Data& book, const std::vector<SyncContact>& contacts) {
    book.Free();
    std::vector<Person> people;
    people.reserve(contacts.size());
    // These entries borrow the text of `contacts` instead of copying it, so `contacts` must stay
    // unchanged until CreateAll returns.
    for (const SyncContact& c : contacts)
        people.push_back(Person{const_cast<char*>(c.name.c_str()), const_cast<char*>(c.tel.c_str()),
                                c.location, 0, const_cast<char*>(c.note.c_str())});
    book.CreateAll(people); // one merge, the order and serial numbers of a Create per contact
}

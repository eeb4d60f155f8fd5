#include "BookContacts.h"

std::vector<Contact> ContactsOf(const Data& book) {
    std::vector<Contact> out;
    out.reserve(book.count);
    for (int32_t i = 0; i < book.count; i++) {
        const Person* p = book.people[i];
        out.push_back(Contact{p->name, p->tel, p->location, p->note});
    }
    return out;
}

void ReplaceContacts(Data& book, const std::vector<Contact>& contacts) {
    book.Free();
    for (const Contact& c : contacts) {
        Person p{const_cast<char*>(c.name.c_str()), const_cast<char*>(c.tel.c_str()), c.location, 0,
                 const_cast<char*>(c.note.c_str())};
        book.Create(p);
    }
}

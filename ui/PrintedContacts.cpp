/*
 * Appends each contact's texts to one string and keeps offsets, which survive its growth.
 */
#include "PrintedContacts.h"

#include "data.h"

size_t PrintedContacts::Keep(const char* text) {
    size_t at = texts.size();
    texts.append(text);
    texts += '\0';
    return at;
}

void PrintedContacts::Add(const Person& p) {
    entries.push_back({Keep(p.name), Keep(p.tel), Keep(p.note), p.location});
}

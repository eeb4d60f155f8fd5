/*
 * Joins a contact's fields into one key, with NUL bytes ending name and number.
 */
#include "SyncContact.h"

std::string SyncContact::Key() const {
    std::string key;
    key.reserve(name.size() + tel.size() + note.size() + 4);
    key += name;
    key += '\0';
    key += tel;
    key += '\0';
    key += location;
    key += note;
    return key;
}

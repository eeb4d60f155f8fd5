#include "ContactDrop.h"

#include "BookChange.h"
#include "data.h"

#include <Message.h>

namespace {

// Entry k of the four fields as one contact. The message comes from another process, so an
// entry that is missing or not a string makes it incomplete. The location is the first
// character of its text, whatever it is, as the store keeps it; an empty one counts as home.
bool ReadContact(const BMessage& message, int32 k, Person* person) {
    const char* name = nullptr;
    const char* tel = nullptr;
    const char* note = nullptr;
    const char* location = nullptr;
    if (message.FindString("Name", k, &name) != B_OK ||
        message.FindString("Tel", k, &tel) != B_OK ||
        message.FindString("Note", k, &note) != B_OK ||
        message.FindString("Location", k, &location) != B_OK)
        return false;
    // The store copies the texts it is given and never changes the caller's.
    person->name = const_cast<char*>(name);
    person->tel = const_cast<char*>(tel);
    person->note = const_cast<char*>(note);
    person->location = location[0] == '\0' ? 'h' : location[0];
    return true;
}

int32 CountNames(const BMessage& message) {
    type_code type;
    int32 count = 0;
    if (message.GetInfo("Name", &type, &count) != B_OK || type != B_STRING_TYPE) return 0;
    return count;
}

} // namespace

void ContactDrop::AddContacts(const BMessage& message) {
    if (!message.IsSourceRemote()) return;
    BookChange change; // the whole drop is one step, which selects its first contact
    int32 names = CountNames(message);
    bool first = true;
    for (int32 k = 0; k < names; k++) {
        Person contact;
        if (!ReadContact(message, k, &contact)) continue;
        if (database->HoldsContact(contact.name, contact.tel)) continue;
        int32 index = change.Add(contact);
        if (first) change.Select(index);
        first = false;
    }
    change.Done();
}

// Contacts dragged from another running copy of the program: 'DAdd' with the strings "Name",
// "Note", "Tel" and "Location", entry k of each field belonging to the k-th contact.
#pragma once

class BMessage;

class ContactDrop {
public:
    // Adds each complete contact the store does not hold yet, as one change (BookChange.h)
    // that selects the first one added. Drops from this copy's own list are
    // ignored: the contacts are already here.
    static void AddContacts(const BMessage& message);
};

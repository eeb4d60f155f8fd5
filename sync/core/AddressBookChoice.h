// Which of the address books a server offers a phone book syncs with: the one the person
// named, else the one already set up, the only one, the server's default, or one named
// "Contacts". When none of these decides, the person is asked: the window lists the books,
// the command line names them.
#pragma once

#include "Dav.h"

#include <string>
#include <vector>

// wanted: a display name (in any case), the address book's URL or its path; empty when the
// person named none. current: the address book set up before, or empty. The index of the
// choice, or -1 with why (SyncError::Choose when the person is to choose).
int ChooseAddressBook(const std::vector<DavSession::AddressBook>& books, const std::string& wanted,
                      const std::string& current, SyncError& why);

// The last part of a collection's path, decoded: "b2" of "/alice/b2/".
std::string LastPartOf(const std::string& path);

// The books as the person sees them: "Contacts" (https://host/alice/contacts/), ...
std::string AddressBookList(const std::vector<DavSession::AddressBook>& books);

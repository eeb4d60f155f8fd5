// The phone book's contacts as sync sees them, and the store set to what a sync gave.
#pragma once

#include "Contact.h"
#include "data.h"

#include <vector>

std::vector<Contact> ContactsOf(const Data& book);
// Empties the store and adds the contacts (the store sorts them); the remembered file stays.
void ReplaceContacts(Data& book, const std::vector<Contact>& contacts);

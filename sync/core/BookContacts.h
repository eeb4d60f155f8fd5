// The phone book's contacts as sync sees them, and the store set to what a sync gave.
#pragma once

#include "SyncContact.h"
#include "data.h"

#include <vector>

std::vector<SyncContact> ContactsOf(const Data& book);
// Empties the store and adds the contacts (the store sorts them); the remembered file stays.
void ReplaceContacts(Data& book, const std::vector<SyncContact>& contacts);

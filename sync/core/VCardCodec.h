// Contacts and vCards for sync, through the program's vCard reader and writer: new cards are
// vCard 3.0; an update changes only FN, N, the chosen TEL and NOTE of the server's card.
#pragma once

#include "Contact.h"

class VCardCodec : public CardCodec {
public:
    std::optional<Contact> Read(std::string_view vcard) override;
    std::string Create(const Contact& contact, std::string_view uid) override;
    std::string Update(std::string_view vcard, const Contact& contact,
                       std::string_view uid) override;
    Contact Stored(const Contact& contact) override;
};

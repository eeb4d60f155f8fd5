// Contacts and vCards for sync, through the program's vCard reader and writer: new cards are
// vCard 3.0; an update changes only FN, N, the chosen TEL and NOTE of the server's card.
#pragma once

#include "SyncContact.h"

class VCardCodec : public CardCodec {
public:
    std::optional<SyncContact> Read(std::string_view vcard) override;
    std::string UidOf(std::string_view vcard) override;
    std::string Create(const SyncContact& contact, std::string_view uid) override;
    std::string Update(std::string_view vcard, const SyncContact& contact,
                       std::string_view uid) override;
    SyncContact Stored(const SyncContact& contact) override;
};

// A contact as the phone book holds it, and how sync turns vCards into contacts and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SyncContact {
    std::string name, tel;
    char location = 'h';
    std::string note;

    bool operator==(const SyncContact&) const = default;
    // One string that differs whenever the contact does; the key of matching.
    std::string Key() const;
};

class CardCodec {
public:
    virtual ~CardCodec() = default;
    // The contact a vCard shows; nullopt when it holds nothing the phone book can show.
    virtual std::optional<SyncContact> Read(std::string_view vcard) = 0;
    // The card's UID; empty when it has none.
    virtual std::string UidOf(std::string_view vcard) = 0;
    // A new vCard for a contact made here.
    virtual std::string Create(const SyncContact& contact, std::string_view uid) = 0;
    // The server's vCard with what the phone book holds (name, number, note) replaced by the
    // contact's; every other property stays as it is.
    virtual std::string Update(std::string_view vcard, const SyncContact& contact,
                               std::string_view uid) = 0;
    // The form a contact takes once stored in the phone book (the store makes some texts safe
    // for its file), so that what comes back from the book compares equal.
    virtual SyncContact Stored(const SyncContact& contact) = 0;
};

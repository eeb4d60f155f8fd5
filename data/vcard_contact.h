// What a vCard means for the phone book, both ways: the contact a card gives (name, number,
// home or work, note), a contact written as a card, and a card brought up to date with a
// changed contact while keeping every property this program does not show.
//
//   std::optional<VCardContact> c = ContactOfCard(card);      // nullopt: nothing to keep
//   std::string text = CardOfContact(c, uid, vcard::Version::V3);
//   UpdateCard(card, changed);  std::string back = vcard::WriteCard(card);
#pragma once

#include "vcard.h"
#include "vcard_details.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct VCardContact {
    std::string name;
    std::string tel;
    char location = 'h'; // 'w' for a work number
    std::string note;
};

// The contact of a card:
// - name: FN; else the parts of N (prefix, given, additional, family, suffix) joined by
//   spaces; else the first part of ORG; else the first EMAIL.
// - number: the preferred TEL (PREF type, or the lowest PREF=n); else the first that is not a
//   fax or pager; else the first; else "No phone number". A tel: URI loses its scheme and
//   shows an extension as "ext. N".
// - location: 'w' when that TEL is a work number.
// - note: the NOTE text and a "Label: value" line for each other TEL, EMAIL, ADR, ORG,
//   TITLE, BDAY, URL and CATEGORIES, at their places (vcard_details.h).
// Texts kept as exact bytes (X-VINDARA-BYTES) come back as those bytes.
// nullopt when the card has none of FN, N, ORG, EMAIL and TEL with any text.
std::optional<VCardContact> ContactOfCard(const vcard::Card& card);

// Which of the card's properties gives the contact's number; -1 when it has no TEL.
int ChosenTel(const vcard::Card& card);

// The contact as a whole card: VERSION, PRODID, UID, FN, N, TEL (home or work, voice), a
// property for each detail line of the note, and NOTE for the rest of it; CR-LF, folded,
// escaped, valid UTF-8 (bytes that are not are kept in X-VINDARA-BYTES). ContactOfCard gives
// back exactly the contact (its name, number and note byte for byte).
std::string CardOfContact(const VCardContact& contact, std::string_view uid, vcard::Version v);
void AppendCardOfContact(std::string& out, const VCardContact& contact, std::string_view uid,
                         vcard::Version v); // CardOfContact onto the end of out

// A UID that stays the same for the same name and number: occurrence tells apart contacts
// whose name and number are equal (0 for the first of them).
std::string StableUid(std::string_view name, std::string_view tel, uint32_t occurrence);

// Brings a card up to date with contact: FN and N, the value and work/home type of the chosen
// TEL (a TEL is added when the card has none), and the note: a detail line still in it keeps
// its property as it was, a detail line taken out takes its property along, a new one (typed
// anywhere in the note) adds its property, and only the person's own text is NOTE. Every
// other property stays as it was.
void UpdateCard(vcard::Card& card, const VCardContact& contact);

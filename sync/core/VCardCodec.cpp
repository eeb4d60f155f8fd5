/*
 * Converts between contacts and vCard text, and holds no state between calls. Text with several
 * cards is represented by its first one, and each method parses afresh what it is given.
 */
#include "VCardCodec.h"

#include "record.h"
#include "vcard_contact.h"

#include <memory>

namespace {

VCardContact ToVCard(const SyncContact& c) {
    return {c.name, c.tel, c.location, c.note};
}

} // namespace

std::optional<SyncContact> VCardCodec::Read(std::string_view vcard) {
    std::vector<vcard::Card> cards = vcard::ReadAll(vcard);
    if (cards.empty()) return std::nullopt;
    auto c = ContactOfCard(cards.front());
    if (!c) return std::nullopt;
    return SyncContact{std::move(c->name), std::move(c->tel), c->location, std::move(c->note)};
}

// Empty both when no card can be read and when the card has no UID.
std::string VCardCodec::UidOf(std::string_view vcard) {
    std::vector<vcard::Card> cards = vcard::ReadAll(vcard);
    const vcard::Property* uid = cards.empty() ? nullptr : cards.front().Find("UID");
    return uid ? uid->Text(true) : std::string();
}

std::string VCardCodec::Create(const SyncContact& contact, std::string_view uid) {
    return CardOfContact(ToVCard(contact), uid, vcard::Version::V3);
}

// Edits the parsed card instead of building a new one; uid is used only when there is no card to
// edit.
std::string VCardCodec::Update(std::string_view vcard, const SyncContact& contact,
                               std::string_view uid) {
    std::vector<vcard::Card> cards = vcard::ReadAll(vcard);
    if (cards.empty()) return Create(contact, uid);
    UpdateCard(cards.front(), ToVCard(contact));
    return vcard::WriteCard(cards.front());
}

SyncContact VCardCodec::Stored(const SyncContact& c) {
    // The order differs from SyncContact: here location comes last.
    RecordTexts texts{c.name, c.tel, c.note, c.location};
    size_t size = RecordBlockSize(texts);
    // Units of max_align_t give the record suitable alignment; the + 1 covers the remainder of the
    // division.
    auto block = std::make_unique<std::max_align_t[]>(size / sizeof(std::max_align_t) + 1);
    Person* p = BuildRecord(block.get(), texts);
    return SyncContact{p->name, p->tel, p->location, p->note};
}

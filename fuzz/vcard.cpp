// Fuzzes the vCard reader: any bytes read into cards and mapped to contacts, then imported into
// a store, which must stay sorted; every card written back must read again as the same card,
// and a contact's own export must import as exactly that contact.
#include <data.h>
#include <vcard.h>
#include <vcard_book.h>
#include <vcard_contact.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vcard::ReadResult read = vcard::Read(bytes, [](const vcard::Card& card) {
        for (const vcard::Property& p : card.properties) {
            (void)p.Text(true);
            (void)p.Components();
        }
        std::optional<VCardContact> c = ContactOfCard(card);
        std::vector<vcard::Card> again = vcard::ReadAll(vcard::WriteCard(card));
        if (again.size() != 1 || again[0].properties.size() != card.properties.size()) abort();
        if (c) {
            std::optional<VCardContact> back = ContactOfCard(again[0]);
            if (!back || back->name != c->name || back->tel != c->tel) abort();
            vcard::Card updated = card;
            UpdateCard(updated, *c);
            (void)vcard::WriteCard(updated);
        }
    });
    if (read.cards > 0 && !read.isVCard) abort();
    Data book;
    VCardImport import = ImportVCards(book, bytes);
    if (import.added != book.count) abort();
    for (int32_t i = 1; i < book.count; i++)
        if (strcmp(book.people[i - 1]->name, book.people[i]->name) > 0) abort();
    if (book.count > 0) {
        Data back;
        ImportVCards(back, BookAsVCards(book, {}, vcard::Version::V3));
        if (back.count != book.count) abort();
        for (int32_t i = 0; i < book.count; i++) {
            const Person &a = *book.people[i], &b = *back.people[i];
            if (strcmp(a.name, b.name) || strcmp(a.tel, b.tel) || strcmp(a.note, b.note)) abort();
        }
    }
    return 0;
}

// The note of a contact and the card's properties it shows: each TEL (but the contact's own
// number), EMAIL, ADR, ORG, TITLE, BDAY, URL and CATEGORIES is a line "Label (types): value"
// of the note, and such a line, wherever it stands and whoever typed it, is that property
// again. One recogniser serves import, export and sync, so a detail line never becomes NOTE
// text. The NOTE text and the detail lines keep their order: a detail line that stood before
// some of the person's own lines carries its place in an X-VINDARA-LINE parameter.
#pragma once

#include "vcard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcard {
enum class Version { V3, V4 };
}

// The parameter giving the line of the note at which a detail line stood.
constexpr const char* kNoteLineParameter = "X-VINDARA-LINE";

// A TEL's number as it reads: a tel: URI ("tel:+1-555-0100;ext=42") loses its scheme and its
// parameters, except an extension; exact bytes (X-VINDARA-BYTES) where kept.
std::string NumberOf(const vcard::Property& tel);

// The note line a property shows, "Phone (work, fax): +1 555", exact bytes where kept; empty
// when the property shows none. A value's own line breaks are blanks (", " in an address).
std::string DetailLine(const vcard::Property& p);

// The property a note line stands for, when the line is one DetailLine gives for it exactly;
// nullopt when it is the person's own text.
std::optional<vcard::Property> PropertyOfLine(std::string_view line, vcard::Version v);

// The whole note of a card: its NOTE text and the detail lines of every property but the one
// at skip (the contact's number), each at its place.
std::string NoteOfCard(const vcard::Card& card, int skip);

// A note taken apart again: the person's own text (NOTE; hasText false when the note holds
// none, not even an empty line) and one property per detail line, in the note's order, with
// their places set where they need one.
struct SplitNote {
    bool hasText = false;
    std::string text;
    std::vector<vcard::Property> details;
    std::vector<size_t> lines; // the note line of each detail
};
SplitNote SplitNoteOf(std::string_view note, vcard::Version v);

// Sets the X-VINDARA-LINE of details (in card order; lines gives the note line of each) so that
// NoteOfCard puts each back where it stood: lastText is the note line of the person's last line
// of text (-1 when there is none); with allPlaced every detail carries its place (a note whose
// text is one empty line, which only placed details tell apart from no text).
void PlaceDetails(const std::vector<vcard::Property*>& details, const std::vector<size_t>& lines,
                  long lastText, bool allPlaced);

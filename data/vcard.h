// vCard 2.1, 3.0 and 4.0 as phones and mail programs write them: a buffer read into cards whose
// properties are kept as they stood (so a card can be changed and written back without losing
// what this program does not show), and cards written with CR-LF and folded lines.
// What a card means for the phone book (name, number, note) is in vcard_contact.h.
//
//   vcard::Read(bytes, [](const vcard::Card& card) { ... });   // each readable card in order
//   std::string text = property.Text();                       // decoded and unescaped
//   std::string file = vcard::WriteCard(card);                // back to vCard text
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vcard {

struct Parameter {
    std::string name;                // upper case; a bare 2.1 type (TEL;WORK) is a TYPE
    std::vector<std::string> values; // unquoted, split at commas, as written
};

struct Property {
    std::string group; // "item1" of item1.TEL; empty when there is none
    std::string name;  // upper case
    std::vector<Parameter> parameters;
    std::string value; // unfolded, still encoded and escaped as written
    int line = 0;      // line of the buffer where it starts, from 1

    const Parameter* Find(std::string_view parameter) const; // by name, any case
    bool HasType(std::string_view type) const;               // a TYPE value, any case
    bool IsBinary() const;                                   // ENCODING=b or BASE64
    bool IsQuotedPrintable() const;                          // 2.1 ENCODING=QUOTED-PRINTABLE
    // The value as text: quoted-printable decoded, CHARSET (UTF-8, ISO-8859-1, Windows-1252)
    // turned into UTF-8, CR-LF as LF, escapes (\n \, \; \\) resolved. With trim, blanks at
    // either end are dropped unless they were escaped. Empty for a binary value.
    std::string Text(bool trim = false) const;
    // A structured value (N, ADR, ORG) split at its unescaped semicolons, each part as Text;
    // an unescaped comma inside a part (a list of values) becomes a space.
    std::vector<std::string> Components() const;
};

struct Card {
    std::string version; // the VERSION value: "2.1", "3.0", "4.0", or empty when missing
    std::vector<Property> properties; // in file order, without BEGIN, END and VERSION
    int line = 0;                     // line of its BEGIN

    const Property* Find(std::string_view name) const; // the first with that name
};

struct ReadResult {
    bool isVCard = false;   // the buffer holds at least one BEGIN:VCARD
    int cards = 0;          // cards handed over
    int unreadable = 0;     // cards dropped because a line of theirs could not be read
    std::string firstError; // "line N: what" for the first of them
};

// Hands every readable card of bytes to each, in order; the card is reused between calls.
// Lines may end in CR-LF or LF; a card whose END is missing ends at the next BEGIN or at the
// end of the buffer. Base64 values (photos, keys) are kept as written and never decoded.
ReadResult Read(std::string_view bytes, const std::function<void(const Card&)>& each);
std::vector<Card> ReadAll(std::string_view bytes, ReadResult* result = nullptr);

// A text value escaped for a 3.0 or 4.0 card: \ ; , and line ends; a blank at either end is
// escaped too, so that Text(true) gives it back.
std::string Escape(std::string_view text);
// The card as vCard text: BEGIN, VERSION (when it has one), its properties, END; CR-LF line
// ends, lines folded at 75 octets without cutting a UTF-8 character.
std::string WriteCard(const Card& card);

} // namespace vcard

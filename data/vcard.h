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

// The parameter that keeps a text's exact bytes (base64) where they are not UTF-8 and the
// value holds them read as Windows-1252: "FN;X-VINDARA-BYTES=U_ZyZW4=:Sören".
constexpr const char* kBytesParameter = "X-VINDARA-BYTES";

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
    // The value as text: quoted-printable decoded, turned into UTF-8 from its CHARSET (any
    // iconv knows; without one UTF-8 where valid, else Windows-1252), CR-LF as LF, and only
    // then escapes (\n \, \; \\) resolved. With trim, blanks at
    // either end are dropped unless they were escaped. Empty for a binary value.
    std::string Text(bool trim = false) const;
    // A structured value (N, ADR, ORG) split at its unescaped semicolons, each part as Text;
    // an unescaped comma inside a part (a list of values) becomes a space.
    std::vector<std::string> Components() const;
    // A list value (CATEGORIES) split at its unescaped commas, each part as Text(true); empty
    // parts are left out.
    std::vector<std::string> Values() const;
    // text, or the exact bytes it was written from: an X-VINDARA-BYTES parameter stands for
    // its bytes when they read as text (UTF-8 where valid, else Windows-1252), so that a value
    // edited elsewhere since is taken as it now stands.
    std::string Exact(std::string text) const;

    // How Text turned the value's bytes into UTF-8.
    enum class Decoding {
        Utf8,          // they were UTF-8 (or the value is binary)
        Named,         // through the character set its CHARSET names
        Windows1252,   // no CHARSET, and bytes that are not UTF-8: read as Windows-1252
        UnknownCharset // a CHARSET no converter knows: as without one
    };
    Decoding HowDecoded() const;
};

struct Card {
    std::string version; // the VERSION value: "2.1", "3.0", "4.0", or empty when missing
    std::vector<Property> properties; // in file order, without BEGIN, END and VERSION
    int line = 0;                     // line of its BEGIN

    const Property* Find(std::string_view name) const; // the first with that name
};

struct ReadResult {
    bool isVCard = false;        // the buffer holds at least one BEGIN:VCARD
    int cards = 0;               // cards handed over
    int skippedLines = 0;        // lines inside cards that were no property; their cards were kept
    std::string firstSkipped;    // "line N: what" for the first of them
    int firstSkippedLine = 0;    // its N; 0 when no line was skipped
    std::string firstSkippedWhy; // its what
    int lines = 0;               // lines of the buffer
    int unfinished = 0;          // cards still open at the end of the buffer (their END missing)
};

// Hands every card of bytes to each, in order of their ends; the card is reused between calls.
// The bytes may be UTF-8 (with or without a byte-order mark), UTF-16 or UTF-32; lines may end
// in LF, CR LF, CR or CR CR LF. A card whose END is missing ends at the end of the buffer; a
// card inside a card is a card of its own, and the one around it keeps what follows it.
// Base64 values (photos, keys) are kept as written and never decoded.
ReadResult Read(std::string_view bytes, const std::function<void(const Card&)>& each);
// Where bytes can be cut so that reading each run on its own gives the cards, in order, that
// reading the whole gives: at most parts - 1 offsets, ascending, each at a BEGIN:VCARD line
// that follows an END:VCARD line, near the equal shares of the buffer. None in a file that is
// not UTF-8. The runs read alike as long as every run but the last ends with no card open
// (ReadResult::unfinished is 0): a cut inside a card that holds cards needs the whole read.
// The line numbers of a run's cards count from the run's start.
std::vector<size_t> CardCuts(std::string_view bytes, size_t parts);
// Adds the result of reading the run that follows a's (its line numbers counted after a's).
void AddUp(ReadResult& a, const ReadResult& next);
std::vector<Card> ReadAll(std::string_view bytes, ReadResult* result = nullptr);

// A text value escaped for a 3.0 or 4.0 card: \ ; , and line ends; a blank at either end is
// escaped too, so that Text(true) gives it back.
std::string Escape(std::string_view text);
// The card as vCard text: BEGIN, VERSION (when it has one), its properties, END; CR-LF line
// ends, lines folded at 75 octets without cutting a UTF-8 character.
std::string WriteCard(const Card& card);
void AppendCard(std::string& out, const Card& card); // WriteCard onto the end of out
void AppendProperty(std::string& out, const Property& p); // one property's lines
void AppendLine(std::string& out, std::string_view line); // a line, folded, with CR-LF

} // namespace vcard

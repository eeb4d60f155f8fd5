// Detail lines of a note and the properties they stand for, both ways.
#include "vcard_details.h"

#include "ascii.h"
#include "base64.h"
#include "charset.h"
#include "phone_uri.h"
#include "translate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using vcard::Card;
using vcard::Property;

using namespace std::literals;

namespace {

// The comparison ignores case. Without a VALUE parameter the answer is false for each type, so
// ShownValue can tell an undeclared value from one declared as text.
bool ValueIs(const Property& p, std::string_view type) {
    const vcard::Parameter* v = p.Find("VALUE");
    if (!v) return false;
    for (const std::string& s : v->values)
        if (EqualNoCase(s, type)) return true;
    return false;
}

// Types that say nothing a person reads in a note line.
bool IsSilentType(std::string_view lower) {
    // The words are compared exactly, so the argument has to be in lower case already, as TypesOf
    // makes it.
    return lower == "pref"sv || lower == "voice"sv || lower == "internet"sv || lower == "x400"sv;
}

// The types a person cares about, for a note line: "work, cell".
std::string TypesOf(const Property& p) {
    const vcard::Parameter* types = p.Find("TYPE");
    std::string out;
    if (!types) return out;
    for (const std::string& t : types->values) {
        std::string lower;
        for (char c : t)
            lower += AsciiLower(c);
        if (IsSilentType(lower)) continue;
        if (!out.empty()) out += ", ";
        out += lower;
    }
    return out;
}

// A value's own line breaks, which a one-line detail cannot hold.
void FlattenLines(std::string& text, const char* by) {
    if (text.find('\n') == std::string::npos && text.find('\r') == std::string::npos) return;
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A CR-LF pair counts as one break, so "a\r\nb" gets one replacement, not two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
            out += by;
        } else {
            out += text[i];
        }
    }
    text = std::move(out);
}

// Empty parts leave no separator behind: "", "Main St 1", "", "Town" give "Main St 1, Town".
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

struct Kind {
    std::string_view name; // the property
    const char* label;     // its note line's label
    bool typed;            // whether the line shows its types
};

// The labels are the note's own words, read back from it as they are (never translated).
constexpr Kind kKinds[] = {
    {"TEL", NOT_TRANSLATED("Phone"), true},    {"EMAIL", NOT_TRANSLATED("Email"), true},
    {"ADR", NOT_TRANSLATED("Address"), true},  {"ORG", NOT_TRANSLATED("Organization"), false},
    {"TITLE", NOT_TRANSLATED("Title"), false}, {"BDAY", NOT_TRANSLATED("Birthday"), false},
    {"URL", NOT_TRANSLATED("Web"), false},     {"CATEGORIES", NOT_TRANSLATED("Groups"), false},
};

// Null means that the property has no detail line, as for FN or NOTE.
const Kind* KindOf(std::string_view name) {
    for (const Kind& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

// The value a detail line shows, before the exact bytes are put back.
std::string ShownValue(const Property& p) {
    std::string value;
    if (p.name == "TEL"sv) {
        std::string text = p.Text(true);
        // VALUE=text overrules the look of the value: a number that merely begins with "tel:" then
        // keeps those characters.
        bool uri = ValueIs(p, "uri") || (!ValueIs(p, "text") && StartsWithNoCase(text, "tel:"));
        value = uri && StartsWithNoCase(text, "tel:") ? NumberOfPhoneUri(text) : text;
    } else if (p.name == "ADR"sv || p.name == "ORG"sv) {
        std::vector<std::string> parts = p.Components();
        // Breaks inside a part become ", " here, before the pass at the end would turn them into
        // blanks.
        for (std::string& part : parts)
            FlattenLines(part, ", ");
        value = Joined(parts, ", ");
    } else if (p.name == "CATEGORIES"sv) {
        value = Joined(p.Values(), ", ");
    } else {
        value = p.Text(true);
    }
    FlattenLines(value, " ");
    return value;
}

// There is at least one piece, an empty one for an empty value, and empty pieces between
// separators are kept. The pieces are views into value and must not outlive its characters.
std::vector<std::string_view> Pieces(std::string_view value, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = value.find(separator); at != std::string_view::npos;
         at = value.find(separator, start)) {
        pieces.push_back(value.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(value.substr(start));
    return pieces;
}

// Where an address's pieces go among its seven parts (post office box, extended, street,
// locality, region, postal code, country): the usual orders of the pieces people write.
std::string AddressValue(const std::vector<std::string_view>& pieces) {
    // The row is the number of pieces: three go to street, locality and country (2, 3, 6). Row 0
    // just fills the table, since Pieces returns at least one.
    static const int kPlaces[8][7] = {{},
                                      {2},
                                      {2, 3},
                                      {2, 3, 6},
                                      {2, 3, 5, 6},
                                      {2, 3, 4, 5, 6},
                                      {1, 2, 3, 4, 5, 6},
                                      {0, 1, 2, 3, 4, 5, 6}};
    size_t n = pieces.size(), extra = n > 7 ? n - 7 : 0; // past seven, the first share the box
    std::string parts[7];
    for (size_t i = 0; i < n; i++) {
        // With nine pieces extra is 2: pieces 0 and 1 go to slot 0, piece 2 takes the first column
        // of row 7 and lands there too, and pieces 3 to 8 fill slots 1 to 6.
        int slot = i < extra ? 0 : kPlaces[std::min<size_t>(n, 7)][i - extra];
        if (!parts[slot].empty()) parts[slot] += ", ";
        parts[slot] += pieces[i];
    }
    std::string value;
    for (int i = 0; i < 7; i++)
        value += (i ? ";" : "") + vcard::Escape(parts[i]);
    return value;
}

// Accepts the form TypesOf writes: lower case and no silent type. "Phone (Cell)" or "Phone (pref)"
// could not be shown again as typed, so such a line stays text.
bool IsTypeWord(std::string_view t) {
    if (t.empty() || IsSilentType(t)) return false;
    for (char c : t)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// Checks the characters, not the calendar: "1990-05-17" passes, "17 May" does not. At least one
// digit is required, so a lone "-" is refused.
bool LooksLikeDate(std::string_view v) {
    bool digit = false;
    for (char c : v) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '-' && c != ':' && c != 'T' && c != 'Z' && c != '+' && c != '.')
            return false;
    }
    return digit;
}

// The property's value for the shown text of a line of its kind.
std::string ValueFor(const Kind& kind, std::string_view text) {
    std::string_view name = kind.name;
    if (name == "ADR"sv) return AddressValue(Pieces(text, ", "sv));
    std::string value;
    // Each piece is escaped before the separator goes in, so a ';' typed within an organisation's
    // name does not start a new part.
    if (name == "ORG"sv || name == "CATEGORIES"sv) {
        for (std::string_view piece : Pieces(text, ", "))
            value += (value.empty() ? "" : name == "ORG"sv ? ";" : ",") + vcard::Escape(piece);
        return value;
    }
    return vcard::Escape(text);
}

// Whether a value of a kind without parts is shown exactly as it was given: printable ASCII
// with nothing that escapes and no blank at an end (then DetailLine need not be asked).
bool ShowsItself(std::string_view name, std::string_view value) {
    if (name == "ADR"sv || name == "ORG"sv || name == "CATEGORIES"sv) return false;
    if (value.empty() || value.front() == ' ' || value.back() == ' ') return false;
    // Bytes beyond ASCII fail whether char is signed (they are then below 0x20) or unsigned (then
    // above 0x7E).
    for (char c : value)
        if (c < 0x20 || c > 0x7E || c == '\\' || c == ',' || c == ';') return false;
    return true;
}

long PlaceOf(const Property& p) {
    const vcard::Parameter* place = p.Find(kNoteLineParameter);
    if (!place || place->values.size() != 1) return -1;
    const std::string& v = place->values.front();
    // At most seven digits keep atol in range. A sign, a blank or an empty value makes the place
    // count as absent.
    if (v.empty() || v.size() > 7 || v.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return atol(v.c_str());
}

// Text ending in a line break gives a last empty line, and empty text gives one empty line, so
// blank lines of a NOTE keep their positions.
void SplitLines(std::string_view text, std::vector<std::string>& lines) {
    size_t start = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.emplace_back(text.substr(start));
}

} // namespace

std::string NumberOf(const Property& tel) {
    return tel.Exact(ShownValue(tel));
}

// Appends the detail line of p to out; false (out as it was) when p shows none.
bool AppendDetailLine(std::string& out, const Property& p) {
    const Kind* kind = KindOf(p.name);
    if (!kind) return false;
    std::string value = p.Exact(ShownValue(p));
    // Tested before anything is appended, which is what leaves out untouched on false.
    if (value.empty()) return false;
    out += kind->label;
    if (kind->typed && !p.parameters.empty()) {
        std::string types = TypesOf(p);
        if (!types.empty()) {
            out += " (";
            out += types;
            out += ')';
        }
    }
    out += ": ";
    out += value;
    return true;
}

std::string DetailLine(const Property& p) {
    std::string line;
    AppendDetailLine(line, p);
    return line;
}

// A line becomes a property when DetailLine would give back the same bytes; otherwise nullopt
// leaves it as the person's own text. The strict parsing and the comparison at the end keep this
// rule together.
std::optional<Property> PropertyOfLine(std::string_view line, vcard::Version v) {
    // Every label starts with one of these.
    if (line.empty() || !strchr("PEAOTBWG", line[0])) return std::nullopt;
    const Kind* kind = nullptr;
    // No label is the beginning of another, so the table's order does not matter. "Webcam: x"
    // matches Web here and is refused below, where ": " has to follow.
    for (const Kind& k : kKinds) {
        std::string_view label = k.label;
        if (line.substr(0, label.size()) == label) kind = &k;
    }
    if (!kind) return std::nullopt;
    std::string_view rest = line.substr(std::string_view(kind->label).size());
    Property p;
    p.name.assign(kind->name);
    if (kind->typed && rest.substr(0, 2) == " ("sv) {
        size_t close = rest.find(')');
        if (close == std::string_view::npos) return std::nullopt;
        vcard::Parameter types{"TYPE", {}};
        // Empty brackets give one empty piece, which IsTypeWord refuses, so "Phone (): 1" stays
        // text.
        for (std::string_view t : Pieces(rest.substr(2, close - 2), ", ")) {
            if (!IsTypeWord(t)) return std::nullopt;
            types.values.emplace_back(t);
        }
        p.parameters.push_back(std::move(types));
        rest.remove_prefix(close + 1);
    }
    if (rest.substr(0, 2) != ": "sv || rest.size() == 2) return std::nullopt;
    std::string_view bytes = rest.substr(2);
    if (p.name == "BDAY"sv && !LooksLikeDate(bytes)) return std::nullopt;
    std::string text = IsValidUtf8(bytes) ? std::string(bytes) : Utf8OrWindows1252(bytes);
    // Without VALUE=text, ShownValue would take a leading "tel:" for a URI scheme and drop it when
    // the line is read back.
    if (p.name == "TEL"sv && (v == vcard::Version::V4 || StartsWithNoCase(text, "tel:")))
        p.parameters.push_back({"VALUE", {"text"}});
    // They differ when the bytes were not UTF-8: the value then holds the readable conversion, and
    // this parameter the bytes to restore.
    if (text != bytes) p.parameters.push_back({vcard::kBytesParameter, {Base64Encoded(bytes)}});
    p.value = ValueFor(*kind, text);
    // "Address: a, , b" fills slots 2 and 6 but would be shown as "a, b", so it is refused here
    // and keeps its empty piece as text.
    if (!ShowsItself(p.name, bytes) && DetailLine(p) != line) return std::nullopt;
    return p;
}

// skip is the index of the TEL that already gives the contact's number, or -1. When no other
// property carries a place, the details simply follow the text; otherwise the note is built as a
// list of lines.
std::string NoteOfCard(const Card& card, int skip) {
    std::string note;
    bool hasNote = false, placedAny = false;
    for (size_t i = 0; i < card.properties.size(); i++) {
        const Property& p = card.properties[i];
        if (p.name == "NOTE"sv) {
            if (!note.empty()) note += '\n';
            note += p.Exact(p.Text());
            // Kept apart from the text, because an empty NOTE still stands for one blank line when
            // details have places.
            hasNote = true;
        } else if (int(i) != skip && !p.parameters.empty() && PlaceOf(p) >= 0) {
            placedAny = true;
        }
    }
    if (!placedAny) {
        // The usual note: the NOTE text, then the details in the card's order.
        for (size_t i = 0; i < card.properties.size(); i++) {
            if (int(i) == skip || !KindOf(card.properties[i].name)) continue;
            size_t before = note.size();
            // The break goes in before it is known whether the property shows a line; the resize
            // takes it out again if not.
            if (!note.empty()) note += '\n';
            if (!AppendDetailLine(note, card.properties[i])) note.resize(before);
        }
        return note;
    }
    std::vector<std::string> lines;
    // Without a NOTE, splitting the empty text would add a blank line the note never had.
    if (hasNote) SplitLines(note, lines);
    std::vector<std::pair<long, std::string>> placed;
    for (size_t i = 0; i < card.properties.size(); i++) {
        if (int(i) == skip) continue;
        const Property& p = card.properties[i];
        std::string line = DetailLine(p);
        if (line.empty()) continue;
        long place = PlaceOf(p);
        if (place >= 0)
            placed.emplace_back(place, std::move(line));
        else
            lines.push_back(std::move(line));
    }
    // Inserting from the lowest place up matters: a line put in earlier is not pushed down by one
    // that belongs above it.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // With text lines "a" and "b", a detail at place 1 goes between them. A place past the end, as
    // after lines were lost, is cut to the end.
    for (auto& [place, line] : placed)
        lines.insert(lines.begin() + std::min<size_t>(size_t(place), lines.size()),
                     std::move(line));
    note.clear();
    for (size_t i = 0; i < lines.size(); i++)
        note += (i ? "\n" : "") + lines[i];
    return note;
}

SplitNote SplitNoteOf(std::string_view note, vcard::Version v) {
    SplitNote split;
    // The loop would see one empty text line here and set hasText, giving the card a NOTE for a
    // note that is empty.
    if (note.empty()) return split;
    long lastText = -1;
    size_t textLines = 0, line = 0;
    // Equality is included so that a note ending in a line break yields its last, empty line.
    for (size_t at = 0; at <= note.size(); line++) {
        size_t end = std::min(note.find('\n', at), note.size());
        std::string_view l = note.substr(at, end - at);
        at = end + 1;
        if (std::optional<Property> p = PropertyOfLine(l, v)) {
            split.details.push_back(std::move(*p));
            split.lines.push_back(line);
            continue;
        }
        // Lines are counted rather than text tested for being empty, so that blank lines at the
        // start keep their breaks.
        if (textLines++) split.text += '\n';
        split.text += l;
        lastText = long(line);
    }
    split.hasText = textLines > 0;
    if (split.details.empty()) return split;
    // The pointers are taken once split.details has stopped growing, since a push_back could move
    // the properties.
    std::vector<Property*> details;
    for (Property& p : split.details)
        details.push_back(&p);
    // Text that is one blank line needs all places written: "\nEmail: a@b" would otherwise come
    // back without its blank line, because NoteOfCard puts no break after empty text.
    PlaceDetails(details, split.lines, lastText, split.hasText && split.text.empty());
    return split;
}

void PlaceDetails(const std::vector<Property*>& details, const std::vector<size_t>& lines,
                  long lastText, bool allPlaced) {
    long last = lastText;
    for (size_t i = 0; i < details.size(); i++) {
        Property& p = *details[i];
        // A property kept from an earlier card may hold an old place, which has to go even when
        // the new one is implied.
        std::erase_if(p.parameters,
                      [](const vcard::Parameter& q) { return q.name == kNoteLineParameter; });
        // last also advances over unmarked details, so one whose line comes before that of its
        // predecessor in the card gets a place.
        if (!allPlaced && long(lines[i]) > last) {
            last = long(lines[i]);
            continue; // it follows the text and the details before it: its place is implied
        }
        p.parameters.push_back({kNoteLineParameter, {std::to_string(lines[i])}});
    }
}

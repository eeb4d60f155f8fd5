// Reading vCards: lines, unfolding, property names, parameters and values, and decoding a value
// into text. Lenient where real writers differ (2.1 bare types, quoted-printable soft breaks,
// lower-case keywords, LF line ends, a missing END), strict where a line cannot be a property.
#include "vcard.h"

#include <cstring>

#include "ascii.h"

namespace vcard {
namespace {

std::string UpperCopy(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = AsciiUpper(c);
    return out;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Physical lines of the buffer, without their CR-LF or LF.
class Lines {
public:
    explicit Lines(std::string_view bytes) : rest(bytes) {
        if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    }
    bool AtEnd() const { return rest.empty(); }
    // The next line without taking it; false at the end.
    bool Peek(std::string_view& line) const {
        if (rest.empty()) return false;
        const char* lf = static_cast<const char*>(memchr(rest.data(), '\n', rest.size()));
        size_t n = lf ? size_t(lf - rest.data()) : rest.size();
        line = rest.substr(0, n);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        taken = lf ? n + 1 : n;
        return true;
    }
    bool Next(std::string_view& line) {
        if (!Peek(line)) return false;
        rest.remove_prefix(taken);
        number++;
        return true;
    }
    int number = 0; // of the line last taken

private:
    std::string_view rest;
    mutable size_t taken = 0;
};

// Where the first colon outside double quotes is; npos when there is none.
size_t ValueColon(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == ':' && !quoted)
            return i;
    }
    return std::string_view::npos;
}

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// Splits s at sep outside double quotes.
template <typename Each> void SplitOutsideQuotes(std::string_view s, char sep, Each each) {
    bool quoted = false;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); i++) {
        if (i == s.size() || (s[i] == sep && !quoted)) {
            each(s.substr(start, i - start));
            start = i + 1;
        } else if (s[i] == '"') {
            quoted = !quoted;
        }
    }
}

std::string Unquoted(std::string_view s) {
    s = TrimBlanks(s);
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '"') out += c;
    return out;
}

bool IsEncodingWord(std::string_view v) {
    return EqualNoCase(v, "QUOTED-PRINTABLE") || EqualNoCase(v, "BASE64") ||
           EqualNoCase(v, "8BIT") || EqualNoCase(v, "7BIT") || EqualNoCase(v, "B");
}

void AddParameter(Property& p, std::string_view segment) {
    size_t eq = segment.find('=');
    Parameter param;
    if (eq == std::string_view::npos) {
        // 2.1 writes TEL;WORK;VOICE and ENCODING words alone.
        std::string word = Unquoted(segment);
        if (word.empty()) return;
        param.name = IsEncodingWord(word) ? "ENCODING" : "TYPE";
        SplitOutsideQuotes(word, ',', [&](std::string_view t) {
            if (!TrimBlanks(t).empty()) param.values.emplace_back(TrimBlanks(t));
        });
    } else {
        // A name is letters, digits and dashes; anything else in it is dropped, so that the
        // parameter writes back as it reads.
        for (char c : segment.substr(0, eq))
            if (IsNameChar(c)) param.name += AsciiUpper(c);
        // TYPE="work,voice" is a list of two types, whatever the quotes say.
        bool list = param.name == "TYPE";
        SplitOutsideQuotes(segment.substr(eq + 1), ',', [&](std::string_view v) {
            std::string value = Unquoted(v);
            if (!list) {
                if (!value.empty()) param.values.push_back(std::move(value));
                return;
            }
            SplitOutsideQuotes(value, ',', [&](std::string_view t) {
                if (!TrimBlanks(t).empty()) param.values.emplace_back(TrimBlanks(t));
            });
        });
    }
    for (Parameter& existing : p.parameters) {
        if (existing.name == param.name) {
            for (std::string& v : param.values)
                existing.values.push_back(std::move(v));
            return;
        }
    }
    p.parameters.push_back(std::move(param));
}

// Fills p from "group.NAME;params:value"; false when the line is not a property.
bool ParseProperty(std::string_view line, Property& p, const char*& why) {
    size_t colon = ValueColon(line);
    if (colon == std::string_view::npos) {
        why = "a line without a colon";
        return false;
    }
    std::string_view head = line.substr(0, colon);
    size_t semicolon = head.find(';');
    std::string_view name = head.substr(0, semicolon);
    size_t dot = name.rfind('.');
    std::string_view group =
        dot == std::string_view::npos ? std::string_view() : name.substr(0, dot);
    if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
    name = TrimBlanks(name);
    bool valid = !name.empty();
    for (char c : name)
        valid = valid && IsNameChar(c);
    for (char c : group)
        valid = valid && (IsNameChar(c) || c == '.');
    if (!valid) {
        why = "not a property name";
        return false;
    }
    p.group.assign(group);
    p.name = UpperCopy(name);
    p.parameters.clear();
    if (semicolon != std::string_view::npos)
        SplitOutsideQuotes(head.substr(semicolon + 1), ';',
                           [&](std::string_view segment) { AddParameter(p, segment); });
    p.value.assign(line.substr(colon + 1));
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = AsciiUpper(c);
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string DecodeQuotedPrintable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] != '=') {
            out += s[i];
            continue;
        }
        int hi = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
        int lo = i + 2 < s.size() ? HexDigit(s[i + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
            out += char(hi * 16 + lo);
            i += 2;
        } else if (i + 1 == s.size()) {
            // a soft line break left at the end
        } else {
            out += '=';
        }
    }
    return out;
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Windows-1252 differs from ISO-8859-1 in 0x80..0x9F; its five unused bytes stay as they are.
constexpr unsigned short kWindows1252[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

unsigned Latin9(unsigned char c) {
    switch (c) {
    case 0xA4:
        return 0x20AC;
    case 0xA6:
        return 0x0160;
    case 0xA8:
        return 0x0161;
    case 0xB4:
        return 0x017D;
    case 0xB8:
        return 0x017E;
    case 0xBC:
        return 0x0152;
    case 0xBD:
        return 0x0153;
    case 0xBE:
        return 0x0178;
    default:
        return c;
    }
}

enum class Charset { Utf8, Latin1, Latin9, Windows1252 };

Charset CharsetOf(const Property& p) {
    const Parameter* c = p.Find("CHARSET");
    if (!c || c->values.empty()) return Charset::Utf8;
    std::string name;
    for (char ch : c->values.front())
        if (ch != '-' && ch != '_') name += AsciiUpper(ch);
    if (name == "ISO88591" || name == "LATIN1" || name == "ISOLATIN1") return Charset::Latin1;
    if (name == "ISO885915" || name == "LATIN9") return Charset::Latin9;
    if (name == "WINDOWS1252" || name == "CP1252" || name == "WIN1252") return Charset::Windows1252;
    return Charset::Utf8; // UTF-8, US-ASCII, and names we do not know: bytes as they are
}

std::string ToUtf8(std::string_view s, Charset charset) {
    if (charset == Charset::Utf8) return std::string(s);
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (unsigned char c : s) {
        unsigned code = c;
        if (charset == Charset::Windows1252 && c >= 0x80 && c < 0xA0)
            code = kWindows1252[c - 0x80];
        else if (charset == Charset::Latin9)
            code = Latin9(c);
        AppendUtf8(out, code);
    }
    return out;
}

// The value's bytes before unescaping: quoted-printable decoded, in UTF-8, CR-LF as LF.
std::string DecodedBytes(const Property& p) {
    if (p.parameters.empty() && p.value.find('\r') == std::string::npos) return p.value;
    std::string s = p.IsQuotedPrintable() ? DecodeQuotedPrintable(p.value) : p.value;
    Charset charset = CharsetOf(p);
    if (charset != Charset::Utf8) s = ToUtf8(s, charset);
    if (s.find('\r') == std::string::npos) return s;
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); i++)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
    return out;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Resolves escapes; an unknown escape is kept as written (a Windows path in a 2.1 note).
// Escaped characters are never trimmed. With commasToSpaces an unescaped comma (a list
// separator inside a structured part) becomes a space.
std::string Unescape(std::string_view s, bool trim, bool commasToSpaces) {
    // Most values hold nothing to resolve.
    if (s.find('\\') == std::string_view::npos &&
        (!commasToSpaces || s.find(',') == std::string_view::npos)) {
        if (!trim) return std::string(s);
        size_t begin = 0, end = s.size();
        while (begin < end && IsBlank(s[begin]))
            begin++;
        while (end > begin && IsBlank(s[end - 1]))
            end--;
        return std::string(s.substr(begin, end - begin));
    }
    std::string out;
    out.reserve(s.size());
    size_t firstKept = std::string::npos, lastKept = 0; // escaped characters in out
    for (size_t i = 0; i < s.size(); i++) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
            char e = s[++i];
            char plain;
            switch (e) {
            case 'n':
            case 'N':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case ',':
            case ';':
            case ':':
            case '\\':
            case ' ':
            case '\t':
                plain = e;
                break;
            default:
                out += '\\';
                out += e;
                continue;
            }
            if (firstKept == std::string::npos) firstKept = out.size();
            lastKept = out.size() + 1;
            out += plain;
        } else {
            out += (commasToSpaces && c == ',') ? ' ' : c;
        }
    }
    if (!trim) return out;
    size_t begin = 0, end = out.size();
    size_t beginLimit = firstKept == std::string::npos ? end : firstKept;
    while (begin < beginLimit && IsBlank(out[begin]))
        begin++;
    size_t endLimit = firstKept == std::string::npos ? begin : lastKept;
    while (end > endLimit && end > begin && IsBlank(out[end - 1]))
        end--;
    return out.substr(begin, end - begin);
}

} // namespace

const Parameter* Property::Find(std::string_view parameter) const {
    for (const Parameter& p : parameters)
        if (EqualNoCase(p.name, parameter)) return &p;
    return nullptr;
}

bool Property::HasType(std::string_view type) const {
    const Parameter* t = Find("TYPE");
    if (!t) return false;
    for (const std::string& v : t->values)
        if (EqualNoCase(v, type)) return true;
    return false;
}

bool Property::IsQuotedPrintable() const {
    const Parameter* e = Find("ENCODING");
    if (!e) return false;
    for (const std::string& v : e->values)
        if (EqualNoCase(v, "QUOTED-PRINTABLE")) return true;
    return false;
}

bool Property::IsBinary() const {
    const Parameter* e = Find("ENCODING");
    if (!e) return false;
    for (const std::string& v : e->values)
        if (EqualNoCase(v, "B") || EqualNoCase(v, "BASE64")) return true;
    return false;
}

std::string Property::Text(bool trim) const {
    if (IsBinary()) return {};
    return Unescape(DecodedBytes(*this), trim, false);
}

std::vector<std::string> Property::Components() const {
    std::vector<std::string> parts;
    if (IsBinary()) return parts;
    std::string bytes = DecodedBytes(*this);
    size_t start = 0;
    for (size_t i = 0; i <= bytes.size(); i++) {
        if (i < bytes.size() && bytes[i] == '\\') {
            i++;
            continue;
        }
        if (i == bytes.size() || bytes[i] == ';') {
            parts.push_back(Unescape(std::string_view(bytes).substr(start, i - start), true, true));
            start = i + 1;
        }
    }
    return parts;
}

const Property* Card::Find(std::string_view name) const {
    for (const Property& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

ReadResult Read(std::string_view bytes, const std::function<void(const Card&)>& each) {
    ReadResult result;
    Lines lines(bytes);
    Card card;
    // Properties are parsed in place into the card's slots, which the next card reuses.
    size_t used = 0;
    bool inCard = false, broken = false;
    std::string logical;

    auto start = [&](int number) {
        inCard = true;
        broken = false;
        result.isVCard = true;
        card.version.clear();
        card.line = number;
        used = 0;
    };
    auto finish = [&]() {
        if (inCard && !broken) {
            card.properties.resize(used);
            result.cards++;
            each(card);
        }
        inCard = false;
        used = 0;
    };
    auto fail = [&](int line, const char* why) {
        if (broken) return;
        broken = true;
        result.unreadable++;
        if (result.firstError.empty())
            result.firstError = "line " + std::to_string(line) + ": " + why;
    };

    std::string_view line, next;
    while (lines.Next(line)) {
        int number = lines.number;
        if (TrimBlanks(line).empty()) continue;
        std::string_view text = line;
        // A folded property name or parameter list: join until the value's colon shows.
        if (ValueColon(line) == std::string::npos && lines.Peek(next) && !next.empty() &&
            (next[0] == ' ' || next[0] == '\t')) {
            logical.assign(line);
            while (ValueColon(logical) == std::string::npos && lines.Peek(next) && !next.empty() &&
                   (next[0] == ' ' || next[0] == '\t')) {
                lines.Next(next);
                logical.append(next.substr(1));
            }
            text = logical;
        }
        if (used == card.properties.size()) card.properties.emplace_back();
        Property& p = card.properties[used];
        const char* why = nullptr;
        bool parsed = ParseProperty(text, p, why);

        if (!inCard) {
            if (parsed && p.name == "BEGIN" && EqualNoCase(TrimBlanks(p.value), "VCARD"))
                start(number);
            continue; // text outside any card is not ours to read
        }
        if (!parsed) {
            // Unindented base64 lines of a 2.1 photo carry no colon.
            if (used > 0 && card.properties[used - 1].IsBinary() &&
                ValueColon(text) == std::string::npos) {
                card.properties[used - 1].value.append(TrimBlanks(text));
                continue;
            }
            fail(number, why);
            continue;
        }
        if (p.IsQuotedPrintable()) {
            // Soft line breaks: a value ending in "=" goes on at the start of the next line.
            while (!p.value.empty() && p.value.back() == '=' && lines.Peek(next) &&
                   !EqualNoCase(TrimBlanks(next), "END:VCARD")) {
                lines.Next(next);
                p.value.pop_back();
                p.value.append(next);
            }
        } else {
            while (lines.Peek(next) && !next.empty() && (next[0] == ' ' || next[0] == '\t')) {
                lines.Next(next);
                p.value.append(next.substr(1));
            }
        }
        if (p.name == "BEGIN" && EqualNoCase(TrimBlanks(p.value), "VCARD")) {
            finish(); // the card before had no END
            start(number);
        } else if (p.name == "END") {
            finish();
        } else if (p.name == "VERSION") {
            card.version.assign(TrimBlanks(p.value));
        } else {
            p.line = number;
            used++;
        }
    }
    finish();
    return result;
}

std::vector<Card> ReadAll(std::string_view bytes, ReadResult* result) {
    std::vector<Card> cards;
    ReadResult r = Read(bytes, [&](const Card& c) { cards.push_back(c); });
    if (result) *result = r;
    return cards;
}

} // namespace vcard

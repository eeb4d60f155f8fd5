// A property of a read card: its parameters, and its value decoded into text (quoted-printable,
// character sets, escapes).
#include "vcard.h"

#include "ascii.h"

namespace vcard {
namespace {

std::string DecodeQuotedPrintable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] != '=') {
            out += s[i];
            continue;
        }
        int hi = i + 1 < s.size() ? HexValue(s[i + 1]) : -1;
        int lo = i + 2 < s.size() ? HexValue(s[i + 2]) : -1;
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

} // namespace vcard

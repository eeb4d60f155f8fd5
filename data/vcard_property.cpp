// A property of a read card: its parameters, and its value decoded into text (quoted-printable,
// character sets, escapes).
#include "vcard.h"

#include "ascii.h"
#include "base64.h"
#include "charset.h"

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

// The value's bytes before unescaping: quoted-printable decoded, turned into UTF-8 from its
// CHARSET (or, without one, from UTF-8 where valid and Windows-1252 where not), CR-LF as LF.
// The escapes are read only after this, so a backslash inside a Shift_JIS character stays
// part of it.
std::string DecodedBytes(const Property& p) {
    bool plain = p.parameters.empty() && p.value.find('\r') == std::string::npos;
    if (plain && IsValidUtf8(p.value)) return p.value;
    std::string s = p.IsQuotedPrintable() ? DecodeQuotedPrintable(p.value) : p.value;
    const Parameter* charset = p.Find("CHARSET");
    std::string text;
    if (!charset || charset->values.empty() || !AppendAsUtf8(s, charset->values.front(), text))
        text = IsValidUtf8(s) ? std::move(s) : Utf8OrWindows1252(s);
    if (text.find('\r') == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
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
    // Most values are plain UTF-8 with nothing to decode or resolve: one copy.
    if (parameters.empty() && value.find('\\') == std::string::npos &&
        value.find('\r') == std::string::npos &&
        IsValidUtf8(value)) {
        size_t begin = 0, end = value.size();
        while (trim && begin < end && IsBlank(value[begin]))
            begin++;
        while (trim && end > begin && IsBlank(value[end - 1]))
            end--;
        return value.substr(begin, end - begin);
    }
    if (IsBinary()) return {};
    return Unescape(DecodedBytes(*this), trim, false);
}

Property::Decoding Property::HowDecoded() const {
    if (parameters.empty()) return IsValidUtf8(value) ? Decoding::Utf8 : Decoding::Windows1252;
    if (IsBinary()) return Decoding::Utf8;
    const Parameter* charset = Find("CHARSET");
    bool named = charset && !charset->values.empty();
    if (named && !IsValidUtf8(charset->values.front())) named = false;
    std::string probe;
    if (named && AppendAsUtf8("", charset->values.front(), probe)) return Decoding::Named;
    std::string_view bytes = value;
    std::string decoded;
    if (IsQuotedPrintable()) bytes = decoded = DecodeQuotedPrintable(value);
    if (IsValidUtf8(bytes)) return Decoding::Utf8;
    return named ? Decoding::UnknownCharset : Decoding::Windows1252;
}

std::string Property::Exact(std::string text) const {
    if (parameters.empty()) return text;
    const Parameter* kept = Find(kBytesParameter);
    if (!kept || kept->values.size() != 1) return text;
    std::string bytes;
    if (!Base64Decoded(kept->values.front(), bytes) || Utf8OrWindows1252(bytes) != text)
        return text;
    return bytes;
}

// The escaped bytes split at each separator that no backslash escapes, each piece unescaped.
static std::vector<std::string> SplitUnescaped(const std::string& bytes, char separator,
                                               bool keepEmpty) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= bytes.size(); i++) {
        if (i + 1 < bytes.size() && bytes[i] == '\\') {
            i++;
            continue;
        }
        if (i >= bytes.size() || bytes[i] == separator) {
            std::string piece =
                Unescape(std::string_view(bytes).substr(start, i - start), true, separator == ';');
            if (keepEmpty || !piece.empty()) pieces.push_back(std::move(piece));
            start = i + 1;
        }
    }
    return pieces;
}

std::vector<std::string> Property::Values() const {
    if (IsBinary()) return {};
    return SplitUnescaped(DecodedBytes(*this), ',', false);
}

std::vector<std::string> Property::Components() const {
    if (IsBinary()) return {};
    return SplitUnescaped(DecodedBytes(*this), ';', true);
}

} // namespace vcard

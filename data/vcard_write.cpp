// Writing vCards: escaping text values, parameters, and folding lines at 75 octets.
#include "vcard.h"

#include "charset.h"

namespace vcard {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Appends line with CR-LF, folded so that no line passes 75 octets; a fold never falls
// inside a UTF-8 character (unless the bytes are not UTF-8 for that long).
void Folded(std::string& out, std::string_view line) {
    size_t limit = 75;
    while (line.size() > limit) {
        size_t cut = limit;
        for (int back = 0; back < 3 && cut > 1 && IsContinuationByte(line[cut]); back++)
            cut--;
        if (IsContinuationByte(line[cut])) cut = limit;
        out.append(line.substr(0, cut));
        out.append("\r\n ");
        line.remove_prefix(cut);
        limit = 74; // the leading space counts
    }
    out.append(line);
    out.append("\r\n");
}

// A quoted-printable value folds with soft line breaks ("=" at the end of a line), never
// inside an "=XX" and never inside the name and parameters, which a reader needs whole.
void AppendSoftBroken(std::string& out, std::string_view head, std::string_view value) {
    out.append(head);
    size_t budget = head.size() < 70 ? 74 - head.size() : 4;
    while (value.size() > budget + 1) {
        size_t cut = budget;
        if (value[cut - 1] == '=')
            cut -= 1;
        else if (cut >= 2 && value[cut - 2] == '=')
            cut -= 2;
        if (cut == 0) cut = budget; // "==": nothing to keep together
        out.append(value.substr(0, cut));
        out.append("=\r\n");
        value.remove_prefix(cut);
        budget = 74;
    }
    out.append(value);
    out.append("\r\n");
}

bool NeedsQuotes(std::string_view v) {
    for (char c : v)
        if (c == ':' || c == ';' || c == ',') return true;
    return false;
}

// A value as UTF-8: a character set of its own (not quoted-printable, whose bytes are ASCII
// and whose CHARSET tells a reader how to read them) turned into UTF-8, stray bytes as
// Windows-1252. Sets converted reports that its CHARSET no longer applies.
std::string_view Utf8Value(const Property& p, std::string& buffer, bool& converted) {
    converted = false;
    if (p.IsBinary() || p.IsQuotedPrintable()) return p.value;
    const Parameter* charset = p.Find("CHARSET");
    if (charset && !charset->values.empty()) {
        buffer.clear();
        if (AppendAsUtf8(p.value, charset->values.front(), buffer)) {
            converted = true;
            // A line end the character set hid (UTF-16) must not end the written line.
            if (buffer.find('\n') != std::string::npos || buffer.find('\r') != std::string::npos) {
                std::string escaped;
                for (size_t i = 0; i < buffer.size(); i++) {
                    if (buffer[i] == '\r' || buffer[i] == '\n') {
                        if (buffer[i] == '\r' && i + 1 < buffer.size() && buffer[i + 1] == '\n') i++;
                        escaped += "\\n";
                    } else {
                        escaped += buffer[i];
                    }
                }
                buffer = std::move(escaped);
            }
            return buffer;
        }
    }
    if (IsValidUtf8(p.value)) return p.value;
    buffer = Utf8OrWindows1252(p.value);
    return buffer;
}

} // namespace

std::string Escape(std::string_view text) {
    // Most texts hold nothing to escape.
    bool plain = text.empty() || (text.front() != ' ' && text.front() != '\t' &&
                                  text.back() != ' ' && text.back() != '\t');
    for (size_t i = 0; plain && i < text.size(); i++) {
        char c = text[i];
        plain = c != '\\' && c != ',' && c != ';' && c != '\n' && c != '\r';
    }
    if (plain) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        bool edge = i == 0 || i + 1 == text.size();
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ',':
            out += "\\,";
            break;
        case ';':
            out += "\\;";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case ' ':
        case '\t':
            if (edge) out += '\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

void AppendLine(std::string& out, std::string_view line) {
    Folded(out, line);
}

void AppendProperty(std::string& out, const Property& p) {
    thread_local std::string line, buffer;
    bool converted;
    std::string_view value = Utf8Value(p, buffer, converted);
    line.clear();
    if (!p.group.empty()) {
        line += p.group;
        line += '.';
    }
    line += p.name;
    for (const Parameter& param : p.parameters) {
        if (converted && param.name == "CHARSET") continue;
        line += ';';
        line += param.name;
        for (size_t i = 0; i < param.values.size(); i++) {
            line += i ? ',' : '=';
            const std::string& v = param.values[i];
            std::string clean = IsValidUtf8(v) ? std::string() : Utf8OrWindows1252(v);
            std::string_view shown = clean.empty() ? std::string_view(v) : clean;
            bool quoted = NeedsQuotes(shown);
            if (quoted) line += '"';
            line += shown;
            if (quoted) line += '"';
        }
    }
    line += ':';
    if (p.IsQuotedPrintable()) {
        AppendSoftBroken(out, line, p.value);
        return;
    }
    line += value;
    Folded(out, line);
}

void AppendCard(std::string& out, const Card& card) {
    out += "BEGIN:VCARD\r\n";
    if (!card.version.empty()) {
        out += "VERSION:";
        out += IsValidUtf8(card.version) ? card.version : Utf8OrWindows1252(card.version);
        out += "\r\n";
    }
    for (const Property& p : card.properties)
        AppendProperty(out, p);
    out += "END:VCARD\r\n";
}

std::string WriteCard(const Card& card) {
    std::string out;
    AppendCard(out, card);
    return out;
}

} // namespace vcard

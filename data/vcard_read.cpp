// Reading vCards: lines, unfolding, property names, parameters and values (a value decoded into
// text is the property's, in vcard_property.cpp). Lenient where real writers differ (2.1 bare
// types, quoted-printable soft breaks, lower-case keywords, LF line ends, a missing END), strict
// where a line cannot be a property.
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

} // namespace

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

// Reading vCards: lines, unfolding, property names, parameters and values (a value decoded into
// text is the property's, in vcard_property.cpp). Lenient where real writers differ (2.1 bare
// types, quoted-printable soft breaks, backslash continuations, lower-case keywords, any line
// end, comments, a missing END, cards inside cards, files in UTF-16 or UTF-32); a line that
// cannot be a property is skipped and counted, and its card is kept.
#include "translate.h"
#include "vcard.h"

#include <algorithm>
#include <cstring>

#include "ascii.h"
#include "charset.h"

namespace vcard {
using namespace std::literals;

namespace {

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Physical lines of the buffer without their ends: LF, CR LF, a lone CR (old Macs) and
// CR CR LF (an iOS export) each end one line.
class Lines {
public:
    explicit Lines(std::string_view bytes) : rest(bytes) {}
    bool AtEnd() const { return rest.empty(); }
    // The next line without taking it; false at the end. Asking again costs nothing.
    bool Peek(std::string_view& line) const {
        if (rest.empty()) return false;
        if (!peeked) Scan();
        line = next;
        return true;
    }
    bool Next(std::string_view& line) {
        if (!Peek(line)) return false;
        rest.remove_prefix(taken);
        peeked = false;
        number++;
        return true;
    }
    int number = 0; // of the line last taken

private:
    void Scan() const {
        const char* base = rest.data();
        const char* lf = static_cast<const char*>(memchr(base, '\n', rest.size()));
        size_t n = lf ? size_t(lf - base) : rest.size();
        const char* cr = static_cast<const char*>(memchr(base, '\r', n));
        if (!cr || (lf && cr == lf - 1)) { // LF, or CR LF: the usual line
            next = rest.substr(0, cr ? n - 1 : n);
            taken = lf ? n + 1 : n;
        } else {
            size_t end = size_t(cr - base), after = end;
            while (after < rest.size() && rest[after] == '\r')
                after++;
            if (after < rest.size() && rest[after] == '\n')
                after++; // CR CR LF: one end
            else if (after > end + 1)
                after = end + 1; // CR CR without LF: two ends
            next = rest.substr(0, end);
            taken = after;
        }
        peeked = true;
    }
    std::string_view rest;
    mutable std::string_view next;
    mutable size_t taken = 0;
    mutable bool peeked = false;
};

// Where the first colon outside double quotes is; npos when there is none.
size_t ValueColon(std::string_view line) {
    const char* base = line.data();
    const char* colon = static_cast<const char*>(memchr(base, ':', line.size()));
    if (!colon) return std::string_view::npos;
    if (!memchr(base, '"', size_t(colon - base))) return size_t(colon - base); // the usual line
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

// Parses one parameter into p's slot at used, which a property of the card before left there
// (its strings keep their room); used grows unless the parameter joins one of the same name.
void AddParameter(Property& p, size_t& used, std::string_view segment) {
    if (used == p.parameters.size()) p.parameters.emplace_back();
    Parameter& param = p.parameters[used];
    param.name.clear();
    param.values.clear();
    auto addType = [&](std::string_view t) {
        if (!TrimBlanks(t).empty()) param.values.emplace_back(TrimBlanks(t));
    };
    size_t eq = segment.find('=');
    if (eq == std::string_view::npos) {
        // 2.1 writes TEL;WORK;VOICE and ENCODING words alone.
        std::string word = Unquoted(segment);
        if (word.empty()) return;
        param.name = IsEncodingWord(word) ? "ENCODING" : "TYPE";
        SplitOutsideQuotes(word, ',', addType);
    } else {
        // A name is letters, digits and dashes; anything else in it is dropped, so that the
        // parameter writes back as it reads.
        for (char c : segment.substr(0, eq))
            if (IsNameChar(c)) param.name += AsciiUpper(c);
        // TYPE="work,voice" is a list of two types, whatever the quotes say.
        bool list = param.name == "TYPE"sv;
        SplitOutsideQuotes(segment.substr(eq + 1), ',', [&](std::string_view v) {
            if (v.find('"') == std::string_view::npos) {
                if (!TrimBlanks(v).empty()) param.values.emplace_back(TrimBlanks(v));
                return;
            }
            std::string value = Unquoted(v);
            if (!list) {
                if (!value.empty()) param.values.push_back(std::move(value));
                return;
            }
            SplitOutsideQuotes(value, ',', addType);
        });
    }
    for (size_t i = 0; i < used; i++) {
        Parameter& existing = p.parameters[i];
        if (existing.name == param.name) {
            for (std::string& v : param.values)
                existing.values.push_back(std::move(v));
            return;
        }
    }
    used++;
}

// Fills p from "group.NAME;params:value" whose value colon is at colon (ValueColon); false
// when the line is not a property.
bool ParseProperty(std::string_view line, size_t colon, Property& p, const char*& why) {
    if (colon == std::string_view::npos) {
        why = TRANSLATE("no colon");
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
        why = TRANSLATE("not a property name");
        return false;
    }
    p.group.assign(group);
    p.name.assign(name);
    for (char& c : p.name)
        c = AsciiUpper(c);
    size_t used = 0;
    if (semicolon != std::string_view::npos)
        SplitOutsideQuotes(head.substr(semicolon + 1), ';',
                           [&](std::string_view segment) { AddParameter(p, used, segment); });
    p.parameters.resize(used);
    p.value.assign(line.substr(colon + 1));
    return true;
}

bool IsCardBoundary(const Property& p, const char* word) {
    return p.name == word && EqualNoCase(TrimBlanks(p.value), "VCARD");
}

// A 2.1 value whose line ends in a lone backslash goes on at the next line when that line
// holds no colon (and so cannot be a property). The backslash is looked for in the decoded
// text where the character set may hide one inside a character.
bool EndsInContinuation(const Property& p) {
    size_t backslashes = 0;
    for (size_t i = p.value.size(); i > 0 && p.value[i - 1] == '\\'; i--)
        backslashes++;
    if (backslashes % 2 == 0) return false;
    const Parameter* charset = p.Find("CHARSET");
    if (!charset || charset->values.empty() || !IsMultibyteCharset(charset->values.front()))
        return true;
    std::string text;
    if (!AppendAsUtf8(p.value, charset->values.front(), text)) return true;
    return !text.empty() && text.back() == '\\';
}

// Cards inside cards (a 2.1 AGENT) are read as cards of their own; the card around them goes
// on after their END. A BEGIN deeper than this ends the innermost card instead, as a card
// whose END is missing.
constexpr size_t kMaxDepth = 4;

// The first line skipped, as the import's summary names it.
std::string SkippedLine(int line, const std::string& why) {
    return TranslateFormat("line %line%: %why%", {{"line", std::to_string(line)}, {"why", why}});
}

} // namespace

ReadResult Read(std::string_view bytes, const std::function<void(const Card&)>& each) {
    ReadResult result;
    size_t mark = 0;
    FileEncoding encoding = EncodingOfFile(bytes, &mark);
    std::string converted;
    bool transcoded = encoding != FileEncoding::Utf8;
    if (transcoded) {
        converted = FileAsUtf8(bytes, encoding, mark);
        bytes = converted;
    } else {
        bytes.remove_prefix(mark);
    }
    Lines lines(bytes);
    // Properties are parsed in place into the card's slots, which the next card reuses.
    struct Level {
        Card card;
        size_t used = 0;
    };
    Level levels[kMaxDepth];
    size_t depth = 0;
    std::string logical;

    auto start = [&](int number) {
        if (depth == kMaxDepth) {
            Level& inner = levels[depth - 1];
            inner.card.properties.resize(inner.used);
            result.cards++;
            each(inner.card);
        } else {
            depth++;
        }
        result.isVCard = true;
        Level& level = levels[depth - 1];
        level.card.version.clear();
        level.card.line = number;
        level.used = 0;
    };
    auto finish = [&]() {
        Level& level = levels[depth - 1];
        level.card.properties.resize(level.used);
        result.cards++;
        each(level.card);
        level.used = 0;
        depth--;
    };
    auto skip = [&](int line, const char* why) {
        result.skippedLines++;
        if (result.firstSkipped.empty()) {
            result.firstSkippedLine = line;
            result.firstSkippedWhy = why;
            result.firstSkipped = SkippedLine(line, why);
        }
    };

    std::string_view line, next;
    Property scratch;
    while (lines.Next(line)) {
        int number = lines.number;
        std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) continue;
        if (trimmed.front() == '#') continue; // a comment some writers put between properties
        std::string_view text = line;
        size_t colon = ValueColon(line);
        // A folded property name or parameter list: join until the value's colon shows.
        if (colon == std::string::npos && lines.Peek(next) && !next.empty() &&
            (next[0] == ' ' || next[0] == '\t')) {
            logical.assign(line);
            while (colon == std::string::npos && lines.Peek(next) && !next.empty() &&
                   (next[0] == ' ' || next[0] == '\t')) {
                lines.Next(next);
                logical.append(next.substr(1));
                colon = ValueColon(logical);
            }
            text = logical;
        }
        if (depth == 0) {
            const char* why = nullptr;
            if (ParseProperty(text, colon, scratch, why) && IsCardBoundary(scratch, "BEGIN"))
                start(number);
            continue; // text outside any card is not ours to read
        }
        Level& level = levels[depth - 1];
        Card& card = level.card;
        if (level.used == card.properties.size()) card.properties.emplace_back();
        Property& p = card.properties[level.used];
        const char* why = nullptr;
        if (!ParseProperty(text, colon, p, why)) {
            // Unindented base64 lines of a 2.1 photo carry no colon.
            if (level.used > 0 && card.properties[level.used - 1].IsBinary() &&
                colon == std::string::npos) {
                card.properties[level.used - 1].value.append(TrimBlanks(text));
                continue;
            }
            skip(number, why);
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
            // A line break escaped by its backslash, as some 2.1 writers continue a value.
            while (EndsInContinuation(p) && card.version == "2.1"sv && lines.Peek(next) &&
                   !TrimBlanks(next).empty() && ValueColon(next) == std::string::npos) {
                lines.Next(next);
                p.value += 'n';
                p.value.append(next);
            }
        }
        if (transcoded && !p.IsQuotedPrintable())
            std::erase_if(p.parameters, [](const Parameter& q) { return q.name == "CHARSET"sv; });
        if (IsCardBoundary(p, "BEGIN")) {
            start(number);
        } else if (p.name == "END"sv) {
            finish();
        } else if (p.name == "VERSION"sv) {
            card.version.assign(TrimBlanks(p.value));
        } else {
            p.line = number;
            level.used++;
        }
    }
    result.lines = lines.number;
    result.unfinished = int(depth);
    while (depth > 0)
        finish(); // cards whose END is missing: the file was cut short
    return result;
}

std::vector<size_t> CardCuts(std::string_view bytes, size_t parts) {
    std::vector<size_t> cuts;
    size_t mark = 0;
    if (parts < 2 || EncodingOfFile(bytes, &mark) != FileEncoding::Utf8) return cuts;
    // A cut goes right after "\nEND:VCARD\n" (or CR LF) where "BEGIN:VCARD" and a line end
    // follow: no soft break, fold or continuation joins either line to another.
    auto cutAt = [&](size_t begin) {
        auto endsLine = [&](size_t i) {
            return i < bytes.size() && (bytes[i] == '\r' || bytes[i] == '\n');
        };
        if (!endsLine(begin + 11)) return false;
        std::string_view before = bytes.substr(0, begin);
        if (before.ends_with("\r\n"))
            before.remove_suffix(2);
        else if (before.ends_with("\n"))
            before.remove_suffix(1);
        else
            return false;
        return before.ends_with("\nEND:VCARD");
    };
    size_t share = bytes.size() / parts;
    for (size_t k = 1; k < parts; k++) {
        size_t from = std::max(k * share, cuts.empty() ? mark : cuts.back() + 1);
        size_t limit = std::min(bytes.size(), (k + 1) * share);
        for (size_t at = bytes.find("\nBEGIN:VCARD", from);
             at != std::string_view::npos && at < limit; at = bytes.find("\nBEGIN:VCARD", at + 1)) {
            if (cutAt(at + 1)) {
                cuts.push_back(at + 1);
                break;
            }
        }
    }
    return cuts;
}

void AddUp(ReadResult& a, const ReadResult& next) {
    a.isVCard = a.isVCard || next.isVCard;
    a.cards += next.cards;
    a.skippedLines += next.skippedLines;
    if (a.firstSkippedLine == 0 && next.firstSkippedLine > 0) {
        a.firstSkippedLine = a.lines + next.firstSkippedLine;
        a.firstSkippedWhy = next.firstSkippedWhy;
        a.firstSkipped = SkippedLine(a.firstSkippedLine, a.firstSkippedWhy);
    }
    a.lines += next.lines;
    a.unfinished = next.unfinished;
}

std::vector<Card> ReadAll(std::string_view bytes, ReadResult* result) {
    std::vector<Card> cards;
    ReadResult r = Read(bytes, [&](const Card& c) { cards.push_back(c); });
    if (result) *result = r;
    return cards;
}

} // namespace vcard

#include "contact_search.h"

#include "data.h"
#include "phone_uri.h"

#include <algorithm>
#include <cstring>

namespace {

// Base letters of U+00C0 .. U+017F; '*' marks a letter that folds to two ('ae', 'oe', 'ss' ...)
// and '-' one that is not a letter and stays.
constexpr char kLatin[] = "aaaaaa*ceeeeiiii"
                          "dnooooo-ouuuuy**"
                          "aaaaaa*ceeeeiiii"
                          "dnooooo-ouuuuy*y"
                          "aaaaaacccccccddd"
                          "ddeeeeeeeeeegggg"
                          "gggghhhhiiiiiiii"
                          "ii**jjkkklllllll"
                          "lllnnnnnnnnnoooo"
                          "oo**rrrrrrssssss"
                          "ssttttttuuuuuuuu"
                          "uuuuwwyyyzzzzzzs";

const char* TwoLetters(unsigned code) {
    switch (code) {
    case 0xC6:
    case 0xE6:
        return "ae";
    case 0xDE:
    case 0xFE:
        return "th";
    case 0xDF:
        return "ss";
    case 0x132:
    case 0x133:
        return "ij";
    case 0x152:
    case 0x153:
        return "oe";
    default:
        return nullptr;
    }
}

// A Greek or Cyrillic letter in lower case without its accent ("Ά" -> "α", "ς" -> "σ",
// "Ё" -> "е"); other code points come back as they are. Stays in U+0380 .. U+04FF.
unsigned FoldGreekCyrillic(unsigned code) {
    if (code >= 0x391 && code <= 0x3AB)
        code += 0x20; // capitals, Ϊ and Ϋ included
    else if (code >= 0x410 && code <= 0x42F)
        return code + 0x20;
    else if (code >= 0x400 && code <= 0x40F)
        code += 0x50;
    switch (code) {
    case 0x386:
    case 0x3AC:
        return 0x3B1; // α
    case 0x388:
    case 0x3AD:
        return 0x3B5; // ε
    case 0x389:
    case 0x3AE:
        return 0x3B7; // η
    case 0x38A:
    case 0x3AF:
    case 0x3CA:
    case 0x390:
        return 0x3B9; // ι
    case 0x38C:
    case 0x3CC:
        return 0x3BF; // ο
    case 0x38E:
    case 0x3CD:
    case 0x3CB:
    case 0x3B0:
        return 0x3C5; // υ
    case 0x38F:
    case 0x3CE:
        return 0x3C9; // ω
    case 0x3C2:
        return 0x3C3; // final sigma
    case 0x451:
        return 0x435; // ё
    default:
        return code;
    }
}

// Writes the folded text at out, which has room for text.size() bytes (folding never makes a
// text longer), and returns the end.
char* FoldInto(char* out, std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                *out++ = char(c + 32);
            else
                *out++ = (c < 0x20 || c == 0x7F) ? ' ' : char(c);
            p++;
            continue;
        }
        // Two-byte UTF-8 in U+00C0 .. U+017F: C3 80 .. C5 BF.
        if (c >= 0xC3 && c <= 0xC5 && p + 1 < end && (p[1] & 0xC0) == 0x80) {
            unsigned code = ((c & 0x1F) << 6) | (p[1] & 0x3F);
            char base = kLatin[code - 0xC0];
            if (base == '*') {
                const char* two = TwoLetters(code);
                *out++ = two[0];
                *out++ = two[1];
                p += 2;
                continue;
            }
            if (base != '-') {
                *out++ = base;
                p += 2;
                continue;
            }
        }
        // Two-byte UTF-8 in U+0380 .. U+04FF, Greek and Cyrillic: CE 80 .. D3 BF.
        if (c >= 0xCE && c <= 0xD3 && p + 1 < end && (p[1] & 0xC0) == 0x80) {
            unsigned code = FoldGreekCyrillic(((c & 0x1F) << 6) | (p[1] & 0x3F));
            *out++ = char(0xC0 | (code >> 6));
            *out++ = char(0x80 | (code & 0x3F));
            p += 2;
            continue;
        }
        *out++ = char(c);
        p++;
    }
    return out;
}

bool IsPhoneLike(std::string_view text) {
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!strchr(" +-().,/", c))
            return false;
    }
    return digit;
}

} // namespace

std::string FoldForSearch(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(size_t(FoldInto(out.data(), text) - out.data()));
    return out;
}

void ContactSearch::Index(const Data& store) {
    Clear();
    starts.resize(size_t(store.count) + 1);
    digitsAt.resize(size_t(store.count));
    folded.resize(size_t(store.count) * 64);
    size_t used = 0;
    // The texts of a loaded book lie where the file had them, which for a shuffled file is all
    // over memory: fetch the records ahead, and their texts a little less far ahead.
    constexpr int32_t kRecordsAhead = 32, kTextsAhead = 16;
    for (int32_t i = 0; i < store.count; i++) {
        if (i + kRecordsAhead < store.count) __builtin_prefetch(store.people[i + kRecordsAhead]);
        if (i + kTextsAhead < store.count) {
            const Person* ahead = store.people[i + kTextsAhead];
            __builtin_prefetch(ahead->name);
            __builtin_prefetch(ahead->tel);
            __builtin_prefetch(ahead->note);
        }
        const Person& p = *store.people[i];
        std::string_view name = p.name, tel = p.tel, note = p.note;
        size_t most = name.size() + 2 * tel.size() + note.size() + 4;
        if (folded.size() - used < most)
            folded.resize(std::max(folded.size() * 3 / 2, used + most));
        char* base = folded.data();
        char* out = base + used;
        starts[size_t(i)] = uint32_t(used);
        out = FoldInto(out, name);
        *out++ = '\x1f';
        out = FoldInto(out, tel);
        *out++ = '\x1f';
        digitsAt[size_t(i)] = uint32_t(out - base);
        for (char c : tel)
            if (c >= '0' && c <= '9') *out++ = c;
        *out++ = '\x1f';
        out = FoldInto(out, note);
        *out++ = '\n';
        used = size_t(out - base);
    }
    starts[size_t(store.count)] = uint32_t(used);
    folded.resize(used);
}

void ContactSearch::Clear() {
    folded.clear();
    folded.shrink_to_fit();
    starts.clear();
    digitsAt.clear();
}

// Every contact with an occurrence of text; with digitsOnly, only occurrences in its digits.
void ContactSearch::FindFolded(std::string_view text, bool digitsOnly,
                               std::vector<int32_t>& out) const {
    const char* base = folded.data();
    const char* end = base + folded.size();
    const char* from = base;
    size_t contact = 0;
    while (from < end) {
        const void* hit = memmem(from, size_t(end - from), text.data(), text.size());
        if (!hit) break;
        uint32_t at = uint32_t(static_cast<const char*>(hit) - base);
        // Hits come in order: the contact is found by walking on from the last one, or by a
        // binary search when the hit is far ahead.
        if (starts[contact + 1] <= at) {
            if (contact + 8 < starts.size() - 1 && starts[contact + 8] <= at)
                contact =
                    size_t(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
            else
                while (starts[contact + 1] <= at)
                    contact++;
        }
        // The digits run from digitsAt to the next separator.
        bool counts =
            !digitsOnly || (at >= digitsAt[contact] &&
                            !memchr(base + digitsAt[contact], '\x1f', at - digitsAt[contact]));
        if (counts) {
            out.push_back(int32_t(contact));
            from = base + starts[contact + 1];
        } else {
            from = static_cast<const char*>(hit) + 1;
        }
    }
}

void ContactSearch::FindText(std::string_view query, std::vector<int32_t>& matches) const {
    matches.clear();
    FindFolded(query, false, matches);
    if (!IsPhoneLike(query)) return;
    std::string digits = DigitsOf(query);
    if (digits == query) return; // the plain search has looked at the digits already
    std::vector<int32_t> byDigits;
    FindFolded(digits, true, byDigits);
    std::vector<int32_t> both;
    both.reserve(matches.size() + byDigits.size());
    std::set_union(matches.begin(), matches.end(), byDigits.begin(), byDigits.end(),
                   std::back_inserter(both));
    matches.swap(both);
}

// The word in the contact's texts, or (digits not empty) the digits in its number's.
bool ContactSearch::Holds(size_t contact, std::string_view word, std::string_view digits) const {
    const char* base = folded.data();
    const char* from = base + starts[contact];
    size_t length = starts[contact + 1] - starts[contact];
    if (memmem(from, length, word.data(), word.size())) return true;
    if (digits.empty()) return false;
    const char* own = base + digitsAt[contact];
    const char* end = static_cast<const char*>(memchr(own, '\x1f', size_t(from + length - own)));
    return end && memmem(own, size_t(end - own), digits.data(), digits.size());
}

namespace {

// The words of a folded text, longest first (the longest is likely the rarest), or as typed.
std::vector<std::string_view> WordsOf(const std::string& query, bool longestFirst = true) {
    std::vector<std::string_view> words;
    for (size_t at = query.find_first_not_of(' '); at != std::string::npos;
         at = query.find_first_not_of(' ', at)) {
        size_t end = std::min(query.find(' ', at), query.size());
        words.push_back(std::string_view(query).substr(at, end - at));
        at = end;
    }
    if (longestFirst)
        std::stable_sort(words.begin(), words.end(), [](std::string_view a, std::string_view b) {
            return a.size() > b.size();
        });
    return words;
}

} // namespace

void ContactSearch::Narrow(std::string_view text, std::string_view before,
                           std::vector<int32_t>& matches) const {
    std::string query = FoldForSearch(text);
    std::vector<std::string_view> words = WordsOf(query, false);
    // Every word of before but the last, which may have grown, is a word of text already held.
    std::string earlier = FoldForSearch(before);
    size_t held = WordsOf(earlier, false).size();
    if (held > 0 && (earlier.empty() || earlier.back() != ' ')) held--;
    words.erase(words.begin(), words.begin() + std::ptrdiff_t(std::min(held, words.size())));
    std::vector<std::string> digits;
    for (std::string_view word : words)
        digits.push_back(IsPhoneLike(word) ? DigitsOf(word) : "");
    size_t contacts = starts.empty() ? 0 : starts.size() - 1;
    std::erase_if(matches, [&](int32_t c) {
        if (c < 0 || size_t(c) >= contacts) return true;
        for (size_t w = 0; w < words.size(); w++)
            if (!Holds(size_t(c), words[w], digits[w])) return true;
        return false;
    });
}

void ContactSearch::Find(std::string_view text, std::vector<int32_t>& matches) const {
    matches.clear();
    std::string query = FoldForSearch(text);
    std::vector<std::string_view> words = WordsOf(query);
    if (words.empty()) {
        matches.resize(starts.empty() ? 0 : starts.size() - 1);
        for (size_t i = 0; i < matches.size(); i++)
            matches[i] = int32_t(i);
        return;
    }
    // The longest word is looked for in every contact, each other word only in the contacts
    // still in, when those are few, else in every contact again.
    FindText(words[0], matches);
    std::vector<int32_t> found, kept;
    for (size_t w = 1; w < words.size() && !matches.empty(); w++) {
        std::string_view word = words[w];
        if (matches.size() * 16 < starts.size()) {
            std::string digits = IsPhoneLike(word) ? DigitsOf(word) : "";
            std::erase_if(matches, [&](int32_t c) { return !Holds(size_t(c), word, digits); });
            continue;
        }
        FindText(word, found);
        kept.clear();
        std::set_intersection(matches.begin(), matches.end(), found.begin(), found.end(),
                              std::back_inserter(kept));
        matches.swap(kept);
    }
}

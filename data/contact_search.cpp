#include "contact_search.h"

#include "data.h"
#include "phone_uri.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Bytes readable after the folded texts, so that a scan reads whole blocks of 16.
constexpr size_t kPadding = 32;

// The first place in [from, end) where word begins, or nullptr. Sixteen places at a time: those
// where both the word's first and last bytes stand are compared whole. Reads up to 16 bytes
// past end.
const char* FindWord(const char* from, const char* end, std::string_view word) {
    size_t n = word.size();
    if (n == 0) return from;
    if (from >= end || size_t(end - from) < n) return nullptr;
    if (n == 1) return static_cast<const char*>(memchr(from, word[0], size_t(end - from)));
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(word[0]);
    const __m128i last = _mm_set1_epi8(word[n - 1]);
    const char* lastStart = end - n;
    for (const char* p = from; p <= lastStart; p += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const char* at = p + __builtin_ctz(mask);
            if (at > lastStart) return nullptr;
            if (n == 2 || memcmp(at + 1, word.data() + 1, n - 2) == 0) return at;
            mask &= mask - 1;
        }
    }
    return nullptr;
#else
    return static_cast<const char*>(memmem(from, size_t(end - from), word.data(), n));
#endif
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
    folded.resize(used + kPadding, '\0');
}

void ContactSearch::Clear() {
    folded.clear();
    folded.shrink_to_fit();
    starts.clear();
    digitsAt.clear();
}

// The contact whose texts hold the place at, walking on from contact (the contact of an earlier
// place), or by a binary search when at is far ahead.
size_t ContactSearch::ContactAt(uint32_t at, size_t contact) const {
    if (starts[contact + 1] > at) return contact;
    if (contact + 8 < starts.size() - 1 && starts[contact + 8] <= at)
        return size_t(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    while (starts[contact + 1] <= at)
        contact++;
    return contact;
}

// Whether the contact's number's digits (from digitsAt to the next separator) hold digits.
bool ContactSearch::DigitsHold(size_t contact, std::string_view digits) const {
    const char* own = folded.data() + digitsAt[contact];
    const char* end = static_cast<const char*>(
        memchr(own, '\x1f', size_t(folded.data() + starts[contact + 1] - own)));
    return end && FindWord(own, end, digits);
}

// Every contact with an occurrence of text; with digitsOnly, only occurrences in its digits.
void ContactSearch::FindFolded(std::string_view text, bool digitsOnly,
                               std::vector<int32_t>& out) const {
    if (starts.empty()) return;
    const char* base = folded.data();
    const char* end = base + starts.back();
    const char* from = base;
    size_t contact = 0;
    while (from < end) {
        const char* hit = FindWord(from, end, text);
        if (!hit) break;
        uint32_t at = uint32_t(hit - base);
        contact = ContactAt(at, contact);
        // The digits run from digitsAt to the next separator.
        bool counts =
            !digitsOnly || (at >= digitsAt[contact] &&
                            !memchr(base + digitsAt[contact], '\x1f', at - digitsAt[contact]));
        if (counts) {
            out.push_back(int32_t(contact));
            from = base + starts[contact + 1];
        } else {
            from = hit + 1;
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

// Keeps of matches (ascending store indexes) the contacts that hold the folded word, or whose
// number's digits hold those of a word that is a phone number. Contacts that follow each other
// are one stretch of the folded texts, scanned as one: no word holds a separator, so a hit is
// always inside one contact.
void ContactSearch::KeepHolding(std::string_view word, std::vector<int32_t>& matches) const {
    std::string digits = IsPhoneLike(word) ? DigitsOf(word) : "";
    if (digits == word) digits.clear(); // the word itself is looked for in the digits too
    const char* base = folded.data();
    size_t kept = 0;
    for (size_t first = 0; first < matches.size();) {
        size_t last = first;
        while (last + 1 < matches.size() && matches[last + 1] == matches[last] + 1)
            last++;
        size_t contact = size_t(matches[first]);
        const char* from = base + starts[contact];
        const char* end = base + starts[size_t(matches[last]) + 1];
        while (from < end) {
            const char* hit = FindWord(from, end, word);
            size_t found =
                hit ? ContactAt(uint32_t(hit - base), contact) : size_t(matches[last]) + 1;
            // The contacts passed over may still hold the word's digits.
            if (!digits.empty())
                for (; contact < found; contact++)
                    if (DigitsHold(contact, digits)) matches[kept++] = int32_t(contact);
            if (!hit) break;
            matches[kept++] = int32_t(found);
            contact = found + 1;
            from = base + starts[contact];
        }
        first = last + 1;
    }
    matches.resize(kept);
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
    std::vector<std::string_view> earlierWords = WordsOf(earlier, false);
    size_t held = earlierWords.size();
    if (held > 0 && earlier.back() != ' ') {
        held--;
        // A word that becomes a phone number as it grows ("+" to "+3") also finds numbers by
        // their digits, which the rows of before may lack.
        if (held < words.size() && !IsPhoneLike(earlierWords.back()) && IsPhoneLike(words[held])) {
            Find(text, matches);
            return;
        }
    }
    words.erase(words.begin(), words.begin() + std::ptrdiff_t(std::min(held, words.size())));
    size_t contacts = starts.empty() ? 0 : starts.size() - 1;
    std::erase_if(matches, [&](int32_t c) { return c < 0 || size_t(c) >= contacts; });
    if (!std::is_sorted(matches.begin(), matches.end())) std::sort(matches.begin(), matches.end());
    matches.erase(std::unique(matches.begin(), matches.end()), matches.end());
    for (std::string_view word : words)
        KeepHolding(word, matches);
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
    // still in.
    FindText(words[0], matches);
    for (size_t w = 1; w < words.size() && !matches.empty(); w++)
        KeepHolding(words[w], matches);
}

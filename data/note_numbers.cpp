/*
 * Cuts a note into lines and each line at its first colon, then keeps the pairs that pass the
 * length, label and digit tests. Digits serve only to compare numbers; the result holds the
 * trimmed text.
 */
#include "note_numbers.h"

#include "ascii.h"
#include "phone_uri.h"

namespace {

// A label or value of more than this is prose, not a number.
constexpr size_t kMaxPartLength = 200;

std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\r\v\f";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // The last search cannot fail here, since a non-blank was found. Blanks include the CR that a
    // CRLF note leaves on each line.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool isPhoneLabel(std::string_view label) {
    size_t end = 0;
    while (end < label.size() && AsciiUpper(label[end]) >= 'A' && AsciiUpper(label[end]) <= 'Z')
        end++;
    // The word stops at the first non-letter: "Phone (cell)" gives "Phone", while "Cellar" stays
    // whole and matches nothing.
    std::string_view word = label.substr(0, end);
    for (std::string_view phone : {"phone", "tel", "telephone", "mobile", "cell"})
        if (EqualNoCase(word, phone)) return true;
    return false;
}

} // namespace

std::vector<NoteNumber> NumbersInNote(std::string_view note, std::string_view stored) {
    std::vector<NoteNumber> numbers;
    // An empty stored number adds "", which matches nothing because values without digits are
    // skipped first.
    std::vector<std::string> seen{DigitsOf(stored)};
    while (!note.empty() && numbers.size() < kMaxNoteNumbers) {
        size_t end = note.find('\n');
        std::string_view line = note.substr(0, end);
        // A last line without an LF uses up the note, which ends the loop.
        note.remove_prefix(end == std::string_view::npos ? note.size() : end + 1);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view label = trimmed(line.substr(0, colon));
        std::string_view number = trimmed(line.substr(colon + 1));
        if (label.size() > kMaxPartLength || number.size() > kMaxPartLength) continue;
        if (!isPhoneLabel(label)) continue;
        std::string digits = DigitsOf(number);
        if (digits.empty()) continue;
        bool again = false;
        for (const std::string& earlier : seen)
            again = again || earlier == digits;
        if (again) continue;
        seen.push_back(digits);
        numbers.push_back({std::string(label), std::string(number)});
    }
    return numbers;
}

#include "phone_uri.h"

#include "ascii.h"

bool IsPhoneUri(std::string_view text) {
    return StartsWithNoCase(text, "tel:") || StartsWithNoCase(text, "callto:");
}

std::string NumberOfPhoneUri(std::string_view text) {
    if (StartsWithNoCase(text, "tel:")) {
        text.remove_prefix(4);
    } else if (StartsWithNoCase(text, "callto:")) {
        text.remove_prefix(7);
        if (text.substr(0, 2) == "//") text.remove_prefix(2);
    } else {
        return std::string(text);
    }
    size_t semicolon = text.find(';');
    std::string number = PercentDecoded(text.substr(0, semicolon));
    while (semicolon != std::string_view::npos) {
        text.remove_prefix(semicolon + 1);
        semicolon = text.find(';');
        std::string_view param = text.substr(0, semicolon);
        if (StartsWithNoCase(param, "ext=")) number += " ext. " + PercentDecoded(param.substr(4));
    }
    return number;
}

std::string DigitsOf(std::string_view number) {
    std::string digits;
    for (char c : number)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

namespace {

bool isDialCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '*' || c == '#';
}

bool isSeparator(char c) {
    return c == '-' || c == '.' || c == '(' || c == ')';
}

bool isLetter(char c) {
    return AsciiUpper(c) >= 'A' && AsciiUpper(c) <= 'Z';
}

// Where an extension starts: the last "ext" (any case) that is a word of its own ("ext. 4",
// "ext=4", ";ext=4") with a digit after it; npos when none.
size_t extensionAt(std::string_view number) {
    for (size_t at = number.size(); at-- > 0;) {
        if (!StartsWithNoCase(number.substr(at), "ext")) continue;
        bool alone = (at == 0 || !isLetter(number[at - 1])) &&
                     (at + 3 == number.size() || !isLetter(number[at + 3]));
        if (alone && !DigitsOf(number.substr(at)).empty()) return at;
    }
    return std::string_view::npos;
}

// What stands between two dial characters in the link: the visual separators written there
// when only they and blanks are ("23-45", "(0) 1"); else a "-" for blanks or anything else;
// nothing when the two touch.
std::string between(std::string_view run) {
    std::string separators;
    bool blank = false, other = false;
    for (char c : run) {
        if (isSeparator(c))
            separators += c;
        else if (c == ' ' || c == '\t')
            blank = true;
        else
            other = true;
    }
    if (other || (separators.empty() && blank)) return "-";
    return separators;
}

} // namespace

std::string TelUriOf(std::string_view number) {
    size_t ext = extensionAt(number);
    std::string_view main = number.substr(0, ext);
    size_t first = 0;
    while (first < main.size() && !isDialCharacter(main[first]))
        first++;
    if (DigitsOf(main).empty()) return "";
    std::string uri = "tel:";
    // Before the first digit: a "+" makes the number global; else only opening parentheses.
    std::string_view lead = main.substr(0, first);
    if (lead.find('+') != std::string_view::npos)
        uri += '+';
    else
        for (char c : lead)
            if (c == '(') uri += c;
    size_t runStart = first;
    for (size_t i = first; i < main.size(); i++) {
        if (!isDialCharacter(main[i])) continue;
        if (i > runStart) uri += between(main.substr(runStart, i - runStart));
        uri += main[i];
        runStart = i + 1;
    }
    if (ext != std::string_view::npos) uri += ";ext=" + DigitsOf(number.substr(ext));
    return uri;
}

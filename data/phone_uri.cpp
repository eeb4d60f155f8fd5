#include "phone_uri.h"

#include "ascii.h"

namespace {

std::string PercentDecoded(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += char(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

} // namespace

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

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

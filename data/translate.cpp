/*
 * Looks a text up through the installed translator, or keeps it as it is without one, and only
 * then fills its placeholders, so that a translation may put them in another order.
 */
#include "translate.h"

#include <atomic>

namespace {

std::atomic<Translator> installed{nullptr};

// text with each "%name%" of values replaced, in one pass from the left, so that a value
// holding "%...%" is never replaced in its turn.
std::string Filled(const std::string& text, TextValues values, const std::string& count) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        if (text[at] == '%') {
            // An empty count, as TranslateFormat passes, leaves "%count%" to values like any other
            // name.
            if (!count.empty() && text.compare(at, 7, "%count%") == 0) {
                out += count;
                at += 7;
                continue;
            }
            for (const auto& [name, value] : values) {
                std::string placeholder = std::string("%") + name + "%";
                if (text.compare(at, placeholder.size(), placeholder) == 0) {
                    out += value;
                    at += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        // A percent sign that opens no known placeholder is copied as it is: "100% of %file%" with
        // file as "a" gives "100% of a".
        if (!replaced) out += text[at++];
    }
    return out;
}

} // namespace

void SetTranslator(Translator translator) {
    installed = translator;
}

const char* Translate(const char* text) {
    Translator translator = installed;
    return translator && text ? translator(text) : text;
}

std::string TranslateFormat(const char* text, TextValues values) {
    return Filled(Translate(text), values, "");
}

std::string TranslateCount(long long n, const char* one, const char* many, TextValues values) {
    return Filled(Translate(n == 1 ? one : many), values, std::to_string(n));
}

/*
 * Splits CSV text into records, writes single fields back as CSV, and turns a spreadsheet file's
 * bytes into UTF-8. Read passes over the text once, keeping only whether it is inside quotes and
 * what it has gathered of the current record. It compares single bytes, so UTF-16 text has to go
 * through Utf8OfSpreadsheet first.
 */
#include "csv.h"

#include <algorithm>

#include "charset.h"

namespace csv {

size_t Read(std::string_view text, const std::function<void(const std::vector<std::string>&)>& each) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;  // inside a quoted field
    bool touched = false; // the record has a character or a separator
    size_t records = 0;
    auto endRecord = [&] {
        fields.push_back(std::move(field));
        // A moved-from string has no promised content, so it is emptied before the next field uses
        // it.
        field.clear();
        // A bare line break brings one empty field here with touched false, so it is no record; a
        // line holding just a comma is one.
        if (touched) {
            each(fields);
            records++;
        }
        fields.clear();
        touched = false;
    };
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                i++;
            } else {
                quoted = false;
            }
            continue;
        }
        // Only a quote at the start of a field opens quoting: in 5" pipe the field already holds
        // 5, so the quote is text.
        if (c == '"' && field.empty()) {
            quoted = touched = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            touched = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
            endRecord();
        } else {
            field += c;
            touched = true;
        }
    }
    // The last record may end without a line break; after one, touched is false and nothing more
    // is reported.
    if (touched || !field.empty()) endRecord();
    return records;
}

std::string Field(std::string_view text) {
    std::string out;
    AppendField(out, text);
    return out;
}

void AppendField(std::string& out, std::string_view text) {
    bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                 (text.empty() || (text.front() != ' ' && text.back() != ' '));
    if (plain) {
        out.append(text);
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

} // namespace csv

namespace {

// bytes in a form of UTF-16 as UTF-8.
std::string FromUtf16(std::string_view bytes, const char* form) {
    std::string out;
    AppendAsUtf8(bytes, form, out);
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// UTF-16 without a byte-order mark: the first characters are mostly Latin, so most of their
// high bytes are NUL, and no low byte is.
const char* BareUtf16(std::string_view bytes) {
    size_t n = std::min<size_t>(bytes.size() & ~size_t(1), 64);
    if (n < 4) return nullptr;
    size_t evenNul = 0, oddNul = 0;
    for (size_t i = 0; i < n; i += 2) {
        evenNul += bytes[i] == '\0';
        oddNul += bytes[i + 1] == '\0';
    }
    size_t units = n / 2;
    // The bytes 4E 00 61 00 give oddNul 2 of 2 units and evenNul 0, so little-endian.
    if (evenNul == 0 && oddNul * 2 > units) return "UTF-16LE";
    if (oddNul == 0 && evenNul * 2 > units) return "UTF-16BE";
    return nullptr;
}

} // namespace

std::string Utf8OfSpreadsheet(std::string_view bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    else if (StartsWith(bytes, "\xFF\xFE")) return FromUtf16(bytes.substr(2), "UTF-16LE");
    else if (StartsWith(bytes, "\xFE\xFF")) return FromUtf16(bytes.substr(2), "UTF-16BE");
    else if (const char* utf16 = BareUtf16(bytes)) return FromUtf16(bytes, utf16);
    return Utf8OrWindows1252(bytes);
}

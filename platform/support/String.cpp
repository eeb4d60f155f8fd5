/*
 * Edits a byte string in place and returns the object, so calls can be chained. Lengths and
 * positions count bytes, not characters. Only CapitalizeEachWord looks at characters: it decodes
 * the text one code point at a time, changes the case of letters and encodes them into a new
 * string.
 */
#include <String.h>

#include <QChar>
#include <algorithm>
#include <cstring>

namespace {

// One step of UTF-8 decoding: the code point at `pos` and its length in bytes, or length 0
// for a byte that does not start a valid, shortest-form sequence.
size_t decodeUtf8(const std::string& s, size_t pos, char32_t& code) {
    // Unsigned, since a plain char may be negative for bytes from 0x80 up and would fail the
    // comparisons below.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(pos);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xe0) == 0xc0) {
        length = 2, code = lead & 0x1f, minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, code = lead & 0x0f, minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (pos + length > s.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        code = code << 6 | (byte(pos + i) & 0x3f);
    }
    // Refuses longer forms than needed (C0 80 would decode to 0, below the minimum 0x80),
    // surrogates and values past the Unicode range.
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

void encodeUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xc0 | code >> 6);
        out += char(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += char(0xe0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3f));
        out += char(0x80 | (code & 0x3f));
    } else {
        out += char(0xf0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3f));
        out += char(0x80 | (code >> 6 & 0x3f));
        out += char(0x80 | (code & 0x3f));
    }
}

} // namespace

BString& BString::SetTo(const char* other) {
    text = other ? other : "";
    return *this;
}

BString& BString::SetTo(const char* other, int32 maxLength) {
    text.clear();
    return Append(other, maxLength);
}

BString& BString::Append(const char* more) {
    if (more) text += more;
    return *this;
}

BString& BString::Append(const char* more, int32 maxLength) {
    // strnlen stops at a NUL or at maxLength, so `more` needs no NUL within that many bytes. Zero
    // or a negative length appends nothing.
    if (more && maxLength > 0) text.append(more, strnlen(more, size_t(maxLength)));
    return *this;
}

BString& BString::operator+=(char c) {
    text += c;
    return *this;
}

BString& BString::operator<<(int32 value) {
    return Append(std::to_string(value).c_str());
}

BString& BString::Remove(int32 from, int32 length) {
    // The length is clamped to what is left: removing 10 bytes from 3 on in a text of 5 removes 2.
    if (from >= 0 && length > 0 && size_t(from) < text.size())
        text.erase(size_t(from), std::min(size_t(length), text.size() - size_t(from)));
    return *this;
}

BString& BString::CapitalizeEachWord() {
    // Built separately because a change of case can change how many bytes a letter takes.
    std::string out;
    out.reserve(text.size());
    bool inWord = false;
    for (size_t pos = 0; pos < text.size();) {
        char32_t code;
        size_t length = decodeUtf8(text, pos, code);
        if (length == 0) { // not UTF-8: kept, and it ends a word like any non-letter
            out += text[pos++];
            inWord = false;
            continue;
        }
        // inWord stays as it is, so the letter after an accent does not start a new word.
        if (QChar::isMark(code)) { // a combining accent belongs to the letter before it
            out.append(text, pos, length);
            pos += length;
            continue;
        }
        bool letter = QChar::isLetter(code);
        // Title case differs from upper case for a few letters that join two, such as U+01C6,
        // which becomes U+01C5. "o'NEIL" becomes "O'Neil", since the apostrophe ends the word.
        if (letter) code = inWord ? QChar::toLower(code) : QChar::toTitleCase(code);
        encodeUtf8(code, out);
        inWord = letter;
        pos += length;
    }
    text = std::move(out);
    return *this;
}

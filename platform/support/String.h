// BString: a text of bytes (UTF-8 for everything the program shows), with the few edits the
// program makes on names, paths and messages.
#pragma once

#include <string>

#include <SupportDefs.h>

class BString {
public:
    BString() = default;
    BString(const char* text) : text(text ? text : "") {}
    // At most `maxLength` bytes of `text`.
    BString(const char* text, int32 maxLength) { SetTo(text, maxLength); }

    const char* String() const { return text.c_str(); }
    // The length in bytes.
    int32 Length() const { return int32(text.size()); }

    BString& operator=(const char* other) { return SetTo(other); }
    BString& SetTo(const char* other);
    BString& SetTo(const char* other, int32 maxLength);

    BString& Append(const char* more);
    BString& Append(const char* more, int32 maxLength);
    BString& operator+=(const char* more) { return Append(more); }
    BString& operator+=(const BString& more) { return Append(more.String(), more.Length()); }
    BString& operator+=(char c);
    BString& operator<<(const char* more) { return Append(more); }
    BString& operator<<(const BString& more) { return *this += more; }
    BString& operator<<(char c) { return *this += c; }
    BString& operator<<(int32 value);

    bool operator==(const BString& other) const { return text == other.text; }
    bool operator==(const char* other) const { return text == (other ? other : ""); }
    bool operator!=(const BString& other) const { return !(*this == other); }
    bool operator!=(const char* other) const { return !(*this == other); }

    // Removes `length` bytes from byte `from` on; what lies beyond the end is ignored.
    BString& Remove(int32 from, int32 length);

    // Each word's first letter in upper case and its other letters in lower case, for letters
    // of every script. A word starts at a letter that follows anything but a letter (space,
    // digit, hyphen, apostrophe, ...); combining accents stay with their letter. Bytes that are not
    // valid UTF-8 are kept as they are.
    BString& CapitalizeEachWord();

private:
    std::string text;
};

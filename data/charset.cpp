// Character sets to UTF-8: a strict UTF-8 check, Windows-1252 for stray bytes, iconv for every
// named set, and the encodings of whole files.
#include "charset.h"

#include "ascii.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace {

// The length of the valid UTF-8 sequence at s[0]; 0 when it is none (overlong forms, UTF-16
// surrogates and code points past U+10FFFF are not UTF-8).
size_t Utf8SequenceAt(const unsigned char* s, size_t left) {
    unsigned char c = s[0];
    if (c < 0x80) return 1;
    size_t n;
    unsigned min;
    unsigned code;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, min = 0x80, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, min = 0x800, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, min = 0x10000, code = c & 0x07;
    else
        return 0;
    if (left < n) return 0;
    for (size_t i = 1; i < n; i++) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (s[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Windows-1252 differs from ISO-8859-1 in 0x80..0x9F; its five unused bytes stay C1 controls.
constexpr unsigned short kWindows1252[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

unsigned Windows1252(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? kWindows1252[c - 0x80] : c;
}

unsigned Latin9(unsigned char c) {
    switch (c) {
    case 0xA4:
        return 0x20AC;
    case 0xA6:
        return 0x0160;
    case 0xA8:
        return 0x0161;
    case 0xB4:
        return 0x017D;
    case 0xB8:
        return 0x017E;
    case 0xBC:
        return 0x0152;
    case 0xBD:
        return 0x0153;
    case 0xBE:
        return 0x0178;
    default:
        return c;
    }
}

// The name in upper case without dashes, underscores, blanks and quotes: "Shift_JIS" and
// "shift-jis" are one set. Empty when it holds anything a character set's name does not.
std::string Key(std::string_view name) {
    std::string key;
    if (name.size() > 40) return key;
    for (char c : name) {
        if (c == '-' || c == '_' || c == ' ' || c == '"') continue;
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == ':';
        if (!plain) return "";
        key += AsciiUpper(c);
    }
    return key;
}

struct Alias {
    const char* key;
    const char* iconvName;
};

// Names as phones write them, mapped to the widest set glibc has for them: Shift_JIS as
// Windows-31J (whose 0x5C is a backslash, as the writers mean it, not a yen sign), GB2312 and
// GBK as GB18030, EUC-KR as the Unified Hangul Code, Big5 as Windows' code page 950.
constexpr Alias kAliases[] = {
    {"SHIFTJIS", "CP932"},      {"SJIS", "CP932"},       {"MSKANJI", "CP932"},
    {"XSJIS", "CP932"},         {"WINDOWS31J", "CP932"}, {"CP932", "CP932"},
    {"EUCJP", "EUC-JP"},        {"XEUCJP", "EUC-JP"},    {"ISO2022JP", "ISO-2022-JP-2"},
    {"GB2312", "GB18030"},      {"EUCCN", "GB18030"},    {"GBK", "GB18030"},
    {"CP936", "GB18030"},       {"XGBK", "GB18030"},     {"GB18030", "GB18030"},
    {"BIG5", "CP950"},          {"CP950", "CP950"},      {"BIG5HKSCS", "BIG5-HKSCS"},
    {"EUCKR", "CP949"},         {"KSC5601", "CP949"},    {"KSC56011987", "CP949"},
    {"CP949", "CP949"},         {"UHC", "CP949"},        {"KOI8R", "KOI8-R"},
    {"KOI8U", "KOI8-U"},        {"UTF16", "UTF-16"},     {"UTF16LE", "UTF-16LE"},
    {"UTF16BE", "UTF-16BE"},    {"UTF32", "UTF-32"},     {"UTF32LE", "UTF-32LE"},
    {"UTF32BE", "UTF-32BE"},    {"UCS2", "UTF-16"},      {"TIS620", "TIS-620"},
    {"WINDOWS874", "CP874"},    {"VISCII", "VISCII"},
};

bool IsUtf8Key(const std::string& key) {
    return key == "UTF8" || key == "USASCII" || key == "ASCII" || key == "ANSIX3.41968";
}

// The name iconv is asked for: an alias, an ISO-8859 or Windows set by its canonical name,
// else the name as written (glibc knows most names in use).
std::string IconvName(const std::string& key, std::string_view written) {
    for (const Alias& a : kAliases)
        if (key == a.key) return a.iconvName;
    if (key.rfind("ISO8859", 0) == 0 && key.size() > 7) return "ISO-8859-" + key.substr(7);
    if (key.rfind("WINDOWS", 0) == 0 && key.size() > 7) return "CP" + key.substr(7);
    if (key.rfind("LATIN", 0) == 0 || key.rfind("CP", 0) == 0 || key.rfind("IBM", 0) == 0)
        return key;
    std::string name;
    for (char c : written)
        if (c != '"' && c != ' ') name += AsciiUpper(c);
    return name;
}

// Open converters by the name asked for, per thread (a sync reads cards on its own thread).
// An iconv_t keeps shift state, which every use resets.
class Converters {
public:
    ~Converters() {
        for (Entry& e : entries)
            if (e.cd != iconv_t(-1)) iconv_close(e.cd);
    }
    // The converter stays in the cache until it is closed: past 32 names (a file may name any
    // number), the oldest entry makes room.
    iconv_t Find(const std::string& name) {
        for (Entry& e : entries)
            if (e.name == name) return e.cd;
        iconv_t cd = iconv_open("UTF-8", name.c_str());
        if (entries.size() < kSize) {
            entries.push_back({name, cd});
        } else {
            Entry& old = entries[next];
            if (old.cd != iconv_t(-1)) iconv_close(old.cd);
            old = {name, cd};
            next = (next + 1) % kSize;
        }
        return cd;
    }

private:
    static constexpr size_t kSize = 32;
    struct Entry {
        std::string name;
        iconv_t cd;
    };
    std::vector<Entry> entries;
    size_t next = 0; // the oldest entry once the cache is full
};

thread_local Converters converters;

void AppendThroughIconv(iconv_t cd, std::string_view bytes, std::string& out) {
    char buffer[4096];
    // What a stateful set still holds goes out: Windows-1255 and -1258 keep a letter back for
    // the combining mark that may follow, ISO-2022 sets return to ASCII.
    auto flush = [&] {
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        iconv(cd, nullptr, nullptr, &to, &toLeft);
        out.append(buffer, size_t(to - buffer));
    };
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, size_t(to - buffer));
        if (r != size_t(-1) || errno == E2BIG) continue;
        // A sequence that does not decode, or one cut off at the end.
        flush();
        out += "\xEF\xBF\xBD";
        in++;
        inLeft--;
    }
    flush();
}

uint32_t Unit(const unsigned char* s, int size, bool little) {
    uint32_t v = 0;
    for (int i = 0; i < size; i++)
        v |= uint32_t(s[little ? i : size - 1 - i]) << (8 * i);
    return v;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        // ASCII eight bytes at a time: most texts are nothing else.
        if (i + 8 <= n) {
            uint64_t word;
            memcpy(&word, s + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        if (s[i] < 0x80) {
            i++;
            continue;
        }
        size_t len = Utf8SequenceAt(s + i, n - i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string Utf8OrWindows1252(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    std::string out;
    out.reserve(n + n / 4);
    for (size_t i = 0; i < n;) {
        size_t len = s[i] < 0x80 ? 1 : Utf8SequenceAt(s + i, n - i);
        if (len == 0) {
            AppendUtf8(out, Windows1252(s[i]));
            i++;
        } else {
            out.append(bytes.substr(i, len));
            i += len;
        }
    }
    return out;
}

bool AppendAsUtf8(std::string_view bytes, std::string_view charset, std::string& out) {
    std::string key = Key(charset);
    if (key.empty()) return false;
    if (IsUtf8Key(key)) {
        out += Utf8OrWindows1252(bytes);
        return true;
    }
    bool latin1 = key == "ISO88591" || key == "LATIN1" || key == "ISOLATIN1" || key == "L1" ||
                  key == "CP819" || key == "IBM819";
    bool latin9 = key == "ISO885915" || key == "LATIN9" || key == "LATIN0";
    bool windows = key == "WINDOWS1252" || key == "CP1252" || key == "WIN1252" || key == "ANSI";
    if (latin1 || latin9 || windows) {
        out.reserve(out.size() + bytes.size() + bytes.size() / 4);
        for (unsigned char c : bytes)
            AppendUtf8(out, windows ? Windows1252(c) : latin9 ? Latin9(c) : c);
        return true;
    }
    iconv_t cd = converters.Find(IconvName(key, charset));
    if (cd == iconv_t(-1)) return false;
    AppendThroughIconv(cd, bytes, out);
    return true;
}

bool IsMultibyteCharset(std::string_view charset) {
    std::string key = Key(charset);
    if (key.empty() || IsUtf8Key(key)) return false;
    if (key.rfind("ISO8859", 0) == 0 || key.rfind("WINDOWS", 0) == 0 ||
        key.rfind("LATIN", 0) == 0 || key.rfind("KOI8", 0) == 0 || key.rfind("CP12", 0) == 0)
        return false;
    return true;
}

FileEncoding EncodingOfFile(std::string_view bytes, size_t* markSize) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    *markSize = 0;
    auto starts = [&](std::initializer_list<unsigned char> p) {
        if (n < p.size()) return false;
        size_t i = 0;
        for (unsigned char c : p)
            if (s[i++] != c) return false;
        return true;
    };
    if (starts({0xFF, 0xFE, 0, 0})) return *markSize = 4, FileEncoding::Utf32LE;
    if (starts({0, 0, 0xFE, 0xFF})) return *markSize = 4, FileEncoding::Utf32BE;
    if (starts({0xFF, 0xFE})) return *markSize = 2, FileEncoding::Utf16LE;
    if (starts({0xFE, 0xFF})) return *markSize = 2, FileEncoding::Utf16BE;
    if (starts({0xEF, 0xBB, 0xBF})) return *markSize = 3, FileEncoding::Utf8;
    // Without a mark: the zero bytes around the first character ("B" of BEGIN) tell.
    auto zero = [&](size_t i) { return i < n && s[i] == 0; };
    if (n >= 4 && s[0] != 0 && zero(1) && zero(2) && zero(3)) return FileEncoding::Utf32LE;
    if (n >= 4 && zero(0) && zero(1) && zero(2) && s[3] != 0) return FileEncoding::Utf32BE;
    if (n >= 2 && s[0] != 0 && zero(1)) return FileEncoding::Utf16LE;
    if (n >= 2 && zero(0) && s[1] != 0) return FileEncoding::Utf16BE;
    return FileEncoding::Utf8;
}

std::string FileAsUtf8(std::string_view bytes, FileEncoding encoding, size_t markSize) {
    bytes.remove_prefix(std::min(markSize, bytes.size()));
    if (encoding == FileEncoding::Utf8) return std::string(bytes);
    int size = encoding == FileEncoding::Utf16LE || encoding == FileEncoding::Utf16BE ? 2 : 4;
    bool little = encoding == FileEncoding::Utf16LE || encoding == FileEncoding::Utf32LE;
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t units = bytes.size() / size;
    std::string out;
    out.reserve(units + units / 4);
    for (size_t i = 0; i < units; i++) {
        uint32_t code = Unit(s + i * size, size, little);
        if (size == 2 && code >= 0xD800 && code <= 0xDBFF && i + 1 < units) {
            uint32_t low = Unit(s + (i + 1) * size, size, little);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i++;
            }
        }
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
        AppendUtf8(out, code);
    }
    if (bytes.size() % size) out += "\xEF\xBF\xBD"; // a file cut inside its last character
    return out;
}

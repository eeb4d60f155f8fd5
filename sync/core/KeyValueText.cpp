/*
 * Writes and reads lines of a key, a space and an escaped value. Escaping leaves no raw line feed
 * in a value, so NextLine can cut the text at line feeds before SplitLine undoes the escapes. Keys
 * are written as they are, so they must hold no space or line feed.
 */
#include "KeyValueText.h"

#include "ascii.h"

namespace {

// Bytes that need no escape are gathered from run onwards and written in one piece when an escape
// or the end comes. Bytes from 0x80 up pass unchanged.
void PutEscaped(FileSink& out, std::string_view value) {
    static const char* hex = "0123456789abcdef";
    size_t run = 0;
    for (size_t i = 0; i < value.size(); i++) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '\\' && c != 0x7f) continue;
        out.Append(value.data() + run, i - run);
        run = i + 1;
        if (c == '\\')
            out.Append("\\\\", 2);
        else if (c == '\n')
            out.Append("\\n", 2);
        else if (c == '\r')
            out.Append("\\r", 2);
        else {
            // Always two digits, as Unescape expects: byte 0x07 becomes \x07.
            char esc[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
            out.Append(esc, 4);
        }
    }
    out.Append(value.data() + run, value.size() - run);
}

bool Unescape(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); i++) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            // i stands on the 'x', so both digits must lie within the text; "\x4" at the end
            // fails.
            if (i + 2 >= in.size()) return false;
            int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

void PutLine(FileSink& out, std::string_view key, std::string_view value) {
    out.Append(key.data(), key.size());
    out.Append(' ');
    PutEscaped(out, value);
    out.Append('\n');
}

bool SplitLine(std::string_view line, std::string_view& key, std::string& value) {
    size_t sp = line.find(' ');
    key = line.substr(0, sp);
    // A line without a space is all key, with an empty value.
    return Unescape(sp == std::string_view::npos ? std::string_view{} : line.substr(sp + 1), value);
}

std::string_view NextLine(std::string_view& rest) {
    size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    return line;
}

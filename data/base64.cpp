/*
 * Turns bytes into base64 text, three bytes to four 6-bit digits, and back through a bit buffer
 * that gives out a byte once eight bits are in.
 */
#include "base64.h"

namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string Base64Encoded(std::string_view bytes) {
    std::string out;
    // Four characters per group begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        // A missing byte becomes "=": "M" alone gives "TQ==".
        out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
    }
    return out;
}

bool Base64Decoded(std::string_view text, std::string& bytes) {
    bytes.clear();
    unsigned v = 0;
    int bits = 0;
    bool padded = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        int d = DigitValue(c);
        // A digit after "=" fails too; bytes then keeps what was decoded so far.
        if (d < 0 || padded) return false;
        // v is never cleared: used bits drop off the unsigned top, and the mask below hides the
        // rest.
        v = (v << 6) | unsigned(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += char((v >> bits) & 0xFF);
        }
    }
    return true;
}

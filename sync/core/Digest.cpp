#include "Digest.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kMaxChallenges = 32;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Hex(const uint8_t* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; i++) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

uint32_t Rotl(uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

uint32_t Rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// The message padded to whole 64-byte blocks with its bit length, little- or big-endian.
std::string Padded(std::string_view bytes, bool bigEndian) {
    std::string m(bytes);
    uint64_t bits = uint64_t(bytes.size()) * 8;
    m += char(0x80);
    while (m.size() % 64 != 56)
        m += char(0);
    for (int i = 0; i < 8; i++)
        m += char(bigEndian ? bits >> (56 - 8 * i) : bits >> (8 * i));
    return m;
}

// A quoted-string with the backslash and quote escaped.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::vector<AuthChallenge> ParseChallenges(std::string_view h) {
    std::vector<AuthChallenge> out;
    size_t i = 0;
    auto skip = [&] {
        while (i < h.size() && (IsSpace(h[i]) || h[i] == ',')) i++;
    };
    auto token = [&] {
        size_t start = i;
        while (i < h.size() && IsTokenChar(h[i])) i++;
        return h.substr(start, i - start);
    };
    while (i < h.size()) {
        skip();
        size_t start = i;
        std::string_view word = token();
        if (word.empty()) { // not a token: skip to the next separator
            while (i < h.size() && h[i] != ',') i++;
            if (i == start) i++;
            continue;
        }
        size_t after = i;
        while (i < h.size() && (h[i] == ' ' || h[i] == '\t')) i++;
        bool isParam = i < h.size() && h[i] == '=';
        if (!isParam || out.empty()) {
            if (isParam) { // a parameter before any scheme
                i = after;
                while (i < h.size() && h[i] != ',') i++;
                continue;
            }
            if (out.size() == kMaxChallenges) break;
            out.push_back({std::string(word), {}});
            i = after;
            // A token68 (Basic's or Negotiate's data) may follow the scheme alone.
            while (i < h.size() && (h[i] == ' ' || h[i] == '\t')) i++;
            size_t t = i;
            std::string_view data = token();
            size_t end = i;
            while (i < h.size() && h[i] == '=') i++;
            while (i < h.size() && (h[i] == ' ' || h[i] == '\t')) i++;
            if (!data.empty() && (i >= h.size() || h[i] == ',' || IsSpace(h[i])) &&
                (end == i || h[end] == '='))
                continue; // token68: nothing to keep
            i = t;
            continue;
        }
        // name = token / quoted-string
        i++;
        while (i < h.size() && (h[i] == ' ' || h[i] == '\t')) i++;
        std::string value;
        if (i < h.size() && h[i] == '"') {
            for (i++; i < h.size() && h[i] != '"'; i++) {
                if (h[i] == '\\' && i + 1 < h.size()) i++;
                value += h[i];
            }
            if (i < h.size()) i++;
        } else {
            value = std::string(token());
        }
        if (out.back().params.size() < kMaxChallenges)
            out.back().params.emplace_back(Lower(word), std::move(value));
    }
    return out;
}

std::optional<DigestChallenge> ChooseDigest(const std::vector<AuthChallenge>& offered) {
    std::optional<DigestChallenge> best;
    int bestRank = 0;
    for (const AuthChallenge& c : offered) {
        if (Lower(c.scheme) != "digest") continue;
        DigestChallenge d;
        d.realm = c.Param("realm");
        d.nonce = c.Param("nonce");
        d.opaque = c.Param("opaque");
        if (d.nonce.empty()) continue;
        std::string algorithm = Lower(c.Param("algorithm"));
        int rank = 0;
        if (algorithm.empty() || algorithm == "md5") d.algorithm = "MD5", rank = 1;
        if (algorithm == "md5-sess") d.algorithm = "MD5-sess", rank = 1;
        if (algorithm == "sha-256") d.algorithm = "SHA-256", rank = 2;
        if (algorithm == "sha-256-sess") d.algorithm = "SHA-256-sess", rank = 2;
        std::string qop = c.Param("qop");
        if (qop.empty()) {
            if (d.algorithm.ends_with("-sess")) rank = 0; // "-sess" needs a cnonce, so qop
        } else {
            // A list of options; "auth" is the one spoken (auth-int would hash the body).
            bool auth = false;
            size_t p = 0;
            std::string q = Lower(qop);
            while (p <= q.size()) {
                size_t comma = std::min(q.find(',', p), q.size());
                std::string option = q.substr(p, comma - p);
                option.erase(0, option.find_first_not_of(" \t"));
                option.erase(option.find_last_not_of(" \t") + 1);
                if (option == "auth") auth = true;
                p = comma + 1;
            }
            if (!auth) rank = 0;
            d.qopAuth = true;
        }
        d.stale = Lower(c.Param("stale")) == "true";
        if (rank > bestRank) best = std::move(d), bestRank = rank;
    }
    return best;
}

std::string DigestAuthorization(const DigestChallenge& c, const std::string& user,
                                const std::string& password, const std::string& method,
                                const std::string& uri, const std::string& cnonce, unsigned nc) {
    bool sha = c.algorithm.starts_with("SHA-256");
    auto H = [sha](const std::string& s) { return sha ? Sha256Hex(s) : Md5Hex(s); };
    std::string ha1 = H(user + ":" + c.realm + ":" + password);
    if (c.algorithm.ends_with("-sess")) ha1 = H(ha1 + ":" + c.nonce + ":" + cnonce);
    std::string ha2 = H(method + ":" + uri);
    char count[9];
    snprintf(count, sizeof count, "%08x", nc);
    std::string response = c.qopAuth ? H(ha1 + ":" + c.nonce + ":" + count + ":" + cnonce +
                                         ":auth:" + ha2)
                                     : H(ha1 + ":" + c.nonce + ":" + ha2);
    std::string out = "Digest username=" + Quoted(user) + ", realm=" + Quoted(c.realm) +
                      ", uri=" + Quoted(uri) + ", algorithm=" + c.algorithm +
                      ", nonce=" + Quoted(c.nonce);
    if (c.qopAuth)
        out += ", nc=" + std::string(count) + ", cnonce=" + Quoted(cnonce) + ", qop=auth";
    out += ", response=" + Quoted(response);
    if (!c.opaque.empty()) out += ", opaque=" + Quoted(c.opaque);
    return out;
}

std::string DescribeSchemes(const std::vector<AuthChallenge>& offered) {
    std::vector<std::string> names;
    std::vector<std::string> algorithms;
    for (const AuthChallenge& c : offered) {
        std::string lower = Lower(c.scheme);
        std::string name = lower == "digest" ? "Digest" : lower == "basic" ? "Basic" : c.scheme;
        if (name.size() > 40) name = name.substr(0, 40);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        if (lower == "digest") {
            std::string a = c.Param("algorithm");
            if (a.empty()) a = "MD5";
            if (a.size() > 40) a = a.substr(0, 40);
            if (std::find(algorithms.begin(), algorithms.end(), a) == algorithms.end())
                algorithms.push_back(a);
        }
        if (names.size() == 6) break;
    }
    std::string out;
    for (size_t i = 0; i < names.size(); i++) {
        if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
        out += names[i];
        if (names[i] == "Digest" && !algorithms.empty()) {
            out += " (";
            for (size_t k = 0; k < algorithms.size(); k++)
                out += (k ? ", " : "") + algorithms[k];
            out += ")";
        }
    }
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    static const uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613,
        0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193,
        0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d,
        0x02441453, 0xd8a1e681, 0xe7d3fbc8, 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed,
        0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122,
        0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
        0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665, 0xf4292244,
        0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb,
        0xeb86d391};
    static const int S[16] = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::string m = Padded(bytes, false);
    for (size_t block = 0; block < m.size(); block += 64) {
        uint32_t w[16];
        for (int i = 0; i < 16; i++) {
            const auto* p = reinterpret_cast<const uint8_t*>(m.data() + block + 4 * i);
            w[i] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        for (int i = 0; i < 64; i++) {
            uint32_t f;
            int g;
            if (i < 16) f = (b & c) | (~b & d), g = i;
            else if (i < 32) f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
            else if (i < 48) f = b ^ c ^ d, g = (3 * i + 5) % 16;
            else f = c ^ (b | ~d), g = (7 * i) % 16;
            uint32_t next = b + Rotl(a + f + K[i] + w[g], S[(i / 16) * 4 + i % 4]);
            a = d, d = c, c = b, b = next;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d;
    }
    uint8_t out[16];
    for (int i = 0; i < 16; i++)
        out[i] = uint8_t(h[i / 4] >> (8 * (i % 4)));
    return Hex(out, 16);
}

std::string Sha256Hex(std::string_view bytes) {
    static const uint32_t K[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
        0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
        0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
        0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
        0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
        0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
        0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
        0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
        0xc67178f2};
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string m = Padded(bytes, true);
    for (size_t block = 0; block < m.size(); block += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; i++) {
            const auto* p = reinterpret_cast<const uint8_t*>(m.data() + block + 4 * i);
            w[i] = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 |
                   uint32_t(p[3]);
        }
        for (int i = 16; i < 64; i++) {
            uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6],
                 k = h[7];
        for (int i = 0; i < 64; i++) {
            uint32_t t1 = k + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                          K[i] + w[i];
            uint32_t t2 =
                (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            k = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
        }
        h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += k;
    }
    uint8_t out[32];
    for (int i = 0; i < 32; i++)
        out[i] = uint8_t(h[i / 4] >> (24 - 8 * (i % 4)));
    return Hex(out, 32);
}

/*
 * Turns the text of WWW-Authenticate into a list of challenges, picks the preferred Digest one it
 * can answer, and builds the Authorization value for it. The steps share no state: what
 * ParseChallenges returns goes to ChooseDigest, and the choice goes to DigestAuthorization with
 * the caller's cnonce and request count. DescribeSchemes takes the same parsed list but makes
 * words for a message. Parameter names are lower-cased while parsing, which lets
 * AuthChallenge::Param match them exactly; values keep their case, so ChooseDigest lowers the ones
 * it compares.
 */
#include "Digest.h"
#include "translate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <openssl/evp.h>

namespace {

// Bounds both the challenges taken from one header and the parameters kept for each, so a huge
// header cannot grow the lists without end.
constexpr size_t kMaxChallenges = 32;

// ASCII only and independent of the locale; bytes above 0x7f pass through unchanged.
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

// The high half of a byte comes first and both digits are written even for small values: 0x0a
// gives "0a", so n bytes make 2n characters.
std::string Hex(const uint8_t* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; i++) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// The digest of bytes by OpenSSL's implementation of md, in lower-case hex; empty when the
// library refuses the algorithm (a system that allows only FIPS's).
std::string HexDigest(std::string_view bytes, const EVP_MD* md) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, md, nullptr)) return {};
    return Hex(digest, size);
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

// One scan, with i shared by the lambdas. Commas separate challenges as well as parameters, so the
// word itself decides: one with '=' after it is a parameter of the last challenge, another starts
// a new challenge. In `Digest realm="a", nonce="b", Basic realm="c"` the word Basic has no '=' and
// opens the second one.
std::vector<AuthChallenge> ParseChallenges(std::string_view h) {
    std::vector<AuthChallenge> out;
    size_t i = 0;
    auto skip = [&] {
        while (i < h.size() && (IsSpace(h[i]) || h[i] == ','))
            i++;
    };
    auto token = [&] {
        size_t start = i;
        while (i < h.size() && IsTokenChar(h[i]))
            i++;
        return h.substr(start, i - start);
    };
    while (i < h.size()) {
        skip();
        size_t start = i;
        std::string_view word = token();
        if (word.empty()) { // not a token: skip to the next separator
            while (i < h.size() && h[i] != ',')
                i++;
            if (i == start) i++;
            continue;
        }
        size_t after = i;
        while (i < h.size() && (h[i] == ' ' || h[i] == '\t'))
            i++;
        bool isParam = i < h.size() && h[i] == '=';
        if (!isParam || out.empty()) {
            if (isParam) { // a parameter before any scheme
                i = after;
                while (i < h.size() && h[i] != ',')
                    i++;
                continue;
            }
            if (out.size() == kMaxChallenges) break;
            out.push_back({std::string(word), {}});
            i = after;
            // A token68 (Basic's or Negotiate's data) may follow the scheme alone.
            while (i < h.size() && (h[i] == ' ' || h[i] == '\t'))
                i++;
            // Tries the next word as token68 data and goes back to t if it is not. In `Negotiate
            // abc==` the text ends after the '=' run, so the data is dropped; in `Digest
            // realm="a"` a quote follows the '=', so realm is read again as a parameter.
            size_t t = i;
            std::string_view data = token();
            size_t end = i;
            while (i < h.size() && h[i] == '=')
                i++;
            while (i < h.size() && (h[i] == ' ' || h[i] == '\t'))
                i++;
            if (!data.empty() && (i >= h.size() || h[i] == ',' || IsSpace(h[i])) &&
                (end == i || h[end] == '='))
                continue; // token68: nothing to keep
            i = t;
            continue;
        }
        // name = token / quoted-string
        i++;
        while (i < h.size() && (h[i] == ' ' || h[i] == '\t'))
            i++;
        std::string value;
        if (i < h.size() && h[i] == '"') {
            // A backslash is dropped and the byte after it kept. Commas inside the quotes stay in
            // the value, which keeps qop="auth,auth-int" whole. Without a closing quote the rest
            // of the text becomes the value.
            for (i++; i < h.size() && h[i] != '"'; i++) {
                if (h[i] == '\\' && i + 1 < h.size()) i++;
                value += h[i];
            }
            if (i < h.size()) i++;
        } else {
            value = std::string(token());
        }
        // A parameter over the limit has still been read to its end, so the scan stays in step; it
        // is just not stored.
        if (out.back().params.size() < kMaxChallenges)
            out.back().params.emplace_back(Lower(word), std::move(value));
    }
    return out;
}

std::optional<DigestChallenge> ChooseDigest(const std::vector<AuthChallenge>& offered) {
    std::optional<DigestChallenge> best;
    // 0 means unanswerable, 1 MD5, 2 SHA-256. Only a higher rank replaces best, so the first
    // challenge wins among equals and rank 0 is never taken.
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
                // After the last comma find gives npos, which min turns into the size; p then
                // becomes size + 1 and ends the loop. "auth-int, auth" is split into "auth-int"
                // and, once trimmed, "auth".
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

// Each hash is hex text that becomes part of the next hash's input: ha1 covers the user, realm and
// password, ha2 the method and uri, and the response joins both with the nonce. The hashes take
// the raw strings; only the copies in the header are escaped by Quoted. A changed method or uri
// needs a new answer.
std::string DigestAuthorization(const DigestChallenge& c, const std::string& user,
                                const std::string& password, const std::string& method,
                                const std::string& uri, const std::string& cnonce, unsigned nc) {
    bool sha = c.algorithm.starts_with("SHA-256");
    auto H = [sha](const std::string& s) { return sha ? Sha256Hex(s) : Md5Hex(s); };
    std::string ha1 = H(user + ":" + c.realm + ":" + password);
    if (c.algorithm.ends_with("-sess")) ha1 = H(ha1 + ":" + c.nonce + ":" + cnonce);
    std::string ha2 = H(method + ":" + uri);
    // Eight hex digits and the terminator: nc 1 gives "00000001". The same text must enter both
    // the hash and the header, since the server repeats the calculation with the count it
    // receives.
    char count[9];
    snprintf(count, sizeof count, "%08x", nc);
    std::string response =
        c.qopAuth ? H(ha1 + ":" + c.nonce + ":" + count + ":" + cnonce + ":auth:" + ha2)
                  : H(ha1 + ":" + c.nonce + ":" + ha2);
    std::string out = NOT_TRANSLATED("Digest username=") + Quoted(user) +
                      ", realm=" + Quoted(c.realm) + ", uri=" + Quoted(uri) +
                      ", algorithm=" + c.algorithm + ", nonce=" + Quoted(c.nonce);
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
        // One spelling for the known schemes, so "DIGEST" and "digest" are listed once; the
        // comparison that adds the algorithms below relies on it too.
        std::string name = lower == "digest"  ? NOT_TRANSLATED("Digest")
                           : lower == "basic" ? NOT_TRANSLATED("Basic")
                                              : c.scheme;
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
        if (i > 0) out += i + 1 == names.size() ? TRANSLATE(" or ") : ", ";
        out += names[i];
        if (names[i] == NOT_TRANSLATED("Digest") && !algorithms.empty()) {
            out += " (";
            for (size_t k = 0; k < algorithms.size(); k++)
                out += (k ? ", " : "") + algorithms[k];
            out += ")";
        }
    }
    return out;
}

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return HexDigest(bytes, EVP_sha256());
}

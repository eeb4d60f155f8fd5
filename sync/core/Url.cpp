/*
 * Splits http(s) URLs into normalised parts and joins them with hrefs. Parse lowers the scheme and
 * host, drops a default port and cleans the path; Resolve either hands a href to Parse or puts a
 * new path on a copy of the base. Both remove dot segments first and then encode raw bytes.
 * KeepsSecrets compares exact text and so relies on that lowering. DecodePath and EncodePath
 * convert between the wire form of a path and its plain bytes.
 */
#include "Url.h"

#include "ascii.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte may be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The path with every byte that may not stand in a URL as it is (controls, space, non-ASCII,
// quotes and the like) percent-encoded, so that it goes on the wire and reads back as one.
std::string EncodeRaw(std::string path) {
    std::string out;
    for (char c : path) {
        auto b = static_cast<unsigned char>(c);
        // '%' is not in the list, so a path already encoded passes unchanged: "%20" stays "%20",
        // while a raw space becomes "%20".
        if (b <= ' ' || b >= 0x7f || std::strchr("\"<>\\^`{|}", c)) {
            static const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// Removes "." and ".." segments, so a relative href cannot climb above the root.
std::string RemoveDotSegments(std::string_view path) {
    std::string out;
    size_t at = 0;
    while (at < path.size()) {
        // Each segment carries its leading slash, so the search starts one past it. "/a/b/../c" is
        // read as "/a", "/b", "/..", "/c"; the ".." cuts "/a/b" back to "/a", and the result is
        // "/a/c".
        size_t slash = path.find('/', at + 1);
        std::string_view seg =
            path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
        at = slash == std::string_view::npos ? path.size() : slash;
        if (seg == "/." || seg == "/.." || seg == "." || seg == "..") {
            if (seg.ends_with("..")) {
                // With nothing left to cut, ".." leaves the output empty, and the root slash is
                // put back at the end.
                size_t cut = out.rfind('/');
                out.resize(cut == std::string::npos ? 0 : cut);
            }
            // A dot segment at the end still names a directory: "/a/b/.." gives "/a/", not "/a".
            if (at == path.size()) out += '/';
            continue;
        }
        out += seg;
    }
    if (out.empty() || out[0] != '/') out.insert(out.begin(), '/');
    return out;
}

} // namespace

namespace {

// 127.x.y.z written as four decimal numbers of at most 255 without leading zeros, the one
// spelling that every resolver reads as this computer (never "127.1", "127.0.0.1.5" or
// "127.0.0.010", which some read as another address or look up as a name).
bool IsLoopbackV4(std::string_view host) {
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    for (size_t at = 0; at <= host.size(); parts++) {
        size_t dot = std::min(host.find('.', at), host.size());
        std::string_view part = host.substr(at, dot - at);
        // The length and digit checks come before stoi, which would throw on text that is not a
        // number.
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0') ||
            part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255)
            return false;
        at = dot + 1;
    }
    return parts == 4;
}

} // namespace

bool Url::KeepsSecrets() const {
    return scheme == "https" || host == "localhost" || host == "[::1]" || IsLoopbackV4(host);
}

std::optional<Url> Url::Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    size_t colon = text.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    Url url;
    url.scheme = Lower(text.substr(0, colon));
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(colon + 3);
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    if (authority.find('@') != std::string_view::npos) return std::nullopt; // no user in URLs
    std::string_view host = authority;
    // An IPv6 address has colons of its own, so only what follows ']' can be a port: "[::1]:8080"
    // splits into "[::1]" and ":8080".
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        authority.remove_prefix(close + 1);
        if (!authority.empty() && authority.front() != ':') return std::nullopt;
    } else {
        size_t c = authority.rfind(':');
        host = authority.substr(0, c);
        authority = c == std::string_view::npos ? std::string_view{} : authority.substr(c);
    }
    if (!authority.empty()) { // ":port"
        std::string_view digits = authority.substr(1);
        int port = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        // The number must fill the whole text: "host:" and "host:80x" are refused, as is port 0,
        // which stands for the default.
        if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() ||
            port <= 0 || port > 65535)
            return std::nullopt;
        url.port = port;
    }
    if (host.empty()) return std::nullopt;
    for (char c : host)
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '\\') return std::nullopt;
    // A name or IPv4 address has no ':' or brackets; an IPv6 address in brackets holds hex
    // digits, ':' and '.' only. Anything else would read back as another host or port.
    bool bracketed = host.front() == '[';
    std::string_view inner = bracketed ? host.substr(1, host.size() - 2) : host;
    if (bracketed ? inner.empty() || inner.find_first_not_of("0123456789abcdefABCDEF:.") !=
                                         std::string_view::npos
                  : inner.find_first_of(":[]") != std::string_view::npos)
        return std::nullopt;
    url.host = Lower(host);
    rest = rest.substr(0, rest.find_first_of("?#"));
    // An empty path becomes "/", which keeps the rule that a path starts with a slash.
    url.path = EncodeRaw(RemoveDotSegments(rest.empty() ? "/" : rest));
    if ((url.scheme == "http" && url.port == 80) || (url.scheme == "https" && url.port == 443))
        url.port = 0;
    return url;
}

std::string Url::Origin() const {
    std::string out = scheme + "://" + host;
    if (port) out += ":" + std::to_string(port);
    return out;
}

std::optional<Url> Url::Resolve(std::string_view href) const {
    if (href.find("://") != std::string_view::npos) return Parse(href);
    // Tested before the single slash below, since "//host/path" names another host and takes only
    // the scheme from here.
    if (href.starts_with("//")) return Parse(scheme + ":" + std::string(href));
    Url out = *this;
    href = href.substr(0, href.find_first_of("?#"));
    if (href.starts_with("/")) {
        out.path = EncodeRaw(RemoveDotSegments(href));
    } else {
        // The base is cut after its last slash: "a.vcf" against "/dav/book/" gives
        // "/dav/book/a.vcf", but against "/dav/book" it gives "/dav/a.vcf". A collection therefore
        // needs its trailing slash.
        std::string base = path.substr(0, path.rfind('/') + 1);
        out.path = EncodeRaw(RemoveDotSegments(base + std::string(href)));
    }
    return out;
}

std::string DecodePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); i++) {
        int hi, lo;
        // Both digits must be there, so a cut-off "%4" is copied as it stands. "%41" gives 4 * 16
        // + 1 = 65, 'A'. Decoding is a single pass: "%2541" becomes "%41".
        if (path[i] == '%' && i + 2 < path.size() && (hi = HexValue(path[i + 1])) >= 0 &&
            (lo = HexValue(path[i + 2])) >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += path[i];
        }
    }
    return out;
}

// Expects a decoded path: unlike EncodeRaw it encodes '%' too, so "%20" passed in would come out
// as "%2520".
std::string EncodePath(std::string_view decoded) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : decoded) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) ||
            std::string_view("/-._~!$&'()*+,;=:@").find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string WithTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

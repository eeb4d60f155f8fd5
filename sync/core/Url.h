// Absolute http(s) URLs as sync needs them: split, joined with the hrefs a server answers,
// and compared by their path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Url {
    std::string scheme; // "http" or "https"
    std::string host;   // as written (IPv6 in brackets)
    int port = 0;       // 0: the scheme's default
    std::string path;   // percent-encoded as on the wire, starts with "/"

    // Accepts http:// and https:// URLs with a host; nothing else. Query and fragment are
    // dropped: a CardDAV collection is named by its path.
    static std::optional<Url> Parse(std::string_view text);
    std::string Origin() const; // scheme://host[:port]
    std::string ToString() const { return Origin() + path; }
    // An href from a server: an absolute URL, an absolute path or a path relative to this.
    std::optional<Url> Resolve(std::string_view href) const;
    // Whether a password may travel to this address: over https://, or to this computer itself
    // (localhost, 127.0.0.0/8, [::1]), where plain http:// never leaves the machine.
    bool KeepsSecrets() const;
};

// The path with every %XX decoded, so that two spellings of one href compare equal.
std::string DecodePath(std::string_view path);
// Encodes what may not stand in a URL path as it is (keeps "/" and the unreserved marks).
std::string EncodePath(std::string_view decoded);
// A path that names a collection ends with "/".
std::string WithTrailingSlash(std::string path);

// HTTP authentication as servers ask for it in WWW-Authenticate: the challenges a 401 answer
// offers, and the Digest answer to one (RFC 7616: MD5 or SHA-256, with or without "-sess",
// qop=auth or none). Plain functions of their inputs; the hashes are OpenSSL's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct AuthChallenge {
    std::string scheme; // as the server wrote it ("Digest", "Basic", ...)
    std::vector<std::pair<std::string, std::string>> params; // names in lower case, unquoted

    std::string Param(std::string_view lowerName) const {
        for (const auto& [name, value] : params)
            if (name == lowerName) return value;
        return {};
    }
};

// Every challenge of one or more WWW-Authenticate values (joined with "," or newlines).
// Malformed parts are skipped; at most a few dozen challenges are taken.
std::vector<AuthChallenge> ParseChallenges(std::string_view header);

struct DigestChallenge {
    std::string realm, nonce, opaque;
    std::string algorithm; // "MD5", "MD5-sess", "SHA-256" or "SHA-256-sess"
    bool qopAuth = false;  // qop=auth offered (otherwise the RFC 2069 answer)
    bool stale = false;    // the nonce expired, the password was right
};

// The Digest challenge this program answers among those offered: SHA-256 before MD5; none
// when no Digest challenge has an algorithm and qop it speaks.
std::optional<DigestChallenge> ChooseDigest(const std::vector<AuthChallenge>& offered);

// The Authorization header's value answering challenge for one request. uri is the request
// target as sent (the path), nc the count of requests made with this nonce (from 1).
std::string DigestAuthorization(const DigestChallenge& challenge, const std::string& user,
                                const std::string& password, const std::string& method,
                                const std::string& uri, const std::string& cnonce, unsigned nc);

// The schemes offered, for a message: "Digest (SHA-256, MD5) or Basic".
std::string DescribeSchemes(const std::vector<AuthChallenge>& offered);

// The MD5 and SHA-256 digests of bytes in lower-case hex (OpenSSL's libcrypto).
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

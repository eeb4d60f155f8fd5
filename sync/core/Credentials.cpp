/*
 * Holds a user name and password and builds the Basic and Digest authorization values from them.
 * The origin ties them to one server: MayGoTo compares a URL with it, while Basic and Digest do
 * not check it, so the caller asks MayGoTo first.
 */
#include "Credentials.h"

namespace {

std::string Base64(std::string_view bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes from 0x80 up positive; a negative value would spoil the digit
        // indexes.
        unsigned v = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 |
                     (unsigned char)bytes[i + 2];
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += digits[v & 63];
    }
    // One or two bytes are left over and padded to four digits: "M" gives "TQ==" and "Ma" gives
    // "TWE=".
    if (i < bytes.size()) {
        unsigned v = (unsigned char)bytes[i] << 16;
        if (i + 1 < bytes.size()) v |= (unsigned char)bytes[i + 1] << 8;
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace

Credentials::Credentials(std::string user, std::string password)
    : user(std::move(user)), password(std::move(password)) {}

Credentials::Credentials(std::string user, std::string password, const Url& origin)
    : user(std::move(user)), password(std::move(password)), origin(origin) {}

void Credentials::Bind(const Url& url) {
    // The first origin stays; later calls change nothing.
    if (!origin) origin = url;
}

// False until an origin is set. Scheme, host and port must all match, so another port on the same
// host is refused.
bool Credentials::MayGoTo(const Url& url) const {
    return origin && url.scheme == origin->scheme && url.host == origin->host &&
           url.port == origin->port && url.KeepsSecrets();
}

std::string Credentials::Basic() const {
    return "Basic " + Base64(user + ":" + password);
}

std::string Credentials::Digest(const DigestChallenge& challenge, const std::string& method,
                                const std::string& uri, const std::string& cnonce,
                                unsigned nc) const {
    return DigestAuthorization(challenge, user, password, method, uri, cnonce, nc);
}

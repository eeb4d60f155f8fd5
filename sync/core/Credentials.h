// A user name and password bound to the one origin (scheme, host and port) they were set up
// for: they travel with a request to that origin, over a way nobody can read on (https://, or
// plain http:// within this computer), and never anywhere else, whatever a server or a file
// names. Every request that carries them asks MayGoTo first.
#pragma once

#include "Digest.h"
#include "Url.h"

#include <optional>
#include <string>

// How the password goes with a request, as the server asked for it. Unknown: not yet asked, so
// a request goes without it and the server's challenge decides.
enum class AuthScheme { Unknown, Basic, Digest };

class Credentials {
public:
    // Bound once Bind names the origin.
    Credentials(std::string user, std::string password);
    Credentials(std::string user, std::string password, const Url& origin);

    // Binds unbound credentials to the origin of url; bound ones stay as they are.
    void Bind(const Url& url);
    // Whether the credentials may go with a request to url.
    bool MayGoTo(const Url& url) const;
    // The Authorization header's value for HTTP Basic.
    std::string Basic() const;
    // The Authorization header's value answering a Digest challenge (see DigestAuthorization).
    std::string Digest(const DigestChallenge& challenge, const std::string& method,
                       const std::string& uri, const std::string& cnonce, unsigned nc) const;
    // The origin bound, "" when none is.
    std::string Origin() const { return origin ? origin->Origin() : std::string(); }
    const std::string& User() const { return user; }

private:
    std::string user, password;
    std::optional<Url> origin;
};

// Fuzzes the addresses sync handles: a server URL as a user or an account file gives it, an
// href or Location a server answers resolved against it, and the rules on where a password
// may go. Input: the URL, a newline, the href. Besides no crash and no hang: a parsed URL reads
// back as itself; a resolved href is absolute; credentials go only to their own origin over
// https://, or over plain http:// to an address that Qt, which makes the connection, also
// reads as this computer.
#include <Credentials.h>
#include <Url.h>

#include <QString>
#include <QUrl>

#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) abort();
}

// Whether Qt would connect to this computer for that URL.
bool QtSeesLoopback(const Url& u) {
    QUrl q = QUrl::fromEncoded(QByteArray::fromStdString(u.ToString()));
    if (!q.isValid()) return true; // never sent at all
    std::string host = q.host().toLower().toStdString();
    if (host == "localhost") return true;
    in_addr v4;
    in6_addr v6;
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

void CheckUrl(const Url& u) {
    Check(u.scheme == "http" || u.scheme == "https");
    Check(!u.host.empty());
    Check(!u.path.empty() && u.path[0] == '/');
    Check(u.port >= 0 && u.port <= 65535);
    auto again = Url::Parse(u.ToString());
    Check(again && again->ToString() == u.ToString());
    if (u.scheme == "https") Check(u.KeepsSecrets());
    if (u.scheme == "http" && u.KeepsSecrets()) Check(QtSeesLoopback(u));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    size_t newline = bytes.find('\n');
    std::string_view given = bytes.substr(0, newline);
    std::string_view href = newline == std::string_view::npos ? "" : bytes.substr(newline + 1);

    auto base = Url::Parse(given);
    if (!base) return 0;
    CheckUrl(*base);
    Credentials credentials("alice", "secret", *base);
    auto to = base->Resolve(href);
    if (!to) return 0;
    CheckUrl(*to);
    if (credentials.MayGoTo(*to)) {
        Check(to->Origin() == base->Origin());
        Check(to->KeepsSecrets());
    }
    DecodePath(to->path);
    return 0;
}

// The CardDAV requests sync makes, over an HttpClient: finding the address book, listing what
// changed, fetching cards in batches, sending and deleting cards on conditions. Every failure
// becomes a SyncError with a message a user can act on.
#pragma once

#include "Credentials.h"
#include "Http.h"
#include "Url.h"

#include <optional>
#include <string>
#include <vector>

struct SyncError {
    enum Kind {
        None,
        Auth,
        Unreachable,
        Timeout,
        Untrusted,
        Tls,
        Refused,
        Server,
        Nonsense,
        Local,
        Choose // the server offers several address books and none is chosen
    };
    Kind kind = None;
    std::string message;
    std::string certificate, certificateSubject; // Untrusted: what the user may accept
};

// Bounds of what a server's answers may hold. A listing of an address book names each card
// in about 200 bytes: 64 MiB is some 300,000 cards. A batch of cards fetched together is at
// most what a phone book file may be; one card at most 1 MiB (a contact's name, number and
// note beside a photo or two), which also bounds the name and number it gives the book.
constexpr size_t kListingLimit = 64u << 20;
constexpr size_t kCardsLimit = 128u << 20;
constexpr size_t kCardLimit = 1u << 20;

// How a session authenticates, carried from one session with a server to the next: the
// scheme the server asked for and, for Digest, the challenge last answered with the count of
// requests made with its nonce.
struct DavAuthentication {
    AuthScheme scheme = AuthScheme::Unknown;
    std::optional<DigestChallenge> digest;
    unsigned nonceCount = 0;
    std::string cnonce;
};

class DavSession {
public:
    // The credentials go with every request, and so every request goes to their origin only:
    // one to another origin (a redirect, an href a server answered) is not sent. Credentials
    // not yet bound are bound by Discover to the address it is given. How they go starts from
    // authentication: with Basic pre-emptively; with Digest answering the challenge kept, else
    // the first request goes without them and answers the challenge of the server's 401; with
    // Unknown the same, and that 401 decides: Digest whenever it offers Digest, else Basic.
    DavSession(HttpClient& http, Credentials credentials, DavAuthentication authentication = {});
    DavSession(HttpClient& http, std::string user, std::string password);

    struct AddressBook {
        Url url;
        std::string name;       // its display name, else the last part of its path
        bool isDefault = false; // the server names it its default (default-addressbook-URL)
    };
    // Finds the address books from what the user gave: an address book (then that one), a
    // principal, a home set, or a server root (through /.well-known/carddav and
    // current-user-principal). When the home set holds no address book, one named "Contacts"
    // is made there.
    bool Discover(const std::string& given, std::vector<AddressBook>& books, SyncError& error);
    // The same, for one address book: the one ChooseAddressBook takes without being told.
    bool Discover(const std::string& given, Url& addressBook, SyncError& error);

    struct Member {
        std::string path; // decoded
        std::string etag;
        bool removed = false;
    };
    enum class Report { Done, Unsupported, BadToken, Failed };
    // Changes since token (all members when token is empty), and the new token.
    Report SyncCollection(const Url& book, const std::string& token, std::vector<Member>& members,
                          std::string& newToken, SyncError& error);
    // Every card of the address book with its ETag.
    bool ListEtags(const Url& book, std::vector<Member>& members, SyncError& error);

    struct Card {
        std::string path, etag, vcard;
        bool missing = false; // the server has no such card (any more)
    };
    // Every card of the address book, in one addressbook-query without a filter: far quicker
    // than multiget on servers that look each href up on its own (xandikos), when most cards
    // are wanted.
    bool QueryAll(const Url& book, std::vector<Card>& cards, SyncError& error);
    // Cards by their decoded paths, in one request; every path asked for gets an entry.
    bool Multiget(const Url& book, const std::vector<std::string>& paths, std::vector<Card>& cards,
                  SyncError& error);

    // PUT: ifMatch an ETag, or empty to create (If-None-Match: *). Returns the HTTP status
    // (412 when the condition failed), or 0 after a failure reported in error.
    int Put(const Url& book, const std::string& path, const std::string& vcard,
            const std::string& ifMatch, std::string& etag, SyncError& error);
    int Delete(const Url& book, const std::string& path, const std::string& ifMatch,
               SyncError& error);

    int Requests() const { return requests; }
    // How the session authenticates now, for the next session with this server.
    const DavAuthentication& Authentication() const { return auth; }

private:
    HttpClient& http;
    Credentials credentials;
    int requests = 0;
    DavAuthentication auth;
    bool answeredDigest = false; // this session answered a Digest challenge of the server's

    // Sends to the credentials' origin only, with them as the server asked: a 401 is answered
    // once, with Digest when it offers Digest (again when its nonce changed, as when it went
    // stale), else with Basic when it asks for Basic and Basic was not refused already.
    HttpResponse Send(HttpRequest request);
    HttpResponse SendAuthorized(HttpRequest request, const Url& url);
    // Follows redirects (at most five) within the origin, for the discovery steps; one to
    // another origin, or from https to http, is answered as not sent.
    HttpResponse SendFollowing(HttpRequest request, Url& finalUrl);
    bool Propfind(Url& url, int depth, const std::string& body, struct Multistatus& out,
                  SyncError& error, bool follow);
    // A REPORT of cards (Depth 1, at most kCardsLimit bytes) and its 207 answer, read.
    bool CardsReport(const HttpRequest& request, struct Multistatus& out, SyncError& error);
};

/*
 * Carries out the CardDAV exchanges of a sync: finding the address book, listing members, fetching
 * cards and writing or deleting them. The methods that talk to the server build an HttpRequest and
 * pass it to Send, which checks the origin, has SendAuthorized add the credentials and answers a
 * 401 at most once. Discovery goes through Propfind and, where redirects are followed,
 * SendFollowing. Multistatus bodies are read by ParseMultistatus, and failures become a SyncError
 * through ErrorFor or Nonsense. The state in auth lasts between requests, so one request can
 * change how the next one authenticates.
 */
#include "Dav.h"
#include "translate.h"

#include "AddressBookChoice.h"
#include "DavXml.h"

#include <random>
#include <strings.h>
#include <unordered_set>

namespace {

constexpr int kMaxRedirects = 5;

// What the person sees an address book as: its display name, unless that is only its path
// (Radicale gives "alice/book" to a book without one), else the last part of its path.
std::string NameOf(const DavResponse& r, const Url& at) {
    // For the path "/alice/book/", from is 1 and to is 10, so bare is "alice/book", and a display
    // name equal to that gives way to LastPartOf. A path of slashes alone leaves bare empty.
    std::string path = DecodePath(at.path);
    size_t from = path.find_first_not_of('/'), to = path.find_last_not_of('/');
    std::string bare = from == std::string::npos ? "" : path.substr(from, to - from + 1);
    if (r.displayName.empty() || r.displayName == bare) return LastPartOf(at.path);
    return r.displayName;
}

std::string HostOf(const std::string& url) {
    auto u = Url::Parse(url);
    return u ? u->host : url;
}

// The path of a member as the state keeps it: decoded, absolute.
std::string MemberPath(const Url& base, const std::string& href) {
    // Resolving first brings a relative href, an absolute path and a full address to the same
    // decoded path, which callers compare with the book's own path and the paths they asked for.
    // An href that cannot be resolved is decoded as it stands.
    auto u = base.Resolve(href);
    return DecodePath(u ? u->path : href);
}

// Every WWW-Authenticate value of an answer, as one list.
std::string Challenges(const HttpResponse& r) {
    std::string all;
    // The comparison is exact, so header names have to be in lower case here. A server may send
    // one header per scheme; joined with commas they read like a single header listing them all.
    for (const auto& [name, value] : r.headers)
        if (name == "www-authenticate") all += (all.empty() ? "" : ",") + value;
    return all;
}

// Makes 32 hexadecimal digits from four draws, each padded with zeros to 8 digits: a draw of 255
// adds "000000ff". The ninth byte of the buffer is for the terminating null.
std::string NewCnonce() {
    std::random_device random;
    std::string out;
    for (int i = 0; i < 4; i++) {
        char part[9];
        snprintf(part, sizeof part, "%08x", unsigned(random()));
        out += part;
    }
    return out;
}

const char* const kPlainHttp = TRANSLATE_MARK(
    "the password is sent only over https://, or over http:// to this computer itself");

// The name of the address book made in an empty home set, which every client of it shows.
const char* const kNewBookName = NOT_TRANSLATED("Contacts");

// The error for an answer that is a failure (a transport failure or a status not 2xx).
SyncError ErrorFor(const HttpResponse& r, const HttpRequest& request) {
    SyncError e;
    std::string host = HostOf(request.url);
    switch (r.failure) {
    case HttpFailure::Unreachable:
        e.kind = SyncError::Unreachable;
        e.message = TranslateFormat("The server %host% cannot be reached (%why%).",
                                    {{"host", host}, {"why", r.failureText}});
        return e;
    case HttpFailure::Timeout:
        e.kind = SyncError::Timeout;
        e.message = TranslateFormat("The server %host% did not answer in time.", {{"host", host}});
        return e;
    case HttpFailure::Untrusted:
        e.kind = SyncError::Untrusted;
        e.certificate = r.certificate;
        e.certificateSubject = r.certificateSubject;
        e.message = TranslateFormat(
            "The certificate of %host% is not trusted (%why%). Its SHA-256 "
            "fingerprint is %fingerprint%. Accept it only if you know it "
            "is your server's.",
            {{"host", host}, {"why", r.failureText}, {"fingerprint", r.certificate}});
        return e;
    case HttpFailure::Tls:
        e.kind = SyncError::Tls;
        e.message = TranslateFormat("A secure connection to %host% failed (%why%).",
                                    {{"host", host}, {"why", r.failureText}});
        return e;
    case HttpFailure::TooLarge:
        e.kind = SyncError::Nonsense;
        e.message = TranslateFormat("The server %host% sent more than %size% MiB in answer to "
                                    "%method%, more than any address book needs, so the sync was "
                                    "stopped.",
                                    {{"host", host},
                                     {"size", std::to_string(request.limit >> 20)},
                                     {"method", request.method}});
        return e;
    case HttpFailure::NotSent:
        e.kind = SyncError::Refused;
        e.message = TranslateFormat("The request was not sent: %why%.", {{"why", r.failureText}});
        return e;
    case HttpFailure::Other:
        e.kind = SyncError::Unreachable;
        e.message = TranslateFormat("The request to %host% failed (%why%).",
                                    {{"host", host}, {"why", r.failureText}});
        return e;
    case HttpFailure::None:
        break;
    }
    if (r.status == 401) {
        e.kind = SyncError::Auth;
        std::string offered = DescribeSchemes(ParseChallenges(Challenges(r)));
        e.message = offered.empty()
                        ? TranslateFormat("The server %host% refused the user name or password.",
                                          {{"host", host}})
                        : TranslateFormat("The server %host% refused the user name or password "
                                          "(it asks for %schemes%).",
                                          {{"host", host}, {"schemes", offered}});
    } else if (r.status == 403) {
        e.kind = SyncError::Refused;
        e.message =
            TranslateFormat("The server %host% does not allow this (%method% %url% "
                            "answered 403 Forbidden).",
                            {{"host", host}, {"method", request.method}, {"url", request.url}});
    } else if (r.status == 404) {
        e.kind = SyncError::Refused;
        e.message = TranslateFormat("Nothing was found at %url%.", {{"url", request.url}});
    } else if (r.status >= 500) {
        e.kind = SyncError::Server;
        e.message = TranslateFormat(
            "The server %host% reported an error (%status%) to %method%.",
            {{"host", host}, {"status", std::to_string(r.status)}, {"method", request.method}});
    } else {
        // Takes the other statuses that are no success, such as 405 or a redirect that was not
        // followed. Discover relies on this kind, and on Refused, to go on past a well-known
        // address the server does not serve.
        e.kind = SyncError::Nonsense;
        e.message = TranslateFormat("The server %host% answered %status% to %method% %url%.",
                                    {{"host", host},
                                     {"status", std::to_string(r.status)},
                                     {"method", request.method},
                                     {"url", request.url}});
    }
    return e;
}

std::string ReportAnswered(int status) {
    return TranslateFormat("the report answered %status%", {{"status", std::to_string(status)}});
}

SyncError Nonsense(const HttpRequest& request, const std::string& why) {
    SyncError e;
    e.kind = SyncError::Nonsense;
    e.message = TranslateFormat("The server %host% gave an answer that is not CardDAV (%why%).",
                                {{"host", HostOf(request.url)}, {"why", why}});
    return e;
}

// What a PUT or DELETE answered: its status (404 and 412 too, which the caller handles), or 0
// after a failure reported in error.
int WriteStatus(const HttpResponse& r, const HttpRequest& request, SyncError& error) {
    // Tested before Ok, because ErrorFor would turn both into failures. 412 means the condition
    // did not hold, 404 that nothing is at the path. Neither touches error, so the caller has to
    // look at the status returned.
    if (r.failure == HttpFailure::None && (r.status == 412 || r.status == 404)) return r.status;
    if (!r.Ok()) {
        error = ErrorFor(r, request);
        return 0;
    }
    return r.status;
}

} // namespace

// A challenge kept from an earlier session is used from the first request on, but answeredDigest
// starts false. A 401 with that same nonce therefore still gets one more answer before the
// password counts as refused.
DavSession::DavSession(HttpClient& http, Credentials credentials, DavAuthentication authentication)
    : http(http), credentials(std::move(credentials)), auth(std::move(authentication)) {}

DavSession::DavSession(HttpClient& http, std::string user, std::string password)
    : http(http), credentials(std::move(user), std::move(password)) {}

HttpResponse DavSession::Send(HttpRequest request) {
    // Every request carries the password, so none goes where it could be read on the way, nor
    // to another server than the one set up (a redirect or an href may name any address).
    auto url = Url::Parse(request.url);
    if (!url || !credentials.MayGoTo(*url)) {
        HttpResponse refused;
        refused.failure = HttpFailure::NotSent;
        refused.failureText = url && !url->KeepsSecrets()
                                  ? std::string(TRANSLATE(kPlainHttp))
                                  : TranslateFormat("the password goes only to %origin%, where "
                                                    "this account was set up",
                                                    {{"origin", credentials.Origin()}});
        return refused;
    }
    if (!request.body.empty()) {
        bool card = request.method == "PUT";
        request.headers.emplace_back("Content-Type", card ? "text/vcard; charset=utf-8"
                                                          : "application/xml; charset=utf-8");
    }
    // Copied, not moved: SendAuthorized adds the Authorization header to its own copy, and a
    // second attempt below must start from a request without the old header.
    HttpResponse r = SendAuthorized(request, *url);
    if (r.failure != HttpFailure::None || r.status != 401) return r;
    std::vector<AuthChallenge> offered = ParseChallenges(Challenges(r));
    if (auto challenge = ChooseDigest(offered)) {
        // Answered when it is news: the first of this session (a nonce kept from an earlier
        // one may be gone), or a new nonce; a refusal of the same nonce is the password's.
        if (answeredDigest && auth.digest && challenge->nonce == auth.digest->nonce) return r;
        // The count belongs to the nonce, so a new challenge starts it again at 0. SendAuthorized
        // raises it before use: the first answer goes out with 1, whereas a kept challenge with a
        // count of 7 goes out with 8.
        auth.scheme = AuthScheme::Digest;
        auth.digest = std::move(challenge);
        auth.nonceCount = 0;
        auth.cnonce = NewCnonce();
        answeredDigest = true;
        // Whatever this second attempt brings is returned, which bounds one call to two requests.
        return SendAuthorized(std::move(request), *url);
    }
    // No Digest this program speaks: Basic, when the server asks for it (or names no scheme)
    // and has not refused it already.
    bool asksBasic = offered.empty();
    for (const AuthChallenge& c : offered)
        if (c.scheme.size() == 5 && strncasecmp(c.scheme.c_str(), "basic", 5) == 0)
            asksBasic = true;
    // If Basic is already the scheme, this request has just carried it, so the 401 is a refusal
    // and the same header again would change nothing.
    if (auth.scheme == AuthScheme::Basic || !asksBasic) return r;
    auth = {AuthScheme::Basic, {}, 0, {}};
    return SendAuthorized(std::move(request), *url);
}

// Sends once, with the header auth calls for; Unknown, or Digest without a challenge, adds none.
// The origin is not checked here, so calls must come through Send. Each send is counted: a request
// repeated after a 401 counts twice, one that Send refuses not at all.
HttpResponse DavSession::SendAuthorized(HttpRequest request, const Url& url) {
    if (auth.scheme == AuthScheme::Basic)
        request.headers.emplace_back(NOT_TRANSLATED("Authorization"), credentials.Basic());
    else if (auth.scheme == AuthScheme::Digest && auth.digest)
        request.headers.emplace_back(NOT_TRANSLATED("Authorization"),
                                     credentials.Digest(*auth.digest, request.method, url.path,
                                                        auth.cnonce, ++auth.nonceCount));
    requests++;
    return http.Send(request);
}

// Calls Send up to six times, for the first address and five redirects. Method, headers and body
// stay the same on each hop, 303 included, so a PROPFIND stays a PROPFIND. request.url must be an
// address Url::Parse accepts, as Propfind gets from ToString.
HttpResponse DavSession::SendFollowing(HttpRequest request, Url& finalUrl) {
    for (int hop = 0;; hop++) {
        HttpResponse r = Send(request);
        bool redirect = r.failure == HttpFailure::None &&
                        (r.status == 301 || r.status == 302 || r.status == 303 || r.status == 307 ||
                         r.status == 308);
        if (!redirect || hop == kMaxRedirects) {
            finalUrl = *Url::Parse(request.url);
            return r;
        }
        auto from = Url::Parse(request.url);
        auto to = from->Resolve(r.Header("location"));
        if (!to) return r;
        if (!credentials.MayGoTo(*to)) {
            // Followed without the password, the request would only be refused there; and the
            // place it names is never taken as the address book.
            HttpResponse refused;
            refused.failure = HttpFailure::NotSent;
            refused.failureText = TranslateFormat(
                "the server %host% sent it on to %to%, and the password goes only to %origin% "
                "(give that address yourself if it is your server)",
                {{"host", from->host}, {"to", to->Origin()}, {"origin", credentials.Origin()}});
            if (!to->KeepsSecrets()) refused.failureText = TRANSLATE(kPlainHttp);
            finalUrl = *from;
            return refused;
        }
        request.url = to->ToString();
    }
}

// Writes url and out on success only. url is then the address that answered, after the redirects,
// so that the hrefs in the answer can be resolved against it.
bool DavSession::Propfind(Url& url, int depth, const std::string& body, Multistatus& out,
                          SyncError& error, bool follow) {
    HttpRequest request{
        "PROPFIND", url.ToString(), {{NOT_TRANSLATED("Depth"), std::to_string(depth)}}, body};
    if (depth > 0) request.limit = kListingLimit;
    // Starts as url because Send, used when follow is false, does not set it. Putting it into the
    // request afterwards makes the messages below name the address that failed, not the one first
    // asked.
    Url at = url;
    HttpResponse r = follow ? SendFollowing(request, at) : Send(request);
    request.url = at.ToString();
    if (!r.Ok()) {
        error = ErrorFor(r, request);
        return false;
    }
    if (r.status != 207) {
        error = Nonsense(request, TranslateFormat("PROPFIND answered %status%",
                                                  {{"status", std::to_string(r.status)}}));
        return false;
    }
    std::string why;
    auto ms = ParseMultistatus(r.body, &why);
    if (!ms) {
        error = Nonsense(request, why);
        return false;
    }
    out = std::move(*ms);
    url = at;
    return true;
}

// Each pass of the loop asks one resource and looks first for an address book, then a home set,
// then a principal; only a principal leads to another pass. From a server root a usual run is
// root, principal, then the listing of the home set. A pass that finds none of them ends in the
// error at the bottom.
bool DavSession::Discover(const std::string& given, std::vector<AddressBook>& books,
                          SyncError& error) {
    books.clear();
    auto start = Url::Parse(given);
    if (!start) {
        error = {
            SyncError::Local,
            TranslateFormat("\"%url%\" is not an http:// or https:// address.", {{"url", given}})};
        return false;
    }
    if (!start->KeepsSecrets()) {
        error = {SyncError::Local,
                 TranslateFormat("\"%url%\" is plain http://: %why%.",
                                 {{"url", given}, {"why", TRANSLATE(kPlainHttp)}})};
        return false;
    }
    // Has to come before the first request, since Send asks MayGoTo. Credentials bound earlier
    // keep their origin, so an address elsewhere is then refused by Send.
    credentials.Bind(*start);
    Url at = *start;
    // A bare server name: the well-known address leads to the server's CardDAV root.
    if (at.path == "/") {
        // A copy, so that a failed attempt leaves at on the root. On success Propfind has put the
        // address reached through redirects into it. A 404 gives Refused and the search goes on
        // from "/"; a timeout or a 401 ends it.
        Url known = at;
        known.path = "/.well-known/carddav";
        Multistatus ms;
        SyncError ignored;
        if (Propfind(known, 0, DavBody::PropfindDiscovery(), ms, ignored, true))
            at = known;
        else if (ignored.kind != SyncError::Refused && ignored.kind != SyncError::Nonsense) {
            error = ignored; // the server is down, refuses the password, or is not trusted
            return false;
        }
    }
    std::string defaultBook; // as the principal or the home set names it
    // Up to three steps: the context or principal, the home set, the address book.
    for (int step = 0; step < 4; step++) {
        Multistatus ms;
        if (!Propfind(at, 0, DavBody::PropfindDiscovery(), ms, error, true)) return false;
        if (ms.responses.empty()) {
            error = Nonsense({"PROPFIND", at.ToString(), {}, {}}, TRANSLATE("no properties"));
            return false;
        }
        const DavResponse& self = ms.responses.front();
        if (!self.defaultBook.empty()) defaultBook = self.defaultBook;
        if (self.addressBook) {
            // A book given directly is the single result, so it counts as the default whatever the
            // server names.
            at.path = WithTrailingSlash(at.path);
            books.push_back({at, NameOf(self, at), true});
            return true;
        }
        if (!self.homeSet.empty()) {
            auto home = at.Resolve(self.homeSet);
            if (!home) break;
            Multistatus list;
            Url homeUrl = *home;
            // The slash makes relative hrefs resolve below the home set: "book" seen from
            // "/dav/alice/" is "/dav/alice/book", but from "/dav/alice" it would be "/dav/book".
            homeUrl.path = WithTrailingSlash(homeUrl.path);
            if (!Propfind(homeUrl, 1, DavBody::PropfindDiscovery(), list, error, false))
                return false;
            std::string defaultPath;
            for (const DavResponse& r : list.responses)
                if (!r.defaultBook.empty()) defaultBook = r.defaultBook;
            // Both sides get a trailing slash before they are compared, so "/alice/book" matches
            // "/alice/book/". The listing's default, when it names one, has replaced the
            // principal's by now.
            if (auto d = homeUrl.Resolve(defaultBook)) defaultPath = WithTrailingSlash(d->path);
            for (const DavResponse& r : list.responses) {
                auto u = homeUrl.Resolve(r.href);
                // Only an address book of the home set's own origin is kept.
                if (!r.addressBook || !u || u->path == homeUrl.path ||
                    u->Origin() != homeUrl.Origin())
                    continue;
                u->path = WithTrailingSlash(u->path);
                books.push_back(
                    {*u, NameOf(r, *u), !defaultBook.empty() && u->path == defaultPath});
            }
            if (!books.empty()) return true;
            // An empty home set (a fresh account on many servers): make the address book.
            Url made = homeUrl;
            // homeUrl.path ends in a slash, so "/dav/alice/" gives "/dav/alice/contacts/". One
            // attempt is made, and a refusal is passed on as the error.
            made.path += "contacts/";
            HttpRequest mk{"MKCOL", made.ToString(), {}, DavBody::MkcolAddressBook(kNewBookName)};
            HttpResponse r = Send(mk);
            if (!r.Ok()) {
                error = ErrorFor(r, mk);
                return false;
            }
            books.push_back({made, kNewBookName, true});
            return true;
        }
        if (!self.principal.empty()) {
            // A principal that names the page just read would bring the same answer again, so the
            // search stops.
            auto p = at.Resolve(self.principal);
            if (!p || p->path == at.path) break;
            at = *p;
            continue;
        }
        break;
    }
    error = {SyncError::Nonsense,
             TranslateFormat("No CardDAV address book was found at %url%. Give "
                             "the address of the address book itself.",
                             {{"url", given}})};
    return false;
}

bool DavSession::Discover(const std::string& given, Url& addressBook, SyncError& error) {
    std::vector<AddressBook> books;
    if (!Discover(given, books, error)) return false;
    int chosen = ChooseAddressBook(books, "", "", error);
    if (chosen < 0) return false;
    addressBook = books[chosen].url;
    return true;
}

// members and newToken are written only once the answer has been accepted. Unsupported and
// BadToken leave error untouched: they are results for the caller to act on, such as by asking
// again with an empty token.
DavSession::Report DavSession::SyncCollection(const Url& book, const std::string& token,
                                              std::vector<Member>& members, std::string& newToken,
                                              SyncError& error) {
    HttpRequest request{"REPORT",
                        book.ToString(),
                        {{NOT_TRANSLATED("Depth"), "0"}},
                        DavBody::SyncCollection(token)};
    request.limit = kListingLimit;
    HttpResponse r = Send(request);
    // 501 is let through because it says the server lacks the method: it fails the test for 207
    // below and gives Unsupported, while a 503 gives Failed.
    if (r.failure != HttpFailure::None || r.status == 401 || (r.status >= 500 && r.status != 501)) {
        error = ErrorFor(r, request);
        return Report::Failed;
    }
    // A token the server no longer knows: 403 or 409 with valid-sync-token, or 412.
    if (!token.empty() && (r.status == 403 || r.status == 409 || r.status == 412) &&
        r.body.find("valid-sync-token") != std::string::npos)
        return Report::BadToken;
    if (r.status != 207) return Report::Unsupported;
    std::string why;
    auto ms = ParseMultistatus(r.body, &why);
    if (!ms) {
        error = Nonsense(request, why);
        return Report::Failed;
    }
    // Without a new token the next sync would have nothing to start from, so such an answer counts
    // as no support.
    if (ms->syncToken.empty()) return Report::Unsupported;
    members.clear();
    std::string self = DecodePath(book.path);
    for (const DavResponse& d : ms->responses) {
        Member m{MemberPath(book, d.href), d.etag, d.status == 404};
        // The report asks for no resourcetype, so a collection inside the book is told by its
        // trailing slash.
        if (m.path == self || m.path.ends_with("/")) continue;
        members.push_back(std::move(m));
    }
    newToken = ms->syncToken;
    return Report::Done;
}

bool DavSession::ListEtags(const Url& book, std::vector<Member>& members, SyncError& error) {
    Multistatus ms;
    Url at = book;
    if (!Propfind(at, 1, DavBody::PropfindEtags(), ms, error, false)) return false;
    members.clear();
    std::string self = DecodePath(book.path);
    for (const DavResponse& d : ms.responses) {
        // At Depth 1 the book lists itself and is normally dropped here as a collection; the path
        // comparison below catches it when the server gave no resourcetype.
        if (d.collection) continue;
        Member m{MemberPath(book, d.href), d.etag, false};
        if (m.path == self) continue;
        members.push_back(std::move(m));
    }
    return true;
}

bool DavSession::CardsReport(const HttpRequest& asked, Multistatus& out, SyncError& error) {
    HttpRequest request = asked;
    request.limit = kCardsLimit; // more (photos) fails, and multiget takes the cards in batches
    HttpResponse r = Send(request);
    if (!r.Ok()) {
        error = ErrorFor(r, request);
        return false;
    }
    std::string why;
    auto ms = r.status == 207 ? ParseMultistatus(r.body, &why) : std::nullopt;
    if (!ms) {
        error = Nonsense(request, r.status == 207 ? why : ReportAnswered(r.status));
        return false;
    }
    out = std::move(*ms);
    return true;
}

bool DavSession::QueryAll(const Url& book, std::vector<Card>& cards, SyncError& error) {
    HttpRequest request{
        "REPORT", book.ToString(), {{NOT_TRANSLATED("Depth"), "1"}}, DavBody::QueryAll()};
    Multistatus ms;
    if (!CardsReport(request, ms, error)) return false;
    std::string self = DecodePath(book.path);
    std::unordered_set<std::string> seen;
    cards.clear();
    for (DavResponse& d : ms.responses) {
        Card c{MemberPath(book, d.href), d.etag, std::move(d.addressData), false};
        // The insert stands last so that only entries holding a card are recorded: a path answered
        // first with 404 and then with its card still gets in, while a second card for the same
        // path is dropped.
        if (!d.hasAddressData || d.status == 404 || c.path == self || !seen.insert(c.path).second)
            continue;
        cards.push_back(std::move(c));
    }
    return true;
}

// cards holds the answered paths in the server's order, then the unanswered ones marked missing,
// so callers have to match by path, not by position. A card over the limit fails the whole call
// and leaves the cards read before it in cards.
bool DavSession::Multiget(const Url& book, const std::vector<std::string>& paths,
                          std::vector<Card>& cards, SyncError& error) {
    std::vector<std::string> encoded;
    encoded.reserve(paths.size());
    // Requests carry encoded paths and MemberPath decodes the answers, so a server that escapes
    // other characters than EncodePath does still matches.
    for (const std::string& p : paths)
        encoded.push_back(EncodePath(p));
    HttpRequest request{
        "REPORT", book.ToString(), {{NOT_TRANSLATED("Depth"), "1"}}, DavBody::Multiget(encoded)};
    Multistatus ms;
    if (!CardsReport(request, ms, error)) return false;
    std::unordered_set<std::string> asked(paths.begin(), paths.end());
    std::unordered_set<std::string> seen;
    cards.clear();
    for (DavResponse& d : ms.responses) {
        Card c{MemberPath(book, d.href), d.etag, std::move(d.addressData), false};
        if (!asked.count(c.path) || !seen.insert(c.path).second) continue;
        if (c.vcard.size() > kCardLimit) {
            error = Nonsense(
                request,
                TranslateFormat("the card %path% is larger than %size% MiB, "
                                "more than a contact of a phone book holds",
                                {{"path", c.path}, {"size", std::to_string(kCardLimit >> 20)}}));
            return false;
        }
        c.missing = !d.hasAddressData || d.status == 404;
        cards.push_back(std::move(c));
    }
    for (const std::string& p : paths)
        if (!seen.count(p)) cards.push_back({p, {}, {}, true});
    return true;
}

// path is decoded and absolute, so it replaces the book's path and the book supplies only the
// origin. etag is written after a success only; otherwise the caller's value stays.
int DavSession::Put(const Url& book, const std::string& path, const std::string& vcard,
                    const std::string& ifMatch, std::string& etag, SyncError& error) {
    Url at = book;
    at.path = EncodePath(path);
    HttpRequest request{"PUT", at.ToString(), {}, vcard};
    // Without an ETag the PUT may succeed only where nothing exists yet, so a card created there
    // meanwhile is not overwritten.
    if (ifMatch.empty())
        request.headers.emplace_back("If-None-Match", "*");
    else
        request.headers.emplace_back("If-Match", ifMatch);
    HttpResponse r = Send(request);
    if (r.Ok()) etag = r.Header("etag");
    return WriteStatus(r, request, error);
}

// Unlike in Put, an empty ifMatch sends no condition, and the card is deleted whatever its state.
// A 404 comes back as a status, so the caller can treat a card already gone as deleted.
int DavSession::Delete(const Url& book, const std::string& path, const std::string& ifMatch,
                       SyncError& error) {
    Url at = book;
    at.path = EncodePath(path);
    HttpRequest request{"DELETE", at.ToString(), {}, {}};
    if (!ifMatch.empty()) request.headers.emplace_back("If-Match", ifMatch);
    return WriteStatus(Send(request), request, error);
}

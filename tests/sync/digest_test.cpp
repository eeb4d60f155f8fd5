// Digest authentication: the hashes and answers against RFC 7616's own examples, the reading of
// WWW-Authenticate as servers write it, and a session answering the challenges of a server
// that offers Digest beside Basic (the real sabre/dav servers are in sabre_test.cpp).
#include "Dav.h"
#include "Digest.h"

#include <gtest/gtest.h>

namespace {

// RFC 7616, section 3.9.1.
const char* const kUser = "Mufasa";
// The expected responses below are hashes over these constants and the challenge's values, so
// changing a single character in a hashed one breaks both examples.
const char* const kPassword = "Circle of Life";
const char* const kUri = "/dir/index.html";
// The client's nonce is normally made up anew. Passing a fixed one in is what makes the response
// reproducible.
const char* const kCnonce = "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ";

// Both RFC examples share realm, nonce and opaque and differ only in the algorithm, so that is the
// sole parameter.
DigestChallenge RfcChallenge(const std::string& algorithm) {
    DigestChallenge c;
    c.realm = "http-auth@example.org";
    c.nonce = "7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v";
    c.opaque = "FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS";
    c.algorithm = algorithm;
    c.qopAuth = true;
    return c;
}

} // namespace

// The lengths are chosen around the 64-byte block of both hashes. The 56-byte input fits in one
// block, but the padding byte and the 8-byte length bring it to 65, which forces a second. The
// 1000-byte input fills 15 blocks and leaves 40 bytes for the last.
TEST(Digest, HashesMatchTheirStandardVectors) {
    struct Case {
        std::string input, md5, sha256;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "8215ef0796a20bcaaae116d3876c664a",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8",
         "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : cases) {
        // Cut to 20 characters so that a failure on the long input does not print a thousand
        // letters.
        SCOPED_TRACE(c.input.substr(0, 20));
        EXPECT_EQ(Md5Hex(c.input), c.md5);
        EXPECT_EQ(Sha256Hex(c.input), c.sha256);
    }
}

TEST(Digest, AnswersTheRfcExamples) {
    struct Case {
        std::string algorithm, response;
    } cases[] = {
        {"MD5", "8ca523f5e9506fed4657c9700eebdbec"},
        {"SHA-256", "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.algorithm);
        // The final 1 is the nonce count, which the header must carry as eight digits, 00000001.
        std::string header = DigestAuthorization(RfcChallenge(c.algorithm), kUser, kPassword, "GET",
                                                 kUri, kCnonce, 1);
        // An Authorization header has the same form as a challenge, a scheme followed by
        // parameters, so the challenge parser can read the answer back. The test then does not
        // depend on the order or quoting of the parameters.
        auto parsed = ParseChallenges(header);
        ASSERT_EQ(parsed.size(), 1u) << header;
        EXPECT_EQ(parsed[0].scheme, "Digest");
        EXPECT_EQ(parsed[0].Param("response"), c.response) << header;
        EXPECT_EQ(parsed[0].Param("username"), kUser);
        EXPECT_EQ(parsed[0].Param("uri"), kUri);
        EXPECT_EQ(parsed[0].Param("nc"), "00000001");
        EXPECT_EQ(parsed[0].Param("qop"), "auth");
        EXPECT_EQ(parsed[0].Param("algorithm"), c.algorithm);
        // The opaque value is the server's own and must be returned unchanged.
        EXPECT_EQ(parsed[0].Param("opaque"), RfcChallenge(c.algorithm).opaque);
    }
}

TEST(Digest, ReadsChallengesAsServersWriteThem) {
    // RFC 7616's own challenge pair, as one header and as two joined by a newline.
    std::string rfc =
        "Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=SHA-256, "
        "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
        "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\", "
        "Digest realm=\"http-auth@example.org\", qop=\"auth, auth-int\", algorithm=MD5, "
        "nonce=\"7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v\", "
        "opaque=\"FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS\"";
    // Commas separate challenges, separate parameters and also occur inside the quoted qop list,
    // so the parser has to recognise the second "Digest" as a new scheme rather than one more
    // parameter.
    auto both = ParseChallenges(rfc);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].Param("algorithm"), "MD5");
    auto chosen = ChooseDigest(both);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->algorithm, "SHA-256") << "the stronger hash first";
    // It is enough that auth is among the values offered; auth-int beside it does not matter.
    EXPECT_TRUE(chosen->qopAuth);
    EXPECT_EQ(DescribeSchemes(both), "Digest (SHA-256, MD5)");

    // An empty chosen means that no offered Digest can be answered. The description names the
    // schemes all the same, since it is what the user gets to read. A challenge without an
    // algorithm counts as MD5, and input that holds no scheme yields nothing instead of failing.
    struct Case {
        std::string header, chosen, described;
    } cases[] = {
        {"Basic realm=\"x\"", "", "Basic"},
        {"Basic realm=\"x\"\nDigest realm=\"x\", nonce=\"n\", qop=\"auth\"", "MD5",
         "Basic or Digest (MD5)"},
        {"Negotiate, Digest realm=\"a\\\"b\", nonce=n, stale=TRUE", "MD5",
         "Negotiate or Digest (MD5)"},
        {"Negotiate YIIabc==, Bearer realm=\"r\", Digest nonce=\"n\", algorithm=MD5-sess, qop=auth",
         "MD5-sess", "Negotiate, Bearer or Digest (MD5-sess)"},
        {"Digest nonce=\"n\", qop=\"auth-int\"", "", "Digest (MD5)"}, // the body's hash: not spoken
        {"Digest nonce=\"n\", algorithm=SHA-512-256", "", "Digest (SHA-512-256)"},
        {"Digest realm=\"no nonce\"", "", "Digest (MD5)"},
        {"Digest nonce=\"n\", algorithm=MD5-sess", "", "Digest (MD5-sess)"}, // -sess needs qop
        {"=, ,,\"\" realm=x", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        auto offered = ParseChallenges(c.header);
        auto d = ChooseDigest(offered);
        EXPECT_EQ(d ? d->algorithm : "", c.chosen);
        EXPECT_EQ(DescribeSchemes(offered), c.described);
    }
    // Index 2 is the Negotiate row with the escaped quote, so new rows must go after it or this
    // index has to move along. The row also has an unquoted nonce, an upper-case TRUE and no qop,
    // and it must still be chosen.
    auto quoted = ChooseDigest(ParseChallenges(cases[2].header));
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->realm, "a\"b");
    EXPECT_TRUE(quoted->stale);
    EXPECT_FALSE(quoted->qopAuth);
}

namespace {

// A server that asks for the schemes it is given (Digest, Basic or both) and takes only
// answers it checks itself (Digest: RFC 7616's arithmetic over MD5); a nonce goes stale after
// two requests. Its log holds each request's scheme, "-" for none.
class AuthServer : public HttpClient {
public:
    AuthServer(bool digest, bool basic) : digest(digest), basic(basic) {}

    // A request passes if its Digest answer is correct and uses the current nonce, or if it
    // carries the one known Basic value. Otherwise it gets a 401 with a challenge for each scheme
    // switched on. Every request is logged before it is judged, so refused ones count too.
    HttpResponse Send(const HttpRequest& request) override {
        std::string auth;
        for (const auto& [name, value] : request.headers)
            if (name == "Authorization") auth = value;
        log.push_back(auth.empty() ? "-" : auth.substr(0, auth.find(' ')));
        auto given = ParseChallenges(auth);
        // This says only that the hash is right for the nonce the client used. Whether that nonce
        // is still current is checked separately, so that an outdated nonce can be told from a
        // wrong password.
        bool digestAnswer = digest && given.size() == 1 && given[0].scheme == "Digest" &&
                            Valid(given[0], request.method);
        HttpResponse r;
        if ((digestAnswer && given[0].Param("nonce") == nonce) ||
            (basic && auth == "Basic YWxpY2U6c2VjcmV0")) { // alice:secret
            // The second accepted answer retires the nonce: n1 serves two requests and then
            // becomes n1x. The current request has already passed, so it is the next one with n1
            // that gets the 401.
            if (digestAnswer && ++used == 2) nonce += "x", used = 0;
            r.status = 207;
            r.body = "<multistatus xmlns=\"DAV:\"><response><href>/book/</href><propstat><prop>"
                     "<resourcetype><collection/><addressbook "
                     "xmlns=\"urn:ietf:params:xml:ns:carddav\"/></resourcetype></prop>"
                     "<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>";
            return r;
        }
        r.status = 401;
        // Basic is offered first, so a client that simply took the first challenge would be caught
        // sending the password in Basic form.
        if (basic) r.headers.emplace_back("www-authenticate", "Basic realm=\"dav\"");
        // stale=true is added only when the answer was right but its nonce outdated, which tells
        // the client to try again with the new nonce and the same password. A wrong password gets
        // the challenge without it.
        if (digest)
            r.headers.emplace_back("www-authenticate",
                                   "Digest realm=\"dav\", qop=\"auth\", nonce=\"" + nonce +
                                       "\", opaque=\"o\"" + (digestAnswer ? ", stale=true" : ""));
        return r;
    }
    // Redoes the client's arithmetic from the answer's own parameters: MD5 of user, realm and
    // password, MD5 of method and uri, then MD5 of both joined with nonce, nc, cnonce and qop. The
    // request's real method goes in, so an answer made for another method fails.
    bool Valid(const AuthChallenge& a, const std::string& method) const {
        std::string ha1 = Md5Hex(a.Param("username") + ":dav:" + password);
        std::string ha2 = Md5Hex(method + ":" + a.Param("uri"));
        return a.Param("opaque") == "o" && a.Param("qop") == "auth" &&
               a.Param("response") == Md5Hex(ha1 + ":" + a.Param("nonce") + ":" + a.Param("nc") +
                                             ":" + a.Param("cnonce") + ":auth:" + ha2);
    }
    bool digest, basic;
    // The first nonce must equal the one in the kept challenge of the session test below, or its
    // "known with its nonce" case would start with a refusal.
    std::string password = "secret", nonce = "n1";
    int used = 0;
    std::vector<std::string> log;
};

} // namespace

// Discovery, then three listings: how each goes as the server asks and as the session starts.
TEST(Digest, ASessionAuthenticatesAsTheServerAsks) {
    // Realm, nonce and opaque match what a new AuthServer expects, so an answer made from this
    // challenge passes without a 401 first.
    DigestChallenge kept; // a challenge an earlier session answered, its nonce still good
    kept.realm = "dav", kept.nonce = "n1", kept.opaque = "o", kept.algorithm = "MD5";
    kept.qopAuth = true;
    using S = AuthScheme;
    // Four starting points: nothing learned, Basic known, Digest known without a challenge to
    // answer, and Digest known with one.
    const DavAuthentication unknown, basic{S::Basic, {}, 0, {}}, digest{S::Digest, {}, 0, {}},
        digestWithNonce{S::Digest, kept, 7, "c"};
    // Each request's scheme, "-" for none; Digest answered anew when its nonce went stale.
    struct Case {
        const char* what;
        bool digest, basic;
        const DavAuthentication& start;
        // The first row, traced: a bare request gets 401, Digest with n1 completes discovery, and
        // the first listing uses n1 up. The second listing is refused as stale and repeated with
        // n1x, and the third uses n1x again. That makes six requests. Basic has no nonce to
        // outlive, so its row is one shorter.
        std::string sent;
        AuthScheme learned;
    } cases[] = {
        {"Digest beside Basic, not known yet: Digest, never Basic", true, true, unknown,
         "- Digest Digest Digest Digest Digest", S::Digest},
        {"Digest only, not known yet", true, false, unknown, "- Digest Digest Digest Digest Digest",
         S::Digest},
        {"Basic only, not known yet", false, true, unknown, "- Basic Basic Basic Basic", S::Basic},
        {"Basic known: with the first request", false, true, basic, "Basic Basic Basic Basic",
         S::Basic},
        {"Digest known, no nonce yet", true, true, digest, "- Digest Digest Digest Digest Digest",
         S::Digest},
        {"Digest known with its nonce: with the first request", true, true, digestWithNonce,
         "Digest Digest Digest Digest Digest", S::Digest},
        {"Digest known, the server now asks for Basic only", false, true, digestWithNonce,
         "Digest Basic Basic Basic Basic", S::Basic},
        {"Basic known, the server now asks for Digest only", true, false, basic,
         "Basic Digest Digest Digest Digest Digest", S::Digest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new server, because the nonce, its use count and the log all carry
        // over from one request to the next.
        AuthServer server(c.digest, c.basic);
        auto origin = Url::Parse("http://127.0.0.1:5232/book/");
        DavSession dav(server, Credentials("alice", "secret", *origin), c.start);
        Url book;
        SyncError error;
        ASSERT_TRUE(dav.Discover(origin->ToString(), book, error)) << error.message;
        std::vector<DavSession::Member> members;
        // Three listings are needed to outlive a nonce: with discovery they make four accepted
        // requests, so the nonce expires in the middle of the session and the retry must go
        // unnoticed by the caller.
        for (int i = 0; i < 3; i++)
            ASSERT_TRUE(dav.ListEtags(book, members, error)) << error.message;
        std::string sent;
        for (const std::string& s : server.log)
            sent += (sent.empty() ? "" : " ") + s;
        EXPECT_EQ(sent, c.sent);
        // The session counts what it sends, refused attempts and retries included, not the calls
        // made to it.
        EXPECT_EQ(dav.Requests(), int(server.log.size()));
        EXPECT_EQ(dav.Authentication().scheme, c.learned);
        // A challenge is handed on only when Digest was learned. In the row where the server has
        // turned to Basic, the one the session started with must be gone.
        EXPECT_EQ(dav.Authentication().digest.has_value(), c.learned == S::Digest)
            << "the nonce, for the next session";
    }
}

TEST(Digest, ARefusedLoginNamesTheSchemesOffered) {
    struct Case {
        bool digest, basic;
        // One bare request and one answer. The wrong password gives a wrong hash, so the new
        // challenge comes without stale=true and the session must stop there. It must not fall
        // back to Basic either, although the first server offers it.
        std::vector<std::string> sent;
        std::string offered;
    } cases[] = {
        {true, true, {"-", "Digest"}, "Basic or Digest (MD5)"},
        {false, true, {"-", "Basic"}, "Basic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered);
        AuthServer server(c.digest, c.basic);
        DavSession dav(server, "alice", "wrong");
        Url book;
        SyncError error;
        EXPECT_FALSE(dav.Discover("http://127.0.0.1:5232/book/", book, error));
        EXPECT_EQ(error.kind, SyncError::Auth);
        // The whole message is compared, with the schemes in the order in which the server sent
        // its headers.
        EXPECT_EQ(error.message, "The server 127.0.0.1 refused the user name or password (it "
                                 "asks for " +
                                     c.offered + ").");
        EXPECT_EQ(server.log, c.sent) << "tried once";
    }
}

// A server that asks only for a Digest this program cannot answer never gets the password in
// Basic form.
TEST(Digest, AnUnspokenDigestGetsNoBasic) {
    // Records any Authorization value, whatever its scheme, so an attempt to answer would show up
    // even if it were not Basic.
    struct Unspoken : HttpClient {
        HttpResponse Send(const HttpRequest& request) override {
            for (const auto& [name, value] : request.headers)
                if (name == "Authorization") sent.push_back(value);
            HttpResponse r;
            r.status = 401;
            r.headers = {{"www-authenticate", "Digest realm=\"x\", nonce=\"n\", "
                                              "algorithm=SHA-512-256, qop=auth"}};
            return r;
        }
        std::vector<std::string> sent;
    } server;
    DavSession dav(server, "alice", "secret");
    Url book;
    SyncError error;
    EXPECT_FALSE(dav.Discover("http://127.0.0.1:5232/book/", book, error));
    EXPECT_EQ(server.sent, std::vector<std::string>{});
    // With no challenge it can answer, the session has nothing to repeat the request with, so it
    // gives up after the first 401.
    EXPECT_EQ(dav.Requests(), 1);
    // The message names the algorithm as well, because "Digest" alone would not tell the user why
    // the login was not even tried.
    EXPECT_NE(error.message.find("it asks for Digest (SHA-512-256)"), std::string::npos)
        << error.message;
}

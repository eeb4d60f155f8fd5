// Finding the address book on a real Radicale from what a user types, and the failures a
// user meets on the way: a wrong password, a server that is down, a certificate nobody vouches
// for.
#include "Dav.h"
#include "HttpClients.h"
#include "RadicaleServer.h"

#include <gtest/gtest.h>

namespace {

bool Discover([[maybe_unused]] RadicaleServer& server, const std::string& given, Url& book,
              SyncError& error, const std::string& password = RadicaleServer::kPassword,
              const std::string& accepted = {}, const std::string& acceptedHost = "127.0.0.1") {
    auto http = MakeHttpClient(accepted, acceptedHost);
    DavSession dav(*http, RadicaleServer::kUser, password);
    return dav.Discover(given, book, error);
}

// Answers every request with a redirect to a plain http:// address elsewhere, and counts what
// reached it.
class RedirectsToPlainHttp : public HttpClient {
public:
    HttpResponse Send(const HttpRequest& request) override {
        sent.push_back(request.url);
        HttpResponse r;
        r.status = 301;
        r.headers = {{"location", "http://dav.example.org/alice/"}};
        return r;
    }
    std::vector<std::string> sent;
};

} // namespace

TEST(Discovery, ThePasswordNeverTravelsInTheClear) {
    RedirectsToPlainHttp http;
    DavSession dav(http, RadicaleServer::kUser, RadicaleServer::kPassword);
    Url book;
    SyncError error;
    EXPECT_FALSE(dav.Discover("http://dav.example.org/", book, error));
    EXPECT_EQ(error.kind, SyncError::Local);
    EXPECT_NE(error.message.find("only over https://"), std::string::npos) << error.message;
    EXPECT_TRUE(http.sent.empty()) << "nothing was sent";

    // A server on this computer that sends the client elsewhere over plain http:// is not
    // followed there.
    EXPECT_FALSE(dav.Discover("http://127.0.0.1:5232/alice/book/", book, error));
    EXPECT_EQ(http.sent, std::vector<std::string>{"http://127.0.0.1:5232/alice/book/"});
    EXPECT_NE(error.message.find("only over https://"), std::string::npos) << error.message;
}

TEST(Discovery, FindsTheAddressBookFromTheRootThePrincipalOrItsOwnAddress) {
    RadicaleServer server;
    server.MakeBook();
    for (std::string given : {server.Root(), server.Url("alice/"), server.Url("alice/book"),
                              server.BookUrl(), server.Url(".well-known/carddav")}) {
        Url book;
        SyncError error;
        ASSERT_TRUE(Discover(server, given, book, error)) << given << ": " << error.message;
        EXPECT_EQ(book.ToString(), server.BookUrl()) << given;
    }
}

TEST(Discovery, MakesAnAddressBookInAnEmptyHomeSet) {
    RadicaleServer server;
    Url book;
    SyncError error;
    ASSERT_TRUE(Discover(server, server.Root(), book, error)) << error.message;
    EXPECT_EQ(book.ToString(), server.Url("alice/contacts/"));
    // It is a real address book now, found again the same way.
    Url again;
    ASSERT_TRUE(Discover(server, server.Root(), again, error)) << error.message;
    EXPECT_EQ(again.ToString(), book.ToString());
}

TEST(Discovery, FailuresSayWhatWentWrong) {
    RadicaleServer server;
    server.MakeBook();
    struct Case {
        const char* what;
        std::string given, password;
        SyncError::Kind kind;
        const char* words;
    } cases[] = {
        {"wrong password", server.Root(), "wrong", SyncError::Auth, "refused the user name"},
        {"not a URL", "dav.example.org", RadicaleServer::kPassword, SyncError::Local,
         "is not an http"},
        {"not CardDAV", server.Url("alice/book/nothing.vcf"), RadicaleServer::kPassword,
         SyncError::Refused, "Nothing was found"},
    };
    for (const Case& c : cases) {
        Url book;
        SyncError error;
        EXPECT_FALSE(Discover(server, c.given, book, error, c.password)) << c.what;
        EXPECT_EQ(error.kind, c.kind) << c.what << ": " << error.message;
        EXPECT_NE(error.message.find(c.words), std::string::npos) << error.message;
        EXPECT_EQ(error.message.find(c.password), std::string::npos) << "never the password";
    }
    server.Stop();
    Url book;
    SyncError error;
    EXPECT_FALSE(Discover(server, server.Root(), book, error));
    EXPECT_EQ(error.kind, SyncError::Unreachable) << error.message;
    EXPECT_NE(error.message.find("cannot be reached"), std::string::npos) << error.message;
}

TEST(Discovery, ASelfSignedCertificateIsRefusedUnlessThatOneWasAccepted) {
    RadicaleServer server(true);
    server.MakeBook();
    ASSERT_FALSE(server.Fingerprint().empty());
    Url book;
    SyncError error;
    EXPECT_FALSE(Discover(server, server.Root(), book, error));
    EXPECT_EQ(error.kind, SyncError::Untrusted) << error.message;
    EXPECT_EQ(error.certificate, server.Fingerprint());
    EXPECT_NE(error.message.find(server.Fingerprint()), std::string::npos);

    std::string other = server.Fingerprint();
    other[0] = other[0] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(Discover(server, server.Root(), book, error, RadicaleServer::kPassword, other));
    EXPECT_EQ(error.kind, SyncError::Untrusted);

    ASSERT_TRUE(Discover(server, server.Root(), book, error, RadicaleServer::kPassword,
                         server.Fingerprint()))
        << error.message;
    EXPECT_EQ(book.ToString(), server.BookUrl());

    // The certificate names 127.0.0.1. Accepted for another host, it is not let through; and
    // reached by another name (localhost), nothing excuses it, not even acceptance for that
    // name: it is not that host's.
    EXPECT_FALSE(Discover(server, server.Root(), book, error, RadicaleServer::kPassword,
                          server.Fingerprint(), "127.0.0.2"));
    EXPECT_EQ(error.kind, SyncError::Untrusted) << error.message;
    std::string byName = server.Root();
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    for (const char* host : {"127.0.0.1", "localhost"}) {
        EXPECT_FALSE(Discover(server, byName, book, error, RadicaleServer::kPassword,
                              server.Fingerprint(), host))
            << host;
        EXPECT_EQ(error.kind, SyncError::Tls) << host << ": " << error.message;
    }
}

// A sync that cannot be done says why and changes nothing, neither the book nor the server;
// a sync cut off half way is finished by the next one without losing or doubling a contact.
#include "HttpClients.h"
#include "SyncFixture.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this. It hands the test's own environment on to the
// Python process.
extern char** environ;

namespace {

// A web server that is no CardDAV server: every request gets a page of HTML.
class NonsenseServer {
public:
    // Starts the server as a child process and returns once the port accepts connections, so a
    // test can use Url() at once. The wait ends after 1000 tries of 10 ms, about 10 s.
    NonsenseServer() : port(FreeLoopbackPort()) {
        // The body of a request is read to its end before the answer goes out. The status is 207,
        // the one a WebDAV server gives for a listing, so the client can't tell from the status
        // that something is wrong and has to judge the body.
        const char* script =
            "import http.server,sys\n"
            "class H(http.server.BaseHTTPRequestHandler):\n"
            "  def answer(self):\n"
            "    n=int(self.headers.get('Content-Length') or 0); self.rfile.read(n)\n"
            "    b=b'<html><body>It works!</body></html>'\n"
            "    self.send_response(207); self.send_header('Content-Length',str(len(b)))\n"
            "    self.end_headers(); self.wfile.write(b)\n"
            "  do_GET=do_PUT=do_DELETE=do_PROPFIND=do_REPORT=answer\n"
            "  def log_message(self,*a): pass\n"
            "http.server.HTTPServer(('127.0.0.1',int(sys.argv[1])),H).serve_forever()\n";
        std::string portText = std::to_string(port);
        // With -c, Python's sys.argv[0] is "-c" itself, so the port text that follows the script
        // arrives as sys.argv[1].
        const char* argv[] = {"python3", "-c", script, portText.c_str(), nullptr};
        EXPECT_EQ(
            posix_spawnp(&pid, "python3", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        for (int i = 0; i < 1000 && !AcceptsConnections(port); i++)
            usleep(10000);
    }
    ~NonsenseServer() {
        kill(pid, SIGTERM);
        // Waits for the child to end, so that no zombie stays behind while the other tests run.
        waitpid(pid, nullptr, 0);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/book/"; }

private:
    pid_t pid = 0;
    int port = 0;
};

// The network gone after a number of requests, as when a laptop closes half way.
class CutAfter : public HttpClient {
public:
    explicit CutAfter(int n) : left(n), real(MakeHttpClient()) {}
    HttpResponse Send(const HttpRequest& request) override {
        // With n = 2 the first two calls see 2 and 1 and pass, the third sees 0 and fails, and so
        // do those after it. A failed request does not reach the server, so it is either done in
        // full there or not at all.
        if (left-- <= 0) {
            HttpResponse r;
            r.failure = HttpFailure::Unreachable;
            // These words must turn up in the message of the sync, which is how a test knows that
            // this failure was the one reported.
            r.failureText = "the network went away";
            return r;
        }
        return real->Send(request);
    }

private:
    int left;
    std::unique_ptr<HttpClient> real;
};

// A server without sync-collection: the report is refused as such servers refuse it, every
// other request reaches the real one.
class NoSyncCollection : public HttpClient {
public:
    NoSyncCollection() : real(MakeHttpClient()) {}
    HttpResponse Send(const HttpRequest& request) override {
        // The method alone is not enough to go by: a REPORT that asks for something else must
        // still reach the real server.
        if (request.method == "REPORT" &&
            request.body.find("sync-collection") != std::string::npos) {
            reports++;
            HttpResponse r;
            r.status = 403;
            r.body = "<error xmlns=\"DAV:\"><supported-report/></error>";
            return r;
        }
        return real->Send(request);
    }
    // Lets a test prove that the sync did ask for the report and was refused, and did not just go
    // another way from the start.
    int reports = 0;

private:
    std::unique_ptr<HttpClient> real;
};

// A number without a TYPE becomes a home number, 'h', and TYPE=WORK becomes 'w'. Expected() relies
// on both.
const std::string kAnna = Card("anna", {"FN:Anna Berg", "TEL:+46 8 123"});
const std::string kBo = Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"});
const std::string kCe = Card("ce", {"FN:Ce Lund", "TEL:070 333"});

} // namespace

// The tests share one set of changes: PrepareChanges makes them and Expected gives the result.
// Altering one means altering the other.
class SyncFailure : public SyncFixture {
protected:
    // A new server and a book set up to sync with it, then changed on both sides.
    void FreshAccountWithChanges() {
        // The old book is removed before the set-up, because contacts left from the round before
        // would count as added here and be sent to the new server, and Expected() would no longer
        // hold.
        server = std::make_unique<RadicaleServer>();
        server->MakeBook();
        std::filesystem::remove(book);
        ASSERT_TRUE(SetUpSync({book, server->Root(), RadicaleServer::kUser, "echo 'correct horse'",
                               "", "", 0})
                        .ok);
        PrepareChanges();
    }
    // Both sides synced, then changed on both sides: what a failed sync must leave alone.
    void PrepareChanges() {
        ASSERT_EQ(server->PutCard("anna", kAnna), 201);
        ASSERT_EQ(server->PutCard("bo", kBo), 201);
        ASSERT_EQ(server->PutCard("ce", kCe), 201);
        // Both sides must agree before the changes, or the next sync would see cards it has no
        // state for rather than edits and deletions.
        SyncOk();
        // Here one contact is added, one edited and one deleted; on the server one is added and
        // one edited. Each change is to a different contact, so no conflict arises and the result
        // is the same whichever side is handled first.
        AddHere({"Xavier Ny", "1234", 'h', ""});
        ChangeHere("Bo Ek", [](SyncContact& c) { c.tel = "555 0101"; });
        DeleteHere("Ce Lund");
        ASSERT_EQ(server->PutCard("yl", Card("yl", {"FN:Yl Ok", "TEL:99"})), 201);
        ASSERT_EQ(server->PutCard("anna", Card("anna", {"FN:Anna Berg", "TEL:+46 8 124"})), 201);
    }
    // What both sides hold once the changes above are synced.
    std::vector<std::string> Expected() {
        // Anna, Bo and Ce, less Ce deleted here, plus Xavier from here and Yl from the server:
        // four contacts, with Anna's new number from the server and Bo's from here.
        std::vector<SyncContact> c = {{"Anna Berg", "+46 8 124", 'h', ""},
                                      {"Bo Ek", "555 0101", 'w', ""},
                                      {"Xavier Ny", "1234", 'h', ""},
                                      {"Yl Ok", "99", 'h', ""}};
        std::vector<std::string> keys;
        for (auto& x : c)
            keys.push_back(x.Key());
        // Sorted so that the comparison does not depend on the order in which either side holds
        // its contacts.
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    void ChangeAccount(const std::function<void(SyncAccount&)>& change) {
        SyncAccount a;
        ASSERT_TRUE(SyncAccounts::Find(book, a));
        change(a);
        ASSERT_TRUE(SyncAccounts::Keep(book, a, nullptr));
    }
};

TEST_F(SyncFailure, AFailedSyncSaysWhyAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* words;
    } cases[] = {
        {"wrong password",
         [this] { ChangeAccount([](SyncAccount& a) { a.passwordCommand = "echo wrong"; }); },
         "refused the user name or password"},
        {"password command fails",
         [this] { ChangeAccount([](SyncAccount& a) { a.passwordCommand = "exit 2"; }); },
         "password could not be read"},
        {"server stopped", [this] { server->Stop(); }, "cannot be reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh start, since the broken password command of the case before
        // stays in the account it was written to.
        FreshAccountWithChanges();
        // Read before breakIt, because a stopped server could not be asked for its cards
        // afterwards.
        auto serverBefore = server->Cards();
        c.breakIt();
        std::string bookBefore = FileBytes(book), stateBefore = FileBytes(book + ".sync");
        SyncResult r = Sync();
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.words), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("Nothing was changed"), std::string::npos) << r.message;
        // The message is shown to the user, so the password must not be in it.
        EXPECT_EQ(r.message.find("correct horse"), std::string::npos);
        EXPECT_EQ(FileBytes(book), bookBefore);
        EXPECT_EQ(FileBytes(book + ".sync"), stateBefore);
        // The stopped server has to run again before its cards can be compared. The other cases
        // take this step with the server still up.
        server->Start();
        EXPECT_EQ(server->Cards(), serverBefore);
    }
}

TEST_F(SyncFailure, AServerThatAnswersNonsenseChangesNothing) {
    NonsenseServer nonsense;
    PrepareChanges();
    std::string accountBefore = FileBytes(SyncAccounts::FilePath());
    // Sends an account that worked until now to the wrong server: the book and its state are in
    // order, and the answers alone are at fault.
    ChangeAccount([&](SyncAccount& a) { a.addressBook = nonsense.Url(); });
    std::string bookBefore = FileBytes(book), stateBefore = FileBytes(book + ".sync");
    SyncResult r = Sync();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not CardDAV"), std::string::npos) << r.message;
    EXPECT_EQ(FileBytes(book), bookBefore);
    EXPECT_EQ(FileBytes(book + ".sync"), stateBefore);
    // The same server met during set-up instead of a sync. The book already has an account and a
    // state, and the failed set-up must replace neither.
    SyncSetup setup{book, nonsense.Url(), RadicaleServer::kUser, "echo x", "", "", 0};
    SyncResult s = SetUpSync(setup);
    EXPECT_FALSE(s.ok);
    EXPECT_NE(s.message.find("not CardDAV"), std::string::npos) << s.message;
    EXPECT_EQ(FileBytes(book + ".sync"), stateBefore) << "a failed set-up keeps the state";
    SyncAccount kept;
    ASSERT_TRUE(SyncAccounts::Find(book, kept));
    // Still the address put in by ChangeAccount above, as that was the account in force when the
    // set-up failed.
    EXPECT_EQ(kept.addressBook, nonsense.Url()) << "and the account";
}

TEST_F(SyncFailure, ASyncCutOffAnywhereIsFinishedByTheNext) {
    // A cut of 0 fails the very first request, and each later round stops one step further on. A
    // round may let enough requests through for the first sync to succeed, so its result is not
    // asserted, just shown when a later check fails.
    for (int cut = 0; cut <= 10; cut++) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " requests");
        FreshAccountWithChanges();
        CutAfter network(cut);
        SyncResult first = SyncBookFile(book, {}, &network);
        // Runs over the ordinary network. It has to recognise what the first sync already did, or
        // contacts would be lost or show up twice.
        SyncOk();
        EXPECT_EQ(BookKeys(), Expected()) << first.message;
        EXPECT_EQ(ServerKeys(), Expected());
        ExpectInStep();
    }
}

TEST_F(SyncFailure, ASyncStoppedBetweenTheBookAndItsStateIsFinishedByTheNext) {
    PrepareChanges();
    // Everything done on the server and written to the book, but the state never written.
    BookSync start = LoadBookSync(book);
    ASSERT_TRUE(start.ok) << start.error;
    SyncOutcome out = SyncContacts(start.account, start.state, Book());
    ASSERT_TRUE(out.ok) << out.error.message;
    // The book is written but out.state is dropped, so the state on disk still describes the time
    // before the changes. The next sync finds Xavier and Bo's new number on both sides and must
    // take them as already done, not as a second contact or a conflict.
    WriteBook(out.book);
    SyncOk();
    EXPECT_EQ(BookKeys(), Expected());
    EXPECT_EQ(ServerKeys(), Expected());
    ExpectInStep();
}

TEST_F(SyncFailure, AServerWithoutSyncCollectionIsComparedByEtags) {
    NoSyncCollection server2;
    ASSERT_EQ(server->PutCard("anna", kAnna), 201);
    ASSERT_EQ(server->PutCard("bo", kBo), 201);
    ASSERT_EQ(server->PutCard("ce", kCe), 201);
    ASSERT_TRUE(SyncBookFile(book, {}, &server2).ok);
    // The same changes as in PrepareChanges, made by hand because that helper syncs without
    // server2 and would meet a server that does offer the report.
    AddHere({"Xavier Ny", "1234", 'h', ""});
    ChangeHere("Bo Ek", [](SyncContact& c) { c.tel = "555 0101"; });
    DeleteHere("Ce Lund");
    ASSERT_EQ(server->PutCard("yl", Card("yl", {"FN:Yl Ok", "TEL:99"})), 201);
    ASSERT_EQ(server->PutCard("anna", Card("anna", {"FN:Anna Berg", "TEL:+46 8 124"})), 201);
    SyncResult r = SyncBookFile(book, {}, &server2);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_GT(server2.reports, 0);
    EXPECT_EQ(BookKeys(), Expected());
    EXPECT_EQ(ServerKeys(), Expected());
    SyncResult again = SyncBookFile(book, {}, &server2);
    ASSERT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.summary.received + again.summary.sent, 0) << again.message;
    // A second request here would mean that the refused report was tried again, so the state has
    // to remember the refusal.
    EXPECT_EQ(again.summary.requests, 1) << "the ETags alone, once the server said it has none";
}

// A sync cut off while sending, on each server the sync is tried with.
class CutOff : public EveryServer {};

TEST_P(CutOff, ASyncCutOffWhileSendingSaysHowFarItGot) {
    std::vector<SyncContact> many;
    for (int i = 0; i < 400; i++)
        many.push_back({"Person " + std::to_string(i), std::to_string(1000 + i), 'h', ""});
    WriteBook(many);
    std::string bookBefore = FileBytes(book);
    // Each card is a request of its own, so 117 requests pass and the one for the 117th card
    // fails.
    CutAfter network(1 + 116); // the changes on the server, then 116 cards
    SyncResult r = SyncBookFile(book, {}, &network);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("the network went away"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Sync stopped after sending 116 of 400 contacts; the next sync "
                             "finishes it."),
              std::string::npos)
        << r.message;
    // 116 cards are on the server by now, so the words used for a sync that did nothing would be
    // untrue.
    EXPECT_EQ(r.message.find("Nothing was changed"), std::string::npos) << r.message;
    EXPECT_EQ(server->Cards().size(), 116u);
    // The contacts came from here, so a sync that stops while sending has nothing to write into
    // the book.
    EXPECT_EQ(FileBytes(book), bookBefore);
    SyncResult next = Sync();
    ASSERT_TRUE(next.ok) << next.message;
    // 400 and not 516: the 116 cards already sent are matched with their contacts here and not
    // sent a second time.
    EXPECT_EQ(server->Cards().size(), 400u);
    EXPECT_EQ(BookKeys(), ServerKeys());
}

INSTANTIATE_TEST_SUITE_P(Servers, CutOff, testing::Values("radicale", "xandikos"), ServerTestName);

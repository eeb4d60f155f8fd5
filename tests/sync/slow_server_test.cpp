// A slow server is waited for: the limit is on silence, not on the whole answer, and a batch
// the server stays silent over is asked for again in smaller ones.
#include "SlowProxy.h"
#include "SyncFixture.h"

#include <chrono>

namespace {

std::string Cards(int n) {
    std::string all;
    for (int i = 0; i < n; i++)
        all += Card("p" + std::to_string(i),
                    {"FN:Person " + std::to_string(i), "TEL:+1 555 " + std::to_string(i)});
    return all;
}

class SlowServer : public EveryServer {
protected:
    // The server's own first look at freshly uploaded cards takes it a while (Radicale builds
    // its caches, xandikos its index): done once directly, so that the slowness the test sees is the proxy's.
    void Warm() {
        auto a = server->Request("REPORT", server->BookPath(),
                                 "<sync-collection xmlns=\"DAV:\"><sync-token/><sync-level>1"
                                 "</sync-level><prop><getetag/></prop></sync-collection>",
                                 {"Content-Type: application/xml", "Depth: 0"});
        ASSERT_EQ(a.status, 207);
    }
    // From now on the book's address book is reached through the proxy.
    void Through(const SlowProxy& proxy) {
        Warm();
        SyncAccount a;
        ASSERT_TRUE(SyncAccounts::Find(book, a));
        std::string port = ":" + std::to_string(server->Port()) + "/";
        size_t at = a.addressBook.find(port);
        ASSERT_NE(at, std::string::npos) << a.addressBook;
        a.addressBook.replace(at, port.size(), ":" + std::to_string(proxy.Port()) + "/");
        ASSERT_TRUE(SyncAccounts::Keep(book, a, nullptr));
    }
};

} // namespace

TEST_P(SlowServer, ABatchTheServerIsSilentOverIsAskedForInSmallerOnes) {
    server->UploadBook(Cards(1000));
    SlowProxy proxy(server->Port(), 100, 5, 0); // more than 100 cards: 5 s without a word
    Through(proxy);
    SyncResult r = SyncBookFile(book, {}, nullptr, 2);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.received, 1000);
    EXPECT_EQ(Book().size(), 1000u);
}

TEST_P(SlowServer, AnAnswerThatKeepsComingIsWaitedForHoweverLongItTakes) {
    server->UploadBook(Cards(300));
    SlowProxy proxy(server->Port(), 1000000, 0, 6); // every answer over 6 s, in pieces
    Through(proxy);
    SyncResult r = SyncBookFile(book, {}, nullptr, 2);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.received, 300);
}

TEST_P(SlowServer, AServerSilentOverASingleCardFailsSayingSo) {
    server->UploadBook(Cards(3));
    SlowProxy proxy(server->Port(), 0, 5, 0); // every batch: 5 s without a word
    Through(proxy);
    std::string before = FileBytes(book);
    auto start = std::chrono::steady_clock::now();
    SyncResult r = SyncBookFile(book, {}, nullptr, 2);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("did not answer in time"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Nothing was changed"), std::string::npos) << r.message;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(FileBytes(book), before);
}

INSTANTIATE_TEST_SUITE_P(Servers, SlowServer, testing::Values("radicale", "xandikos"),
                         ServerTestName);

// Ten thousand contacts, on each server: the first sync brings them all, a change on each side
// later costs a few requests, and a sync without changes still makes one.
#include "SyncFixture.h"

#include <cstdio>

namespace {

// The padding gives every name and number the same width: card 1234 has the name "Person 01234"
// and the number "+1 555 0001234". The longest text is 14 characters, well within the buffers.
std::string ManyCards(int n) {
    std::string all;
    char name[32], tel[32];
    for (int i = 0; i < n; i++) {
        snprintf(name, sizeof name, "Person %05d", i);
        snprintf(tel, sizeof tel, "+1 555 %07d", i);
        all += Card("p" + std::to_string(i), {std::string("FN:") + name, std::string("TEL:") + tel,
                                              "EMAIL:p" + std::to_string(i) + "@example.org"});
    }
    return all;
}

class LargeBook : public EveryServer {};

} // namespace

TEST_P(LargeBook, TenThousandContacts) {
    server->UploadBook(ManyCards(10000));
    WriteBook({{"Zed Local", "42", 'h', ""}});
    SyncResult first = Sync();
    ASSERT_TRUE(first.ok) << first.message;
    EXPECT_EQ(first.summary.received, 10000);
    EXPECT_EQ(first.summary.sent, 1);
    // One request a card would take 10000. To stay within 25, a batch must hold 400 cards or more
    // on average.
    EXPECT_LE(first.summary.requests, 25) << "cards are fetched in batches";
    auto all = Book();
    ASSERT_EQ(all.size(), 10001u);
    // Index and number agree only if Zed Local, though in the book first, comes after the received
    // contacts.
    EXPECT_EQ(all[1234].name, "Person 01234");
    EXPECT_EQ(all[1234].tel, "+1 555 0001234");
    EXPECT_EQ(all[1234].note, "Email: p1234@example.org");

    ChangeHere("Person 00007", [](SyncContact& c) { c.tel = "+1 555 7777777"; });
    PutThere("p9000", Card("p9000", {"FN:Person 09000", "TEL:+1 555 9999999"}));
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.sent, 1);
    EXPECT_EQ(r.summary.received, 1);
    EXPECT_LE(r.summary.requests, 4)
        << "the changes since the last sync, one fetch, one send, the changes once more (for a "
           "token that covers the send)";
    EXPECT_EQ(PropertyOf(CardOf("p7"), "TEL"), "+1 555 7777777");
    // The book has no e-mail field of its own and shows the address in the note. Sending a new
    // number must not drop the property from the card.
    EXPECT_EQ(PropertyOf(CardOf("p7"), "EMAIL"), "p7@example.org");
    ExpectInStep();
}

INSTANTIATE_TEST_SUITE_P(Servers, LargeBook, testing::Values("radicale", "xandikos"),
                         ServerTestName);

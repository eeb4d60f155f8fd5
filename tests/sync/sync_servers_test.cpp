// Two-way sync of a phone book file with each real server (Radicale, xandikos): contacts made,
// changed and deleted on either side end up on both, a contact changed on both sides is kept
// twice, and what the phone book cannot show stays on the server.
#include "SyncFixture.h"

namespace {

// This card holds more than the book's four fields: mail, postal address and photo sit beside the
// name, number and note. A later test changes the contact locally and looks for those extras in
// the card on the server.
const std::string kAnna =
    Card("anna", {"FN:Anna Berg", "N:Berg;Anna;;;", "TEL;TYPE=HOME:+46 8 123",
                  "EMAIL:anna@example.org", "ADR;TYPE=HOME:;;Storgatan 1;Lund;;;SE",
                  "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ==", "NOTE:met at the fair"});
const std::string kBo = Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"});

} // namespace

// Each side starts with two contacts the other has never seen, so one sync has to copy in both
// directions. The contact with a two-line note also puts a line break through the card format.
TEST_P(EveryServer, ContactsOfBothSidesEndOnBoth) {
    PutThere("anna", kAnna);
    PutThere("bo", kBo);
    WriteBook({{"Cecilia Dahl", "070 111", 'h', ""}, {"Dag Ström", "070 222", 'w', "two\nlines"}});
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.received, 2);
    EXPECT_EQ(r.summary.sent, 2);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Anna Berg", "Bo Ek", "Cecilia Dahl", "Dag Ström"}));
    // Index 1 is Bo only while the order checked above holds. That check is an EXPECT, so a wrong
    // list still reaches this line and shows up as a wrong number too.
    auto bo = Book()[1];
    EXPECT_EQ(bo.tel, "555 0100");
    EXPECT_EQ(bo.location, 'w');
    EXPECT_EQ(server->Cards().size(), 4u);
    // The state beside the book: each card's href, ETag, UID and contact.
    SyncState state;
    ASSERT_TRUE(state.Load(book + ".sync", nullptr));
    ASSERT_EQ(state.cards.size(), 4u);
    // The href is compared as a path from the server's root, with a leading slash and no scheme or
    // host. Bo was put there under the name "bo", so his path ends in bo.vcf.
    auto it = std::find_if(state.cards.begin(), state.cards.end(),
                           [&](auto& c) { return c.href == "/" + server->BookPath() + "bo.vcf"; });
    // This has to be an ASSERT, because the lines below dereference the iterator.
    ASSERT_NE(it, state.cards.end());
    EXPECT_EQ(it->uid, "bo");
    EXPECT_FALSE(it->etag.empty());
    // TEL;TYPE=WORK has become location 'w', and a card without a NOTE gives an empty note rather
    // than a missing one.
    EXPECT_EQ(it->contact, (SyncContact{"Bo Ek", "555 0100", 'w', ""}));
    // The loop also covers the two contacts written by WriteBook, whose four fields hold no UID;
    // their cards must have been given one on the way out.
    for (const SyncedCard& c : state.cards)
        EXPECT_FALSE(c.uid.empty()) << c.href;
    ExpectInStep();
}

TEST_P(EveryServer, ChangesGoBothWaysAndTheRestOfTheCardStaysOnTheServer) {
    PutThere("anna", kAnna);
    PutThere("bo", kBo);
    // The first sync sets the common starting point. Without it both sides would be new to each
    // other and the edits below could not be told from first-time contacts.
    SyncOk();
    ChangeHere("Anna Berg", [](SyncContact& c) {
        c.tel = "+46 8 999";
        // Only the first line of the note is replaced. If the note has no line break, find returns
        // npos and replace takes the whole text.
        c.note.replace(0, c.note.find('\n'), "met at the fair, 2026");
        c.location = 'w';
    });
    PutThere("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0199"}));
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    // One change travels each way; a higher number would mean that an unchanged contact was
    // transferred again.
    EXPECT_EQ(r.summary.sent, 1);
    EXPECT_EQ(r.summary.received, 1);
    EXPECT_EQ(Book()[1].tel, "555 0199");

    std::string anna = CardOf("anna");
    // A comma inside a card's text value is written with a backslash, so the plain comma typed
    // into the note comes back escaped. The C++ literal doubles that backslash.
    EXPECT_EQ(PropertyOf(anna, "NOTE"), "met at the fair\\, 2026");
    EXPECT_EQ(PropertyOf(anna, "EMAIL"), "anna@example.org");
    EXPECT_EQ(PropertyOf(anna, "ADR"), ";;Storgatan 1;Lund;;;SE");
    EXPECT_NE(anna.find("/9j/4AAQSkZJRgABAQ=="), std::string::npos) << anna;
    EXPECT_NE(anna.find("+46 8 999"), std::string::npos) << anna;
    // The old number must be gone, which shows that the TEL line was replaced and not joined by a
    // second one.
    EXPECT_EQ(anna.find("+46 8 123"), std::string::npos) << anna;
    ExpectInStep();
}

TEST_P(EveryServer, DeletesGoBothWays) {
    PutThere("anna", kAnna);
    PutThere("bo", kBo);
    // Cecilia is the control: she is deleted on neither side and must outlive the sync.
    WriteBook({{"Cecilia Dahl", "070 111", 'h', ""}});
    // Anna and Bo must be known to both sides before they are deleted. Otherwise a contact held by
    // one side only would look new there and be copied back instead of removed.
    SyncOk();
    DeleteHere("Anna Berg");
    DeleteThere("bo");
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.deletedHere, 1);
    EXPECT_EQ(r.summary.deletedThere, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cecilia Dahl"}));
    EXPECT_EQ(server->Cards().count("anna"), 0u);
    ExpectInStep();
}

TEST_P(EveryServer, AContactChangedOnBothSidesIsKeptTwice) {
    PutThere("bo", kBo);
    SyncOk();
    ChangeHere("Bo Ek", [](SyncContact& c) { c.tel = "555 0111"; });
    PutThere("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0222"}));
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.conflicts, 1);
    EXPECT_NE(r.message.find("conflict"), std::string::npos) << r.message;
    auto all = Book();
    ASSERT_EQ(all.size(), 2u);
    // The server's version holds the place; the local one is the conflict copy.
    auto server = std::find_if(all.begin(), all.end(), [](auto& c) { return c.tel == "555 0222"; });
    // The two contacts share the name Bo Ek, so the number is what tells them apart: 555 0222 was
    // put on the server, 555 0111 was typed into the book.
    auto copy = std::find_if(all.begin(), all.end(), [](auto& c) { return c.tel == "555 0111"; });
    ASSERT_NE(server, all.end());
    ASSERT_NE(copy, all.end());
    // The conflict note marks the copy alone; the server's version keeps its empty note.
    EXPECT_EQ(server->note, "");
    EXPECT_EQ(copy->name, "Bo Ek");
    EXPECT_EQ(copy->note, kConflictNote);
    // The local iterator called server hides the fixture's member of the same name, hence this->.
    EXPECT_EQ(this->server->Cards().size(), 2u) << "the copy went to the server too";
    ExpectInStep();
}

// The two crossings are tested in one sync, and each contact must end up once on both sides with
// the changed number, not as a pair like the conflict case.
TEST_P(EveryServer, AChangeOnOneSideOutweighsADeleteOnTheOther) {
    PutThere("anna", kAnna);
    PutThere("bo", kBo);
    SyncOk();
    DeleteHere("Bo Ek"); // deleted here, changed there: comes back
    PutThere("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0333"}));
    ChangeHere("Anna Berg",
               [](SyncContact& c) { c.tel = "+46 8 777"; }); // changed here, gone there
    DeleteThere("anna");
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    auto all = Book();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].tel, "+46 8 777");
    EXPECT_EQ(all[1].tel, "555 0333");
    // Anna's card was removed from the server, so a count of two means that her local change put
    // it back.
    EXPECT_EQ(server->Cards().size(), 2u);
    ExpectInStep();
}

TEST_P(EveryServer, TwoBooksOnOneAccountStayInStep) {
    // A second machine: its own book, set up against the same address book.
    WriteBook({{"Cecilia Dahl", "070 111", 'h', ""}});
    SyncOk();
    std::string second = folder + "/second.pbk";
    SyncSetup setup{second, server->BookUrl(), DavServer::kUser, "echo 'correct horse'", "", "", 0};
    // Set-up has to come first, since it creates the empty book file that Load opens below.
    ASSERT_TRUE(SetUpSync(setup).ok);
    {
        Data data;
        ASSERT_TRUE(data.Load(second.c_str())); // made empty by the set-up
        // Cecilia is entered again with the same fields as in the first book. Sync has to match
        // her with the card already on the server, which leaves only Erik to send.
        ReplaceContacts(data, {{"Cecilia Dahl", "070 111", 'h', ""}, {"Erik Falk", "1", 'h', ""}});
        ASSERT_TRUE(data.Save(second.c_str()));
    }
    SyncResult r = SyncBookFile(second);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.sent, 1) << "the contact both books hold is not sent twice";
    // This syncs the first book again, which has not seen Erik yet; Names() then reads that book
    // and not the second one.
    SyncOk();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cecilia Dahl", "Erik Falk"}));
    EXPECT_EQ(server->Cards().size(), 2u);
    ExpectInStep();
}

// Each test above runs once per server name, so the six become twelve. ServerTestName supplies the
// ending that tells the runs apart in the test list.
INSTANTIATE_TEST_SUITE_P(Servers, EveryServer, testing::Values("radicale", "xandikos"),
                         ServerTestName);

// Changes another client makes after Vindara's own writes are always seen, on every server: a
// card Vindara wrote and another client (a second book, vdirsyncer) removed before the next
// sync is removed here too, however the server lists its changes.
#include "SyncFixture.h"
#include "Vdirsyncer.h"

namespace {

// The card's UID is "bo", and its number is marked as a work number.
const std::string kBo = Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"});

class ChangeTracking : public EveryServer {
protected:
    // The UID of the server's card that shows name ("" when none does).
    std::string UidOf(const std::string& name) {
        // The first match wins, so a test should keep the names on its server distinct.
        for (const auto& [uid, card] : server->Cards())
            if (PropertyOf(card, "FN") == name) return uid;
        return {};
    }
    bool Holds(const std::string& name) {
        // Names() is called once and its result kept, so that begin and end belong to the same
        // container.
        auto names = Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Sets up another phone book on the same address book, with an account of its own, but does
    // not sync it: the caller does that. The check is an EXPECT because a fatal assertion cannot
    // be used in a function that returns a value.
    std::string Second() {
        std::string second = folder + "/second.pbk";
        SyncSetup setup{second, server->BookUrl(), DavServer::kUser, "echo 'correct horse'", "", "",
                        0};
        SyncResult r = SetUpSync(setup);
        EXPECT_TRUE(r.ok) << r.message;
        return second;
    }
};

} // namespace

TEST_P(ChangeTracking, ACardWrittenHereAndRemovedElsewhereBeforeTheNextSyncGoesHere) {
    PutThere("bo", kBo);
    SyncOk();
    struct Case {
        const char* what;
        std::function<void()> writeHere;
        const char* name;
    } cases[] = {
        {"made here",
         [this] {
             AddHere({"Cecilia Dahl", "070 111", 'h', ""});
         },
         "Cecilia Dahl"},
        {"changed here", [this] { ChangeHere("Bo Ek", [](SyncContact& c) { c.tel = "1"; }); },
         "Bo Ek"},
    };
    // The cases share one book and run in order. The first adds Cecilia and loses her again, the
    // second changes Bo and loses him, which is why the book is empty at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.writeHere();
        SyncResult wrote = Sync();
        ASSERT_TRUE(wrote.ok) << wrote.message;
        // Proves that the card reached the server in this very sync. The removal follows with no
        // sync in between.
        ASSERT_EQ(wrote.summary.sent, 1) << wrote.message;
        // A case knows its contact only by name, so the UID to delete is looked up on the server.
        std::string uid = UidOf(c.name);
        ASSERT_FALSE(uid.empty());
        DeleteThere(uid);
        SyncResult r = Sync();
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.summary.deletedHere, 1) << r.message;
        EXPECT_FALSE(Holds(c.name));
    }
    EXPECT_TRUE(Book().empty());
    ExpectInStep();
}

TEST_P(ChangeTracking, TwoBooksOnOneAccountSeeEachOthersDeletes) {
    WriteBook({{"Cecilia Dahl", "070 111", 'h', ""}, {"Dag Ström", "070 222", 'w', ""}});
    SyncOk();
    std::string second = Second();
    ASSERT_TRUE(SyncBookFile(second).ok);
    // The second book removes one of the first book's cards and changes the other.
    Data data;
    // The second book is edited through its file, as a user's changes would be saved. Leaving
    // Cecilia out of the new list is what deletes her, and Dag gets a new number.
    ASSERT_TRUE(data.Load(second.c_str()));
    ReplaceContacts(data, {{"Dag Ström", "070 999", 'w', ""}});
    ASSERT_TRUE(data.Save(second.c_str()));
    SyncResult there = SyncBookFile(second);
    ASSERT_TRUE(there.ok) << there.message;
    EXPECT_EQ(there.summary.deletedThere, 1);
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    // One delete and one change were made through the second book, so the first must count exactly
    // one of each.
    EXPECT_EQ(r.summary.deletedHere, 1) << r.message;
    EXPECT_EQ(r.summary.received, 1) << r.message;
    EXPECT_EQ(Book(), (std::vector<SyncContact>{{"Dag Ström", "070 999", 'w', ""}}));
    ExpectInStep();
}

TEST_P(ChangeTracking, VdirsyncerBesideVindara) {
    WriteBook({{"Cecilia Dahl", "070 111", 'h', ""},
               {"Dag Ström", "070 222", 'w', ""},
               {"Erik Falk", "070 333", 'h', ""}});
    SyncOk();
    Vdirsyncer other(server->BookUrl(), DavServer::kUser, DavServer::kPassword);
    ASSERT_TRUE(other.Sync()) << other.Output();
    // Both sides must start from the same three cards, or the counts further down would mean
    // nothing.
    ASSERT_EQ(other.Files().size(), 3u);
    // vdirsyncer's side: one card removed, one changed, one added.
    std::string cecilia = other.FileWith("Cecilia Dahl"), dag = other.FileWith("Dag Ström");
    ASSERT_FALSE(cecilia.empty());
    ASSERT_FALSE(dag.empty());
    other.Remove(cecilia);
    // Works on a copy of the card's text and writes it back. Both numbers are 7 characters long,
    // and replace would throw if the old one were not found.
    std::string changed = other.Files()[dag];
    changed.replace(changed.find("070 222"), 7, "070 999");
    other.Write(dag, changed);
    other.Write("gus.vcf", Card("gus", {"FN:Gus Holm", "TEL:070 444"}));
    ASSERT_TRUE(other.Sync()) << other.Output();

    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.deletedHere, 1) << r.message;
    // Two received: Dag's changed number and the new card for Gus.
    EXPECT_EQ(r.summary.received, 2) << r.message;
    EXPECT_EQ(BookKeys(), ServerKeys());
    EXPECT_FALSE(Holds("Cecilia Dahl"));
    EXPECT_TRUE(Holds("Gus Holm"));

    // Vindara's side: one removed, one changed; vdirsyncer's folder follows.
    DeleteHere("Erik Falk");
    ChangeHere("Gus Holm", [](SyncContact& c) { c.tel = "070 555"; });
    SyncOk();
    ASSERT_TRUE(other.Sync()) << other.Output();
    EXPECT_TRUE(other.FileWith("Erik Falk").empty());
    EXPECT_FALSE(other.FileWith("070 555").empty());
    // Three files at first, less Cecilia, plus Gus, less Erik: Dag and Gus are left.
    EXPECT_EQ(other.Files().size(), 2u);
    ExpectInStep();
}

// Each test of the class runs once for each server named here.
INSTANTIATE_TEST_SUITE_P(Servers, ChangeTracking, testing::Values("radicale", "xandikos"),
                         ServerTestName);

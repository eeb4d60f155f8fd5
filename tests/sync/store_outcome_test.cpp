// What a sync's outcome does to its phone book (StoreOutcome), shared by the window and the
// command line: the change made meanwhile stays on top, the book is written before the state,
// and nothing is stored into a store that holds another book.
#include "BookContacts.h"
#include "StoreOutcome.h"
#include "SyncState.h"
#include "TempFolder.h"
#include "data.h"

#include <sys/stat.h>

namespace {

// The default number makes two contacts of the same name equal in every field. A test passes
// another number when it needs an edited contact.
SyncContact C(const char* name, const char* tel = "1") {
    return {name, tel, 'h', ""};
}

// Keeps the order, so comparing the names also checks where a contact was put.
std::vector<std::string> NamesOf(const std::vector<SyncContact>& contacts) {
    std::vector<std::string> names;
    for (const SyncContact& c : contacts)
        names.push_back(c.name);
    return names;
}

// Each test starts with Ann and Bo both in the store and in the file.
class StoreOutcomeTest : public TempFolder {
protected:
    std::string book;
    Data store;
    // The contacts as they were when the sync began. StoreOutcome compares them with the store to
    // find what was changed meanwhile, so a test that edits the store must leave this alone.
    std::vector<SyncContact> before;

    void SetUp() override {
        TempFolder::SetUp();
        book = File("book.pbk");
        ReplaceContacts(store, {C("Ann"), C("Bo")});
        ASSERT_TRUE(store.Save(book.c_str()));
        before = ContactsOf(store);
    }
    // Builds the result of a sync that succeeded. With changed false the contact list is left
    // empty, and that must be read as "the book stays as it is", not as a book without contacts.
    SyncOutcome Outcome(std::vector<SyncContact> contacts, bool changed = true) {
        SyncOutcome out;
        out.ok = true;
        out.bookChanged = changed;
        out.book = std::move(contacts);
        out.state.addressBook = "https://example.invalid/book/";
        return out;
    }
    // Loads the file into a store of its own, so a test compares what reached the disk and not
    // what the first store holds in memory.
    std::vector<std::string> NamesInFile() {
        Data read;
        EXPECT_TRUE(read.Load(book.c_str()));
        return NamesOf(ContactsOf(read));
    }
    static ino_t InodeOf(const std::string& path) {
        struct stat st {};
        stat(path.c_str(), &st);
        return st.st_ino;
    }
};

} // namespace

// The edited case shows the rule: Ann with number 1 became Ann with number 2, so the old Ann is
// taken out of {Ann, Cy} and the new one added at the end, giving {Cy, Ann}. Equal contacts are
// counted: with two Anns before and one now, a single Ann is removed from the result, not both.
TEST(WithChange, PutsTheChangeMadeMeanwhileOnTopOfTheSyncsResult) {
    struct Case {
        const char* what;
        std::vector<SyncContact> synced, before, now;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing changed", {C("Ann"), C("Cy")}, {C("Ann")}, {C("Ann")}, {"Ann", "Cy"}},
        {"one added here",
         {C("Ann"), C("Cy")},
         {C("Ann")},
         {C("Ann"), C("Dag")},
         {"Ann", "Cy", "Dag"}},
        {"one deleted here", {C("Ann"), C("Cy")}, {C("Ann")}, {}, {"Cy"}},
        {"one edited here", {C("Ann"), C("Cy")}, {C("Ann")}, {C("Ann", "2")}, {"Cy", "Ann"}},
        {"a deleted one the sync had dropped already", {C("Cy")}, {C("Ann")}, {}, {"Cy"}},
        {"one of two equal contacts deleted",
         {C("Ann"), C("Ann")},
         {C("Ann"), C("Ann")},
         {C("Ann")},
         {"Ann"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NamesOf(WithChange(c.synced, c.before, c.now)), c.expected);
    }
}

TEST_F(StoreOutcomeTest, StoresTheContactsThenTheBookThenTheState) {
    SyncOutcome out = Outcome({C("Ann"), C("Bo"), C("Cy")});
    StoredOutcome r = StoreOutcome(store, book, out, before, false, SyncAccount{});
    EXPECT_EQ(r.result, StoredOutcome::Stored) << r.why;
    EXPECT_TRUE(r.replaced && r.saved);
    EXPECT_FALSE(r.merged || r.changedMeanwhile);
    EXPECT_EQ(NamesInFile(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    SyncState state;
    ASSERT_TRUE(state.Load(SyncState::PathFor(book), nullptr));
    EXPECT_EQ(state.addressBook, "https://example.invalid/book/");
}

TEST_F(StoreOutcomeTest, KeepsTheChangeMadeWhileTheSyncRan) {
    // Person holds plain char pointers, so the literals have to be cast.
    Person dag{const_cast<char*>("Dag"), const_cast<char*>("1"), 'h', 0, const_cast<char*>("")};
    store.Create(dag);
    store.Delete(0);                      // Ann
    // The store now holds Bo and Dag while before still says Ann and Bo. The difference has to
    // survive although the sync brings no contacts of its own.
    SyncOutcome out = Outcome({}, false); // the sync itself changed nothing here
    StoredOutcome r = StoreOutcome(store, book, out, before, true, SyncAccount{});
    EXPECT_EQ(r.result, StoredOutcome::Stored) << r.why;
    EXPECT_TRUE(r.changedMeanwhile);
    EXPECT_EQ(NamesOf(ContactsOf(store)), (std::vector<std::string>{"Bo", "Dag"}));
    EXPECT_EQ(NamesInFile(), (std::vector<std::string>{"Bo", "Dag"}));
}

TEST_F(StoreOutcomeTest, AnUnchangedSavedBookIsNotWrittenAgain) {
    ino_t inode = InodeOf(book); // a save replaces the file, so it gets another inode
    SyncOutcome out = Outcome({}, false);
    StoredOutcome r = StoreOutcome(store, book, out, before, false, SyncAccount{});
    EXPECT_EQ(r.result, StoredOutcome::Stored) << r.why;
    EXPECT_FALSE(r.replaced || r.saved);
    EXPECT_EQ(InodeOf(book), inode);
    // The state is written even when the book is not, since a sync may move the server's token on
    // without touching a contact.
    EXPECT_TRUE(std::filesystem::exists(SyncState::PathFor(book)));
}

TEST_F(StoreOutcomeTest, StoresNothingIntoAnotherBookOrWithoutItsFile) {
    SyncOutcome out = Outcome({C("Cy")});
    // The store belongs to book.pbk, so an outcome meant for another path must leave both the
    // store and that path's state file untouched.
    StoredOutcome other = StoreOutcome(store, File("other.pbk"), out, before, false, {});
    EXPECT_EQ(other.result, StoredOutcome::OtherBook);
    EXPECT_EQ(NamesOf(ContactsOf(store)), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_FALSE(std::filesystem::exists(SyncState::PathFor(File("other.pbk"))));

    // A folder in the place of the file makes the write fail even for root, whom file permissions
    // would not stop.
    MakeFolder("book.pbk.sync"); // the state cannot be written: the book is, first
    StoredOutcome noState = StoreOutcome(store, book, out, before, false, {});
    EXPECT_EQ(noState.result, StoredOutcome::StateNotSaved);
    EXPECT_FALSE(noState.why.empty());
    EXPECT_EQ(NamesInFile(), (std::vector<std::string>{"Cy"}));

    // The folder in the state's place is removed again, so the state could now be written. That it
    // is missing afterwards shows it was not written once the book had failed.
    std::filesystem::remove(book);
    MakeFolder("book.pbk"); // nor the book: the state stays as it was
    std::filesystem::remove(SyncState::PathFor(book));
    SyncOutcome again = Outcome({C("Dag")});
    // The store's present contacts are passed as before, so no change made meanwhile plays a part
    // in this case.
    StoredOutcome noBook = StoreOutcome(store, book, again, ContactsOf(store), false, {});
    EXPECT_EQ(noBook.result, StoredOutcome::BookNotSaved);
    EXPECT_FALSE(std::filesystem::exists(SyncState::PathFor(book)));
}

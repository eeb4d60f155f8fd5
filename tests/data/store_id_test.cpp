// The contacts' serial numbers: how a window that remembers a contact finds it again after the
// store has moved, changed, removed or replaced records meanwhile.
#include "TempFolder.h"
#include "store_helpers.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Contact C(const std::string& name, const std::string& tel = "1") {
    return {name, tel, 'h', ""};
}

uint32_t IdAt(const Data& d, int32_t index) {
    return d.people[index]->id;
}

TEST(StoreId, EveryCreatedRecordGetsANumberOfItsOwn) {
    Data d;
    std::set<uint32_t> ids;
    for (const char* name : {"Carl", "Anna", "Bob", "Anna", "Bob"})
        ids.insert(IdAt(d, Add(d, C(name))));
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids.count(0), 0u); // 0 never names a record
    for (int32_t i = 0; i < d.count; i++)
        EXPECT_EQ(d.IndexOfId(IdAt(d, i)), i);
}

TEST(StoreId, FollowsTheContactWhenOthersAreAddedAndDeleted) {
    Data d;
    for (const char* name : {"Bob", "Dora", "Fred"})
        Add(d, C(name));
    uint32_t dora = IdAt(d, 1);
    Add(d, C("Anna"));
    Add(d, C("Carl"));
    EXPECT_EQ(d.IndexOfId(dora), 3);
    d.Delete(0);
    EXPECT_EQ(d.IndexOfId(dora), 2);
}

TEST(StoreId, ChangedContactKeepsItsNumberWhereverItMoves) {
    Data d;
    for (const char* name : {"Anna", "Bob", "Carl"})
        Add(d, C(name));
    uint32_t anna = IdAt(d, 0);
    int32_t moved = Change(d, C("Zoe", "2"), 0);
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(IdAt(d, moved), anna);
    EXPECT_EQ(d.IndexOfId(anna), 2);
}

TEST(StoreId, GoneWhenDeletedEmptiedOrReplacedByALoad) {
    Data d;
    Add(d, C("Anna"));
    uint32_t anna = IdAt(d, 0);
    d.Delete(0);
    EXPECT_EQ(d.IndexOfId(anna), -1);

    Add(d, C("Bob"));
    uint32_t bob = IdAt(d, 0);
    d.New();
    EXPECT_EQ(d.IndexOfId(bob), -1);
}

// A record released and another allocated, likely at the same address, is still not the same
// contact: its number differs.
TEST(StoreId, ANewRecordInAFreedPlaceIsNotTheOldContact) {
    Data d;
    Add(d, C("Anna"));
    const Person* old = d.people[0];
    uint32_t anna = IdAt(d, 0);
    d.Delete(0);
    Add(d, C("Anna"));
    (void)old; // the address may or may not be reused; the number must differ either way
    EXPECT_NE(IdAt(d, 0), anna);
    EXPECT_EQ(d.IndexOfId(anna), -1);
}

class StoreIdFile : public TempFolder {};

TEST_F(StoreIdFile, LoadingGivesNewNumbersSoOldOnesAreGone) {
    Data d;
    Add(d, C("Anna"));
    Add(d, C("Bob"));
    uint32_t anna = IdAt(d, 0), bob = IdAt(d, 1);
    std::string file = File("book.pbk");
    ASSERT_TRUE(d.Save(file.c_str()));
    ASSERT_TRUE(d.Load(file.c_str()));
    ASSERT_EQ(d.count, 2);
    EXPECT_EQ(d.IndexOfId(anna), -1);
    EXPECT_EQ(d.IndexOfId(bob), -1);
    EXPECT_NE(IdAt(d, 0), IdAt(d, 1));
    EXPECT_EQ(d.IndexOfId(IdAt(d, 1)), 1);
}

} // namespace

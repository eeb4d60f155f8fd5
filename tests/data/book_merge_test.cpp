// The three-way merge of phone books: a table of the cases a person meets, then random books
// changed at random on both sides, against a plain model that counts every contact.
#include <book_merge.h>
#include <data.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "store_helpers.h"

namespace {

// Adds the contacts one at a time through Add, so the store chooses their order and the list given
// here does not fix it. Each call returns a store of its own, owned by the caller: MergeInto
// changes one of them in place, and the others must not share its records.
std::unique_ptr<Data> Book(const std::vector<Contact>& contacts) {
    auto d = std::make_unique<Data>();
    for (const Contact& c : contacts)
        Add(*d, c);
    return d;
}

// A multiset ignores order but keeps the number of copies, so a merge that loses one of two equal
// contacts is still noticed: {kAnn, kAnn} and {kAnn} give different bags.
std::multiset<std::tuple<std::string, std::string, char, std::string>>
Bag(const std::vector<Contact>& contacts) {
    std::multiset<std::tuple<std::string, std::string, char, std::string>> bag;
    for (const Contact& c : contacts)
        bag.insert({c.name, c.tel, c.location, c.note});
    return bag;
}

// One row of the table. Two sums hold in every row: ours has the size of base plus oursAdded minus
// oursDeleted, and merged has the size of ours plus theirsAdded minus theirsDeleted. In "from an
// empty base" that is 0 + 1 - 0 = 1, then 1 + 2 - 0 = 3.
struct MergeCase {
    const char* what;
    std::vector<Contact> base, ours, theirs, merged;
    // A change that both sides made is counted under ours alone, since nothing is left to take
    // over from theirs: the same contact added twice gives 0, 0, 1, 0.
    int64_t theirsAdded, theirsDeleted, oursAdded, oursDeleted;
};

// The two changed Bobs keep the name and differ from kBob in one field each, the number or the
// location. To the merge that is a whole other contact, so a change counts as one deletion and one
// addition.
const Contact kAnn{"Ann", "1"}, kBob{"Bob", "2", 'w'}, kCid{"Cid", "3", 'h', "note"},
    kBobOurs{"Bob", "22", 'w'}, kBobTheirs{"Bob", "2", 'h'}, kEve{"Eve", "5"}, kDan{"Dan", "4"};

// For "changed on both sides", ours drops kBob and adds kBobOurs, theirs drops kBob and adds
// kBobTheirs. The shared deletion counts for ours, which leaves one addition to take from theirs:
// 1, 0, 1, 1, with both versions in the result.
const MergeCase kCases[] = {
    {"nothing changed", {kAnn, kBob}, {kAnn, kBob}, {kAnn, kBob}, {kAnn, kBob}, 0, 0, 0, 0},
    {"added by them", {kAnn}, {kAnn}, {kAnn, kEve}, {kAnn, kEve}, 1, 0, 0, 0},
    {"added by us", {kAnn}, {kAnn, kDan}, {kAnn}, {kAnn, kDan}, 0, 0, 1, 0},
    {"added on both sides", {kAnn}, {kAnn, kDan}, {kAnn, kEve}, {kAnn, kDan, kEve}, 1, 0, 1, 0},
    {"the same added on both sides", {kAnn}, {kAnn, kEve}, {kAnn, kEve}, {kAnn, kEve}, 0, 0, 1, 0},
    {"deleted by them, untouched by us", {kAnn, kBob}, {kAnn, kBob}, {kAnn}, {kAnn}, 0, 1, 0, 0},
    {"deleted by us, untouched by them", {kAnn, kBob}, {kAnn}, {kAnn, kBob}, {kAnn}, 0, 0, 0, 1},
    {"deleted on both sides", {kAnn, kBob}, {kAnn}, {kAnn}, {kAnn}, 0, 0, 0, 1},
    {"changed by them", {kAnn, kBob}, {kAnn, kBob}, {kAnn, kBobTheirs}, {kAnn, kBobTheirs},
     1, 1, 0, 0},
    {"changed by us", {kAnn, kBob}, {kAnn, kBobOurs}, {kAnn, kBob}, {kAnn, kBobOurs}, 0, 0, 1, 1},
    {"changed on both sides: both versions stay", {kAnn, kBob}, {kAnn, kBobOurs},
     {kAnn, kBobTheirs}, {kAnn, kBobOurs, kBobTheirs}, 1, 0, 1, 1},
    {"changed the same way on both sides", {kBob}, {kBobOurs}, {kBobOurs}, {kBobOurs}, 0, 0, 1, 1},
    {"deleted by us, changed by them: the change stays", {kAnn, kBob}, {kAnn}, {kAnn, kBobTheirs},
     {kAnn, kBobTheirs}, 1, 0, 0, 1},
    {"changed by us, deleted by them: the change stays", {kAnn, kBob}, {kAnn, kBobOurs}, {kAnn},
     {kAnn, kBobOurs}, 0, 0, 1, 1},
    {"a second copy added by them", {kAnn}, {kAnn}, {kAnn, kAnn}, {kAnn, kAnn}, 1, 0, 0, 0},
    {"one of two equal copies deleted by them", {kAnn, kAnn, kCid}, {kAnn, kAnn, kCid, kDan},
     {kAnn, kCid}, {kAnn, kCid, kDan}, 0, 1, 1, 0},
    {"their book emptied, ours added one", {kAnn, kBob}, {kAnn, kBob, kDan}, {}, {kDan}, 0, 2, 1,
     0},
    {"from an empty base", {}, {kDan}, {kEve, kCid}, {kCid, kDan, kEve}, 2, 0, 1, 0},
};

class MergeTable : public testing::TestWithParam<MergeCase> {};

// Builds three separate stores, merges theirs into ours and checks the contacts, the four counts
// and the identity of the records that stay.
TEST_P(MergeTable, KeepsEverySidesChange) {
    const MergeCase& c = GetParam();
    std::unique_ptr<Data> baseBook = Book(c.base), oursBook = Book(c.ours),
                          theirsBook = Book(c.theirs);
    Data &base = *baseBook, &ours = *oursBook, &theirs = *theirsBook;
    // The ids have to be taken before the merge, because MergeInto works on ours itself and moves
    // or removes its entries.
    std::vector<uint32_t> oursIds;
    for (int32_t i = 0; i < ours.count; i++)
        oursIds.push_back(ours.people[i]->id);
    // The base enters only as fingerprints, theirs both as a store and as fingerprints: contacts
    // to add are taken from the store, while the base only tells what changed.
    MergeCounts counts = MergeInto(ours, FingerprintsOf(base), theirs, FingerprintsOf(theirs));
    EXPECT_EQ(Bag(Contents(ours)), Bag(c.merged)) << c.what;
    EXPECT_EQ(counts.theirsAdded, c.theirsAdded) << c.what;
    EXPECT_EQ(counts.theirsDeleted, c.theirsDeleted) << c.what;
    EXPECT_EQ(counts.oursAdded, c.oursAdded) << c.what;
    EXPECT_EQ(counts.oursDeleted, c.oursDeleted) << c.what;
    // Ours' contacts that stay are the same records: the undo history names them by number.
    size_t kept = 0;
    // IndexOfId gives a negative number for an id the store does not hold, so the comparison adds
    // 1 for each record still there.
    for (uint32_t id : oursIds)
        kept += ours.IndexOfId(id) >= 0;
    // Only their deletions may remove records of ours. With two equal copies of Ann and one
    // deleted by them, four ids before the merge leave 4 - 1 = 3; a record deleted and made again
    // would lower the count.
    EXPECT_EQ(kept, oursIds.size() - size_t(counts.theirsDeleted)) << c.what;
}

// The generated tests are told apart by index only, which is why each check above prints the text
// of its row.
INSTANTIATE_TEST_SUITE_P(Cases, MergeTable, testing::ValuesIn(kCases));

// The model: every contact counted on each side; per contact, what each side did to its count
// is applied once, and the same change on both sides only once.
std::vector<Contact> ModelMerge(const std::vector<Contact>& base, const std::vector<Contact>& ours,
                                const std::vector<Contact>& theirs) {
    using Key = std::tuple<std::string, std::string, char, std::string>;
    // Slots 0, 1 and 2 count the copies in base, ours and theirs. A key met for the first time
    // starts with three zeros, so a contact absent from a side needs no special case.
    std::map<Key, std::array<int64_t, 3>> n;
    for (const Contact& c : base)
        n[{c.name, c.tel, c.location, c.note}][0]++;
    for (const Contact& c : ours)
        n[{c.name, c.tel, c.location, c.note}][1]++;
    for (const Contact& c : theirs)
        n[{c.name, c.tel, c.location, c.note}][2]++;
    std::vector<Contact> out;
    for (const auto& [key, count] : n) {
        int64_t o = count[1] - count[0], t = count[2] - count[0];
        // With one copy in base and none on either side, o and t are both -1 and the smaller, -1,
        // is applied once; their sum would take away two. When the signs differ both changes
        // count: 2 copies, 3 in ours and 1 in theirs give 2 + 1 - 1 = 2.
        int64_t change = (o > 0 && t > 0) ? std::max(o, t) : (o < 0 && t < 0) ? std::min(o, t) : o + t;
        // The count cannot fall below zero, as neither side can delete more copies than base has.
        for (int64_t k = 0; k < count[0] + change; k++)
            out.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)});
    }
    // The list comes out in key order, not in the store's order, so callers compare it through
    // Bag.
    return out;
}

// A few edits of a book as a person or a program makes them: adding, deleting, changing a
// number or a note; names come from a small set so that equal names and equal contacts occur.
std::vector<Contact> Edited(std::vector<Contact> book, std::mt19937& random, int edits) {
    // Gives 0 to n - 1; n must be above zero. The unsigned remainder keeps the result from going
    // negative.
    auto any = [&](int n) { return int(random() % unsigned(n)); };
    // The braces draw the fields from left to right, so one seed gives the same contacts on each
    // run.
    auto contact = [&] {
        return Contact{"N" + std::to_string(any(40)), std::to_string(any(5)), any(2) ? 'h' : 'w',
                       any(3) ? "" : "n" + std::to_string(any(3))};
    };
    for (int e = 0; e < edits; e++) {
        int kind = any(3);
        // An empty book can only grow: the other two kinds need a contact to pick, and any(0)
        // would divide by zero.
        if (kind == 0 || book.empty()) {
            book.push_back(contact());
        } else if (kind == 1) {
            book.erase(book.begin() + any(int(book.size())));
        } else {
            // Appending makes the contact differ from what it was, and both sides can still arrive
            // at the same change by chance, which the model has to count once.
            Contact& c = book[size_t(any(int(book.size())))];
            if (any(2))
                c.tel += "9";
            else
                c.note += "x";
        }
    }
    return book;
}

TEST(MergeAgainstModel, RandomBooksChangedOnBothSides) {
    std::mt19937 random(20261226);
    for (int round = 0; round < 400; round++) {
        // Edited works on a copy, so base stays as it was and both sides start from the same
        // contacts.
        std::vector<Contact> base = Edited({}, random, int(random() % 60));
        std::vector<Contact> ours = Edited(base, random, int(random() % 8));
        std::vector<Contact> theirs = Edited(base, random, int(random() % 8));
        std::unique_ptr<Data> baseBook = Book(base), oursBook = Book(ours),
                              theirsBook = Book(theirs);
        MergeInto(*oursBook, FingerprintsOf(*baseBook), *theirsBook, FingerprintsOf(*theirsBook));
        ASSERT_EQ(Bag(Contents(*oursBook)), Bag(ModelMerge(base, ours, theirs)))
            << "round " << round;
        // The store is still in name order, as every store operation leaves it.
        std::vector<std::string> names = Names(*oursBook);
        ASSERT_TRUE(std::is_sorted(names.begin(), names.end())) << "round " << round;
    }
}

// The changes of one side are found whatever order both sequences are in: shuffled, far apart,
// or in long runs of additions.
TEST(MergeAgainstModel, ChangesAreFoundInAnyOrder) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 50; round++) {
        std::vector<uint64_t> base(size_t(random() % 3000));
        // Inserted values below run up to 699, so those from 500 on are new to base, while the
        // lower ones may add another copy of a value it has.
        for (uint64_t& f : base)
            f = random() % 500; // many repeats
        std::vector<uint64_t> side = base;
        int edits = int(random() % 200);
        for (int e = 0; e < edits; e++) {
            // An empty side always gets an insertion, because a remainder by its size would divide
            // by zero. Insertion takes size + 1 places, the end among them.
            if (random() % 2 && !side.empty())
                side.erase(side.begin() + long(random() % side.size()));
            else
                side.insert(side.begin() + long(random() % (side.size() + 1)), random() % 700);
        }
        // Every fifth round, the first included, loses all order; the other rounds keep the
        // unchanged values in the order of base.
        if (round % 5 == 0) std::shuffle(side.begin(), side.end(), random);
        SideChanges c = ChangesAgainst(base, side);
        std::multiset<uint64_t> expectAdded, expectDeleted, b(base.begin(), base.end()),
            s(side.begin(), side.end());
        // Both ranges must be sorted, as multisets are. Copies are subtracted one for one: a value
        // three times in side and once in base is expected twice among the added.
        std::set_difference(s.begin(), s.end(), b.begin(), b.end(),
                            std::inserter(expectAdded, expectAdded.end()));
        std::set_difference(b.begin(), b.end(), s.begin(), s.end(),
                            std::inserter(expectDeleted, expectDeleted.end()));
        EXPECT_EQ(std::multiset<uint64_t>(c.added.begin(), c.added.end()), expectAdded);
        EXPECT_EQ(std::multiset<uint64_t>(c.deleted.begin(), c.deleted.end()), expectDeleted);
        // Stops here if the sizes differ, since the loop reads both lists with one index.
        ASSERT_EQ(c.added.size(), c.addedAt.size());
        for (size_t k = 0; k < c.added.size(); k++)
            EXPECT_EQ(side[size_t(c.addedAt[k])], c.added[k]);
    }
}

} // namespace

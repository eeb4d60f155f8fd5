// The store: sorted insertion, removal, change of a record, growth, emptying, and the exact
// order among equal names compared with the plain reference algorithms.
#include "store_helpers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Drives the store through Add, Change and its own members, then compares what it holds with lists
// written by hand or, under random operations, with a ReferenceStore that is given the same
// operations. The defaults of C let a test spell out just the fields it is about, and the tel
// often serves as a tag that tells records of equal name apart. Contents, Names and Tels read the
// array back in order, so a wrong position fails as surely as a wrong text. The random tests seed
// their generators with constants, so a failing round can be repeated.
Contact C(const std::string& name, const std::string& tel = "1", char location = 'h',
          const std::string& note = "") {
    return {name, tel, location, note};
}

// The order given matters where names are equal, as a later record lands behind the earlier ones.
Data& Fill(Data& d, const std::vector<Contact>& contacts) {
    for (const Contact& c : contacts)
        Add(d, c);
    return d;
}

TEST(StoreStart, GlobalStoreIsEmptyWithTenSlotsAndNoFile) {
    // The other tests here work on a Data of their own, so none of them leaves records in this
    // global one.
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->count, 0);
    EXPECT_EQ(database->capacity, 10);
    EXPECT_TRUE(database->path.empty());
}

TEST(StoreCreate, IntoEmptyStoreGivesIndexZero) {
    Data d;
    EXPECT_EQ(Add(d, C("Anna")), 0);
    EXPECT_EQ(d.count, 1);
    EXPECT_EQ(d.capacity, 10);
}

TEST(StoreCreate, EqualNameGoesAfterEveryEqualOne) {
    Data d;
    Fill(d, {C("Anna", "a"), C("Bob", "b1"), C("Bob", "b2"), C("Carl", "c")});
    // Bob b3 passes b1 and b2 and takes index 3, which moves Carl from 3 to 4.
    EXPECT_EQ(Add(d, C("Bob", "b3")), 3);
    EXPECT_EQ(Tels(d), (std::vector<std::string>{"a", "b1", "b2", "b3", "c"}));
}

TEST(StoreCreate, CopiesTheCallersTexts) {
    Data d;
    std::string name = "Anna", tel = "555", note = "line1\nline2";
    // The pointers aim into the three local strings, so the writes after Create would show in the
    // store if it had kept them.
    Person p{.name = name.data(), .tel = tel.data(), .location = 'w', .note = note.data()};
    d.Create(p);
    name[0] = 'X';
    tel[0] = '0';
    note[0] = 'X';
    EXPECT_EQ(Contents(d), (std::vector<Contact>{C("Anna", "555", 'w', "line1\nline2")}));
    // Compares the two addresses, not the texts.
    EXPECT_NE(d.people[0]->name, p.name);
}

TEST(StoreCreate, CapacityGrowsTenAtATimeBeforeTheLastSlotFills) {
    struct Case {
        int records;
        int32_t capacity;
    };
    // The step comes when a record would leave no free slot: 9 records fit in 10, the tenth raises
    // the capacity to 20, and 95 records need 100.
    for (Case c : {Case{9, 10}, {10, 20}, {19, 20}, {20, 30}, {95, 100}}) {
        Data d;
        for (int i = 0; i < c.records; i++)
            Add(d, C("N" + std::to_string(i)));
        EXPECT_EQ(d.capacity, c.capacity) << c.records << " records";
        EXPECT_LE(d.count, d.capacity - 1);
    }
}

TEST(StoreCreate, OrderIsBytewise) {
    struct Case {
        std::vector<std::string> inserted, expected;
    };
    // In bytes 'Z' (0x5A) comes before 'b' (0x62), and a name that is a prefix of another comes
    // first. The byte 0xC3 must count as unsigned to sort after 'z'; as a signed char it would be
    // negative and come first.
    const Case cases[] = {
        {{"bob", "Zed"}, {"Zed", "bob"}},
        {{"\xC3\x89mile", "zoe", "Adam"}, {"Adam", "zoe", "\xC3\x89mile"}},
        {{"Ann", "An", "Anna"}, {"An", "Ann", "Anna"}},
    };
    for (const Case& c : cases) {
        Data d;
        for (const std::string& n : c.inserted)
            Add(d, C(n));
        EXPECT_EQ(Names(d), c.expected);
    }
}

TEST(StoreModif, SameNameKeepsIndexAndNothingMoves) {
    Data d;
    Fill(d, {C("A", "1"), C("B", "2"), C("B", "3"), C("C", "4")});
    // The addresses are noted before the change to show that the neighbours stay in place. Record
    // 1 is checked by its tel alone, since the change may give it a new address.
    std::vector<Person*> before(d.people, d.people + d.count);
    EXPECT_EQ(Change(d, C("B", "new"), 1), 1);
    EXPECT_EQ(Tels(d), (std::vector<std::string>{"1", "new", "3", "4"}));
    EXPECT_EQ(d.people[0], before[0]);
    EXPECT_EQ(d.people[2], before[2]);
    EXPECT_EQ(d.people[3], before[3]);
}

TEST(StoreModif, MovingDownPastEqualNamesSwapsThem) {
    Data d;
    Fill(d, {C("B", "B1"), C("B", "B2"), C("C", "C")});
    // The order is that of an exchange sort, not of a stable one. B1, B2, A becomes A, B2, B1
    // because the new A trades places with B1 at index 0; a stable sort would give A, B1, B2.
    EXPECT_EQ(Change(d, C("A", "A"), 2), 0);
    EXPECT_EQ(Tels(d), (std::vector<std::string>{"A", "B2", "B1"}));
}

TEST(StoreModif, MovingUpEndsBeforeAnEqualName) {
    Data d;
    Fill(d, {C("A", "A"), C("C", "C"), C("D", "D"), C("E", "E")});
    // Unlike Create, a change does not go behind its equals. The array starts as new D, C, D, E;
    // exchanging the first two puts C at 0 and the changed record at 1, ahead of the older D.
    EXPECT_EQ(Change(d, C("D", "new"), 0), 1);
    EXPECT_EQ(Tels(d), (std::vector<std::string>{"C", "new", "D", "E"}));
}

TEST(StoreModif, ReplacesTheRecordWithACopyOfItsOwnChange) {
    Data d;
    Fill(d, {C("A"), C("B", "2", 'w', "note"), C("C")});
    Person* record = d.people[1];
    record->location = 'h'; // the store copies what it is given, even its own record
    // The argument is the very record being replaced, so its texts must be copied before the old
    // ones are released.
    EXPECT_EQ(d.Modif(record, 1), 1);
    EXPECT_EQ(Contents(d)[1], C("B", "2", 'h', "note"));
}

TEST(StoreDelete, LastOnlyLowersCountFirstMovesTheOthersDown) {
    Data d;
    Fill(d, {C("A", "a"), C("B", "b"), C("C", "c")});
    Person* a = d.people[0];
    Person* b = d.people[1];
    // With no record behind it, a deleted last one leaves the other pointers where they were.
    d.Delete(2);
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.people[0], a);
    EXPECT_EQ(d.people[1], b);

    Data e;
    Fill(e, {C("A", "a"), C("B", "b"), C("C", "c")});
    // Removing the first shifts both others down by one, and the capacity does not shrink.
    e.Delete(0);
    EXPECT_EQ(Tels(e), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(e.capacity, 10);
}

TEST(StoreFree, EmptiesButKeepsCapacityAndPath) {
    Data d;
    // 25 records bring the capacity to 30, which tells a kept capacity from the initial 10.
    for (int i = 0; i < 25; i++)
        Add(d, C("N" + std::to_string(i)));
    d.path = "/some/where.pbk";
    d.Free();
    EXPECT_EQ(d.count, 0);
    EXPECT_EQ(d.capacity, 30);
    EXPECT_EQ(d.path, "/some/where.pbk");
    // Shows that the emptied array still takes records, and gives New one to remove. New clears
    // the path as well, which Free does not.
    Add(d, C("again"));
    d.New();
    EXPECT_EQ(d.count, 0);
    EXPECT_TRUE(d.path.empty());
    EXPECT_EQ(d.capacity, 30);
}

TEST(StoreReNew, AddsTenSlotsAndKeepsRecords) {
    Data d;
    Fill(d, {C("A", "a"), C("B", "b")});
    // Called with two of ten slots in use, so it has to add its ten without waiting for a full
    // array.
    d.ReNew();
    EXPECT_EQ(d.capacity, 20);
    EXPECT_EQ(Tels(d), (std::vector<std::string>{"a", "b"}));
}

TEST(StoreAlphabetic, SortedArrayAndOutsideIndexComeBackUnchanged) {
    Data d;
    Fill(d, {C("A"), C("B"), C("C")});
    // The argument is the index of a record to follow, and the result is where that record ends
    // up; -1 follows none and comes back as it is.
    EXPECT_EQ(d.Alphabetic(1), 1);
    EXPECT_EQ(d.Alphabetic(-1), -1);
}

// Texts that the file cannot hold are changed as they enter the store.
TEST(StoreEntry, MakesTextsSafeForTheFile) {
    struct Case {
        Contact given, kept;
    };
    // Each CR or LF in a name or tel becomes one space, so CR LF gives two, and an empty text
    // becomes a single space. In a note line breaks stay, but every ']' is replaced by a
    // three-byte character. A location of line feed or NUL turns into 'h', while 'x' is kept.
    const Case cases[] = {
        {C("Ann\nSmith", "555\n01"), C("Ann Smith", "555 01")},
        {C("Ann\r\nSmith", "\r555"), C("Ann  Smith", " 555")},
        {C("", ""), C(" ", " ")},
        {C("A", "1", 'w', "see [here] and ]]"),
         C("A", "1", 'w', "see [here\xE2\x81\x86 and \xE2\x81\x86\xE2\x81\x86")},
        {C("A", "1", '\n'), C("A", "1", 'h')},
        {C("A", "1", '\0'), C("A", "1", 'h')},
        {C("A", "1", 'x', "two\nlines"), C("A", "1", 'x', "two\nlines")},
    };
    for (const Case& c : cases) {
        // Records enter by creation and by change, so both ways must give the same kept form.
        Data created, changed;
        Add(created, c.given);
        EXPECT_EQ(Contents(created)[0], c.kept) << c.given.name;
        Add(changed, C("placeholder"));
        Change(changed, c.given, 0);
        EXPECT_EQ(Contents(changed)[0], c.kept) << c.given.name;
    }
}

// The kept "Ann " is a prefix of "Ann Z", and the space (0x20) is below '!' (0x21), hence the
// order 2, 1, 3.
TEST(StoreEntry, SafeNameSortsUnderItsNewForm) {
    Data d;
    Fill(d, {C("Ann Z", "1"), C("Ann\n", "2"), C("Ann!", "3")});
    // "Ann\n" is kept as "Ann ", which sorts before "Ann!" and "Ann Z".
    EXPECT_EQ(Tels(d), (std::vector<std::string>{"2", "1", "3"}));
}

// Names drawn from a small set so that equal names are common, a few sharing long prefixes.
std::string RandomName(std::mt19937& rng) {
    // "B" and "Alexander Smith" stand twice among the twelve, so each is drawn about one time in
    // six. Smith and Smyth differ first at their thirteenth byte.
    static const char* names[] = {"A",
                                  "B",
                                  "B",
                                  "C",
                                  "b",
                                  "Bob",
                                  "\xC3\x89",
                                  "Alexander Smith",
                                  "Alexander Smyth",
                                  "Alexander Smith",
                                  "D",
                                  "E"};
    return names[rng() % std::size(names)];
}

TEST(StoreAgainstReference, RandomCreateDeleteModifGiveTheSameOrderAndIndexes) {
    std::mt19937 rng(12345);
    int serial = 0;
    for (int store = 0; store < 400; store++) {
        Data d;
        ReferenceStore ref;
        int steps = 20 + rng() % 150;
        for (int step = 0; step < steps; step++) {
            // Of ten values five create, two delete and three change, so a store tends to grow. An
            // empty one always creates, as the index draws below would otherwise divide by zero.
            int op = rng() % 10;
            // The serial number gives each contact a tel of its own, so Tels shows the exact order
            // even among equal names.
            Contact c = C(RandomName(rng), "t" + std::to_string(serial++));
            if (op < 5 || ref.people.empty()) {
                ASSERT_EQ(Add(d, c), ref.Create(c));
            } else if (op < 7) {
                int32_t index = rng() % ref.people.size();
                d.Delete(index);
                ref.Delete(index);
            } else {
                int32_t index = rng() % ref.people.size();
                if (op == 9) c.name = ref.people[index].name; // a change of the number only
                ASSERT_EQ(Change(d, c, index), ref.Modif(c, index)) << "store " << store;
            }
            // Compared after every step, so a failure names the first operation where the two
            // part.
            ASSERT_EQ(Tels(d), ref.Tels()) << "store " << store << " step " << step;
            ASSERT_EQ(d.count, static_cast<int32_t>(ref.people.size()));
            ASSERT_EQ(d.capacity, ref.capacity);
        }
    }
}

// The linear re-sort that follows a change, against the exchange sort on 200,000 changes.
TEST(StoreAgainstReference, ModifMatchesTheExchangeSortOn200000RandomChanges) {
    std::mt19937 rng(2026);
    int changes = 0;
    for (int store = 0; changes < 200000; store++) {
        Data d;
        ReferenceStore ref;
        int n = 1 + rng() % 60;
        for (int i = 0; i < n; i++) {
            Contact c = C(RandomName(rng), "t" + std::to_string(i));
            Add(d, c);
            ref.Create(c);
        }
        // Each store gets 50 changes, so the outer loop ends after 4000 stores. A change leaves
        // the count alone, which keeps every index below n valid.
        for (int k = 0; k < 50; k++, changes++) {
            int32_t index = rng() % n;
            Contact c = C(RandomName(rng), "m" + std::to_string(changes));
            ASSERT_EQ(Change(d, c, index), ref.Modif(c, index)) << "store " << store;
            ASSERT_EQ(Tels(d), ref.Tels()) << "store " << store << " change " << k;
        }
    }
}

TEST(StoreAgainstReference, AlphabeticOnAnyArrayIsTheExchangeSort) {
    std::mt19937 rng(777);
    for (int round = 0; round < 300; round++) {
        Data d;
        ReferenceStore ref;
        int n = 1 + rng() % 40;
        for (int i = 0; i < n; i++) {
            Contact c = C(RandomName(rng), "t" + std::to_string(i));
            Add(d, c);
            ref.Create(c);
        }
        // Disorder the array as a caller holding the pointers could: sometimes one record,
        // sometimes many.
        int swaps = round % 2 ? 1 : n;
        for (int s = 0; s < swaps; s++) {
            // Both arrays get the same exchange; i and j may be equal, which leaves that round's
            // order as it was.
            int i = rng() % n, j = rng() % n;
            std::swap(d.people[i], d.people[j]);
            std::swap(ref.people[i], ref.people[j]);
        }
        // Draws from -1 to n - 1, so following no record is covered too.
        int32_t t = static_cast<int32_t>(rng() % (n + 1)) - 1;
        ASSERT_EQ(d.Alphabetic(t), ref.Alphabetic(t)) << "round " << round;
        ASSERT_EQ(Tels(d), ref.Tels()) << "round " << round;
        // The store keeps working on the result.
        Contact c = C(RandomName(rng), "after");
        ASSERT_EQ(Change(d, c, 0), ref.Modif(c, 0));
        ASSERT_EQ(Tels(d), ref.Tels());
    }
}

} // namespace

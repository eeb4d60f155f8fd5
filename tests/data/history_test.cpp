// The history of changes: steps of several changes go back and come again whole, in order,
// however the contacts moved meanwhile; a new step cuts off what was undone; old steps go.
#include "store_helpers.h"

#include <history.h>

#include <gtest/gtest.h>

namespace {

std::vector<Contact> Undone(History& h, Data& d, int32_t* select = nullptr) {
    EXPECT_TRUE(h.Undo(d, select));
    return Contents(d);
}

std::vector<Contact> Redone(History& h, Data& d, int32_t* select = nullptr) {
    EXPECT_TRUE(h.Redo(d, select));
    return Contents(d);
}

int32_t Put(History& h, Data& d, const Contact& c) {
    return WithPerson(c, [&](Person& p) { return h.Create(d, p); });
}

TEST(History, StepsGoBackAndComeAgainInOrder) {
    Data d;
    History h;
    Add(d, {"Bob", "2"}); // before the history: never undone
    Put(h, d, {"Ann", "1"});
    Put(h, d, {"Cid", "3", 'w', "n"});
    h.Commit(); // one step of two
    std::vector<Contact> afterAdd = Contents(d);
    int32_t bob = 1;
    WithPerson({"Bob", "22", 'w', "new"}, [&](Person& p) { return h.Modif(d, &p, bob); });
    h.Commit();
    std::vector<Contact> afterEdit = Contents(d);
    h.Delete(d, 2);
    h.Delete(d, 0);
    h.Commit();
    ASSERT_EQ(Names(d), std::vector<std::string>{"Bob"});

    int32_t select = -2;
    EXPECT_EQ(Undone(h, d, &select), afterEdit);
    EXPECT_EQ(select, 0); // Ann, back first
    EXPECT_EQ(Undone(h, d, &select), afterAdd);
    EXPECT_EQ(select, 1); // Bob as he was
    EXPECT_EQ(Undone(h, d), (std::vector<Contact>{Contact{"Bob", "2"}}));
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.Undo(d, &select));

    EXPECT_EQ(Redone(h, d), afterAdd);
    EXPECT_EQ(Redone(h, d), afterEdit);
    Redone(h, d);
    EXPECT_EQ(Names(d), std::vector<std::string>{"Bob"});
    EXPECT_FALSE(h.CanRedo());
}

TEST(History, UndoFindsContactsThatOthersMovedAndSkipsOnesAlreadyGone) {
    Data d;
    History h;
    Put(h, d, {"Mia", "1"});
    h.Commit();
    Add(d, {"Abe", "0"}); // moves Mia down
    EXPECT_EQ(Undone(h, d), (std::vector<Contact>{Contact{"Abe", "0"}}));

    Put(h, d, {"Zoe", "9"});
    h.Commit();
    d.Delete(d.count - 1); // deleted outside the history
    int32_t select = -2;
    EXPECT_TRUE(h.Undo(d, &select));
    EXPECT_EQ(Names(d), std::vector<std::string>{"Abe"});
    EXPECT_EQ(select, -1);
}

TEST(History, ANewStepDropsTheUndoneOnesAndEmptyStepsAreNone) {
    Data d;
    History h;
    Put(h, d, {"A", "1"});
    h.Commit();
    h.Undo(d, nullptr);
    ASSERT_TRUE(h.CanRedo());
    h.Commit(); // nothing changed: no step, and the redo stays
    EXPECT_TRUE(h.CanRedo());
    Put(h, d, {"B", "2"});
    h.Commit();
    EXPECT_FALSE(h.CanRedo());
    h.Clear();
    EXPECT_FALSE(h.CanUndo());
}

TEST(History, KeepsTheNewestStepsOnly) {
    Data d;
    History h;
    for (size_t i = 0; i < History::kSteps + 5; i++) {
        Put(h, d, {"C" + std::to_string(i), "1"});
        h.Commit();
    }
    size_t undone = 0;
    while (h.Undo(d, nullptr))
        undone++;
    EXPECT_EQ(undone, History::kSteps);
    EXPECT_EQ(d.count, 5);
}

} // namespace

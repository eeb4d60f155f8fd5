// Holding the store's records: what was built from them before a change (the list's rows) can
// still read every record that the change took out, until the holder lets go.
#include "TempFolder.h"
#include "store_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class StoreHold : public TempFolder {};

struct Books {
    std::string valid, invalid;
};

struct Removal {
    const char* what;
    std::function<void(Data&, const Books&)> change;
};

const Removal kRemovals[] = {
    {"Delete", [](Data& d, const Books&) { d.Delete(0); }},
    {"Modif",
     [](Data& d, const Books&) {
         Change(d, {"Zed", "9", 'w', ""}, 0);
     }},
    {"Free", [](Data& d, const Books&) { d.Free(); }},
    {"New", [](Data& d, const Books&) { d.New(); }},
    {"Load", [](Data& d, const Books& b) { ASSERT_TRUE(d.Load(b.valid.c_str())); }},
    {"failed Load", [](Data& d, const Books& b) { ASSERT_FALSE(d.Load(b.invalid.c_str())); }},
};

// Records made by Create and records read from a file, each taken out every way there is.
TEST_F(StoreHold, RecordsTakenOutStayReadableWhileHeld) {
    std::string book = File("book.pbk");
    Books others{File("other.pbk"), File("bad.pbk")};
    Write(others.valid, "Other\n5\nh\n\n\n");
    Write(others.invalid, "Other\n5\nh\n\n\n\n");
    for (bool loaded : {false, true}) {
        for (const Removal& removal : kRemovals) {
            SCOPED_TRACE(std::string(removal.what) + (loaded ? ", loaded" : ", created"));
            Data d;
            if (loaded) {
                Write(book, "Anna\n1\nh\n[a note]\n\nBob\n2\nw\n\n\n");
                ASSERT_TRUE(d.Load(book.c_str()));
            } else {
                Add(d, {"Anna", "1", 'h', "a note"});
                Add(d, {"Bob", "2", 'w', ""});
            }
            std::shared_ptr<const void> holder = d.HoldRecords();
            const Person* anna = d.people[0];
            const Person* bob = d.people[1];
            removal.change(d, others);
            EXPECT_STREQ(anna->name, "Anna");
            EXPECT_STREQ(anna->tel, "1");
            EXPECT_EQ(anna->location, 'h');
            EXPECT_STREQ(anna->note, "a note");
            EXPECT_STREQ(bob->name, "Bob");
            EXPECT_EQ(bob->location, 'w');
            EXPECT_STREQ(bob->note, "");
            holder.reset(); // under the sanitizers, a record released twice or never shows here
        }
    }
}

// Holders share one hold; records taken out after every holder let go are released at once,
// and the store itself goes on as before.
TEST_F(StoreHold, StoreWorksTheSameWithAndWithoutAHolder) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        Data d;
        std::shared_ptr<const void> first, second;
        if (held) {
            first = d.HoldRecords();
            second = d.HoldRecords();
            EXPECT_EQ(first, second);
        }
        Add(d, {"Bob", "2", 'h', ""});
        Add(d, {"Anna", "1", 'h', ""});
        Change(d, {"Carl", "3", 'w', ""}, 0);
        d.Delete(0);
        EXPECT_EQ(Contents(d), (std::vector<Contact>{{"Carl", "3", 'w', ""}}));
        first.reset();
        second.reset();
        d.Delete(0);
        EXPECT_EQ(d.count, 0);
    }
}

} // namespace

// The phone book file: its exact bytes, reading every kind of bad input, the safe replace of
// the old file, and files that cannot be opened.
#include "TempFolder.h"
#include "FileSizeLimit.h"
#include "store_helpers.h"

#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using PhoneBookFile = TempFolder;

// Short form for tests where only the name matters; the other fields get values that fit on their
// lines of the file.
Contact C(const std::string& name, const std::string& tel = "1", char location = 'h',
          const std::string& note = "") {
    return {name, tel, location, note};
}

// A file of zero bytes is a valid book without contacts. The old contact in e shows that loading
// replaces what the store held.
TEST_F(PhoneBookFile, EmptyStoreSavesAnEmptyFileThatLoadsBackEmpty) {
    Data d;
    ASSERT_TRUE(d.Save(File("empty.pbk").c_str()));
    EXPECT_EQ(Read(File("empty.pbk")), "");
    Data e;
    Add(e, C("old"));
    EXPECT_TRUE(e.Load(File("empty.pbk").c_str()));
    EXPECT_EQ(e.count, 0);
}

// A record is name, phone, location, note and an empty separator line. The note stands in brackets
// and may run over several lines; no note is an empty line, not an empty pair of brackets. Baker
// comes first although added second, since the file follows the store's order.
TEST_F(PhoneBookFile, SavesFiveLinesPerContactInStoreOrder) {
    Data d;
    Add(d, C("Plumber", "555 0100", 'w', "first line\nsecond line"));
    Add(d, C("Baker", "555 0199", 'h'));
    ASSERT_TRUE(d.Save(File("b.pbk").c_str()));
    EXPECT_EQ(Read(File("b.pbk")),
              "Baker\n555 0199\nh\n\n\nPlumber\n555 0100\nw\n[first line\nsecond line]\n\n");
    EXPECT_EQ(d.path, File("b.pbk"));

    Data e;
    ASSERT_TRUE(e.Load(File("b.pbk").c_str()));
    EXPECT_EQ(Contents(e), Contents(d));
    EXPECT_EQ(e.path, File("b.pbk"));
}

TEST_F(PhoneBookFile, PlainSaveWritesToTheRememberedFile) {
    Data d;
    // Without a path, a plain save fails and creates no file.
    EXPECT_FALSE(d.Save());
    EXPECT_TRUE(Entries().empty());
    Add(d, C("A"));
    d.path = File("remembered.pbk");
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(Read(File("remembered.pbk")), "A\n1\nh\n\n\n");
    // The argument points into d.path itself, so Save must not overwrite or clear the path before
    // it has finished with the argument.
    ASSERT_TRUE(d.Save(d.path.c_str())); // its own path as the argument
    EXPECT_EQ(d.path, File("remembered.pbk"));
}

// What the store holds after its entry points always comes back from the file unchanged.
TEST_F(PhoneBookFile, EveryStoredTextRoundTrips) {
    // Each entry holds something that could break the line layout: line ends in one-line fields,
    // empty fields, brackets in the note, a line end or zero byte as the location, and bytes of
    // 255.
    const Contact given[] = {
        C("Line\nFeed", "12\n34"),
        C("Carriage\rReturn", "\r"),
        C("", ""),
        C("Note", "1", 'w', "a ] b [c]\n]"),
        C("Loc", "1", '\n'),
        C("Nul", "1", '\0'),
        C("Brackets", "1", 'h', "[[nested"),
        C("\xC3\x89\xFF", "\xFF", '\xFF', "\xFF\n"),
    };
    for (const Contact& c : given) {
        Data d;
        // The neighbours show whether a broken record shifts the lines of another one.
        Add(d, C("Before", "0", 'w', "x"));
        Add(d, c);
        Add(d, C("Zulu", "9"));
        ASSERT_TRUE(d.Save(File("r.pbk").c_str()));
        Data e;
        ASSERT_TRUE(e.Load(File("r.pbk").c_str())) << c.name;
        // Compared with what the store holds, not with c, because the store may already have
        // changed a text that the file could not carry.
        EXPECT_EQ(Contents(e), Contents(d)) << c.name;
    }
}

// names lists what the store holds after the load, in its own order; it is empty where the load is
// refused.
struct LoadCase {
    const char* what;
    std::string bytes;
    bool result;
    std::vector<std::string> names;
};

TEST_F(PhoneBookFile, LoadsWhatTheFileHoldsOrRefusesIt) {
    const std::string ann = "Ann\n1\nh\n\n\n";
    // Two rules decide. A tail that ends too early is dropped if a whole record came before it, so
    // "ends inside the note" still gives Ann. A line that breaks the layout refuses the entire
    // file, even after valid records. The last record may lack its separator but not its note
    // line. Texts with zero bytes are given with a length so that they are not cut.
    const LoadCase cases[] = {
        {"empty file", "", true, {}},
        {"two records", ann + "Bob\n2\nw\n[x]\n\n", true, {"Ann", "Bob"}},
        {"out of order", "Zoe\n1\nh\n\n\n" + ann, true, {"Ann", "Zoe"}},
        {"ends right after ]", ann + "Bob\n2\nw\n[x]", true, {"Ann", "Bob"}},
        {"ends after ] and LF", ann + "Bob\n2\nw\n[x]\n", true, {"Ann", "Bob"}},
        {"ends after the phone line", ann + "Bob\n2\n", true, {"Ann"}},
        {"ends after the name line", ann + "Bob\n", true, {"Ann"}},
        {"ends after the location line", ann + "Bob\n2\nw\n", true, {"Ann"}},
        {"ends inside the name line", ann + "Bo", true, {"Ann"}},
        {"ends inside the phone line", ann + "Bob\n2", true, {"Ann"}},
        {"ends inside the location line", ann + "Bob\n2\nw", true, {"Ann"}},
        {"ends inside the note", ann + "Bob\n2\nw\n[never closed\nat all", true, {"Ann"}},
        {"no separator after the last", "Ann\n1\nh\n\n", true, {"Ann"}},
        {"no line end at all", std::string(3 << 20, 'x'), false, {}},
        {"only zero bytes", std::string(4096, '\0'), false, {}},
        {"one incomplete record", "Ann\n1\n", false, {}},
        {"location home", "Ann\n1\nhome\n\n\n", false, {}},
        {"empty location line", "Ann\n1\n\n\n\n", false, {}},
        {"empty name line", "\n1\nh\n\n\n", false, {}},
        {"empty phone line", "Ann\n\nh\n\n\n", false, {}},
        {"two empty lines between records", ann + "\n" + ann, false, {}},
        {"separator holds a space", "Ann\n1\nh\n\n \nBob\n2\nh\n\n\n", false, {}},
        {"note line neither empty nor bracketed", "Ann\n1\nh\nnone\n\n", false, {}},
        {"DOS line ends", "Ann\r\n1\r\nh\r\n\r\n\r\n", false, {}},
        {"invalid after valid records", ann + ann + "Bob\n2\nww\n\n\n", false, {}},
        {"binary", std::string("\0\xFF\x01\n\x80\n\x00\n\n\n", 11), true, {" "}},
    };
    for (const LoadCase& c : cases) {
        Write(File("in.pbk"), c.bytes);
        Data d;
        // This contact is expected in no row: a file that opens replaces the contents even when it
        // is then refused.
        Add(d, C("previous"));
        EXPECT_EQ(d.Load(File("in.pbk").c_str()), c.result) << c.what;
        EXPECT_EQ(Names(d), c.names) << c.what;
        // A failed load forgets the file, so that a plain save cannot write over it.
        EXPECT_EQ(d.path, c.result ? File("in.pbk") : "") << c.what;
    }
}

TEST_F(PhoneBookFile, LoadsLinesOfMegabytes) {
    // Four and three mebibytes, far beyond any usual line buffer. The short record comes second in
    // the file and first in the store, so long names have to be sorted as well.
    std::string name(4 << 20, 'N'), note(3 << 20, 'n');
    Write(File("big.pbk"), name + "\n1\nh\n[" + note + "]\n\nA\n2\nh\n\n\n");
    Data d;
    ASSERT_TRUE(d.Load(File("big.pbk").c_str()));
    ASSERT_EQ(d.count, 2);
    // The std::string makes this compare characters; two plain char pointers would be compared as
    // addresses.
    EXPECT_EQ(d.people[0]->name, std::string("A"));
    EXPECT_EQ(d.people[1]->name, name);
    EXPECT_EQ(d.people[1]->note, note);
}

// Cut anywhere, a phone book loads the records it still holds whole, never more; cut inside
// its first record, it holds no contact at all and is refused.
TEST_F(PhoneBookFile, TruncatedAnywhereKeepsTheCompleteRecords) {
    Data d;
    // Three kinds of note: over two lines, none, and one line. The cuts thus fall into each form
    // of the record's end.
    Add(d, C("Ann", "1", 'h', "two\nlines"));
    Add(d, C("Bob", "22", 'w'));
    Add(d, C("Cid", "333", 'h', "x"));
    ASSERT_TRUE(d.Save(File("full.pbk").c_str()));
    std::string full = Read(File("full.pbk"));
    std::vector<Contact> all = Contents(d);
    size_t previous = 0;
    // Runs from the empty file to the full one, both included. The first record is whole at 19
    // bytes, right after its closing bracket, so cuts 1 to 18 are refused and cut 19 gives Ann.
    for (size_t cut = 0; cut <= full.size(); cut++) {
        Write(File("cut.pbk"), full.substr(0, cut));
        Data e;
        bool loaded = e.Load(File("cut.pbk").c_str());
        std::vector<Contact> got = Contents(e);
        ASSERT_EQ(loaded, cut == 0 || !got.empty()) << cut;
        // A longer piece of the file never gives fewer contacts.
        ASSERT_GE(got.size(), previous) << cut;
        // What was loaded must equal the beginning of the full list, so no half-read contact slips
        // in.
        ASSERT_EQ(got, std::vector<Contact>(all.begin(), all.begin() + got.size())) << cut;
        previous = got.size();
    }
    EXPECT_EQ(previous, 3u);
}

// The array grows in steps of ten, so 25 records end at 30, as they would when inserted one by
// one.
TEST_F(PhoneBookFile, LoadGivesTheCapacityOfInsertingOneByOne) {
    std::string text;
    for (int i = 0; i < 25; i++)
        text += "N" + std::to_string(i) + "\n1\nh\n\n\n";
    Write(File("25.pbk"), text);
    Data d;
    ASSERT_TRUE(d.Load(File("25.pbk").c_str()));
    EXPECT_EQ(d.capacity, 30);

    Data big; // a larger array stays as it is
    for (int i = 0; i < 45; i++)
        Add(big, C("x"));
    ASSERT_TRUE(big.Load(File("25.pbk").c_str()));
    EXPECT_EQ(big.capacity, 50);

    // A failed load still grew the array for the records read before the fault.
    Write(File("bad.pbk"), text.substr(0, 12 * 9 + 20) + "\n\n\n");
    // The cut keeps 128 bytes: ten records of 9 bytes, three of 10 and the first three lines of
    // N13. The three line ends added complete N13 and then give an empty name line, which is the
    // fault. By then 14 records were read, which takes room for 20.
    Data e;
    EXPECT_FALSE(e.Load(File("bad.pbk").c_str()));
    EXPECT_EQ(e.count, 0);
    EXPECT_EQ(e.capacity, 20);
}

// A load gives the order and capacity of inserting the file's records one by one.
TEST_F(PhoneBookFile, LoadMatchesOneByOneInsertionOnRandomFiles) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 rng(99);
    // Few names for up to 59 records, so equal names are frequent. Some share a long beginning or
    // differ only in case, and one starts with a byte above 127.
    const char* names[] = {
        "A",        "B", "b", "Bob", "Alexander Smith", "Alexander Smyth", "Alexander Smithers",
        "\xC3\x89", "ZZ"};
    for (int round = 0; round < 200; round++) {
        // May be 0, which makes an empty file.
        int n = rng() % 60;
        std::string text;
        ReferenceStore ref;
        for (int i = 0; i < n; i++) {
            // Each number occurs once in the file, so comparing the numbers also shows the order
            // among contacts of equal name.
            Contact c = C(names[rng() % std::size(names)], "t" + std::to_string(i));
            text += c.name + "\n" + c.tel + "\nh\n\n\n";
            ref.Create(c);
        }
        Write(File("rand.pbk"), text);
        Data d;
        ASSERT_TRUE(d.Load(File("rand.pbk").c_str()));
        ASSERT_EQ(Tels(d), ref.Tels()) << round;
        ASSERT_EQ(d.capacity, ref.capacity) << round;
        // The loaded store goes on like one built by insertion.
        Contact c = C(names[rng() % std::size(names)], "new");
        // An empty store has no contact to change, and the remainder by n would divide by zero.
        if (n > 0) {
            int32_t index = rng() % n;
            // Both stores make the same change and must give the same result; the order is
            // compared after it.
            ASSERT_EQ(Change(d, c, index), ref.Modif(c, index));
            ASSERT_EQ(Tels(d), ref.Tels());
        }
    }
}

// Large enough for the radix passes, with names that agree on 8, 16 and over 32 bytes.
TEST_F(PhoneBookFile, LoadMatchesOneByOneInsertionOnLargeShuffledFiles) {
    std::mt19937 rng(4242);
    // Exactly 32 bytes, so the names built on it differ only beyond that length. One of them
    // stands twice in the list to make equal long names more frequent.
    const std::string long32 = "Alexander Bartholomew Smithers-J";
    const std::string names[] = {
        "Alexander", "Alexander ",    "Alexander Smith", "Alexander Smithy",
        long32,      long32 + "ones", long32 + "ohnson", long32 + "ones",
        "A",         "Zed",           "\xC3\x89lise",    "Alexande"};
    for (int round = 0; round < 2; round++) {
        // Gives 1500 to 2999 records.
        int n = 1500 + rng() % 1500;
        std::string text;
        ReferenceStore ref;
        for (int i = 0; i < n; i++) {
            std::string name = names[rng() % std::size(names)];
            // About a third of the names get a number from 0 to 49, which mixes names that occur
            // once or twice with heavily repeated ones.
            if (rng() % 3 == 0) name += std::to_string(rng() % 50);
            Contact c = C(name, "t" + std::to_string(i));
            text += c.name + "\n" + c.tel + "\nh\n\n\n";
            ref.Create(c);
        }
        Write(File("big.pbk"), text);
        Data d;
        ASSERT_TRUE(d.Load(File("big.pbk").c_str()));
        ASSERT_EQ(Tels(d), ref.Tels()) << round;
        ASSERT_EQ(d.capacity, ref.capacity) << round;
        for (int k = 0; k < 10; k++) { // the equal-name marks must be right everywhere
            Contact c = C(names[rng() % std::size(names)], "m" + std::to_string(k));
            int32_t index = rng() % d.count;
            // The result of every change is compared at once, and the full order after all ten, so
            // a wrong mark shows near the change that met it.
            ASSERT_EQ(Change(d, c, index), ref.Modif(c, index)) << round << " " << k;
        }
        ASSERT_EQ(Tels(d), ref.Tels()) << round;
    }
}

// Records from a load and records made later by Change end up in the same store. Deleting, loading
// again and freeing have to handle both kinds.
TEST_F(PhoneBookFile, LoadedRecordsCanBeDeletedChangedAndFreed) {
    std::string text;
    // With 977 names, each occurs 20 or 21 times, so the changes work among long runs of equal
    // names.
    for (int i = 0; i < 20000; i++)
        text += "N" + std::to_string(i % 977) + "\n1\nh\n[n]\n\n";
    Write(File("many.pbk"), text);
    Data d;
    ASSERT_TRUE(d.Load(File("many.pbk").c_str()));
    ASSERT_EQ(d.count, 20000);
    // The index rises while the array shrinks, so every second record goes: the loaded places 0,
    // 2, 4 and so on up to 9998.
    for (int i = 0; i < 5000; i++)
        d.Delete(i % d.count);
    for (int i = 0; i < 5000; i++)
        Change(d, C("M" + std::to_string(i)), i % d.count);
    // 20000 less the 5000 deleted; changing a contact does not alter the count.
    EXPECT_EQ(d.count, 15000);
    // Equal names are allowed side by side, so the test is for less or equal, in strcmp's byte
    // order.
    for (int32_t i = 1; i < d.count; i++)
        ASSERT_LE(strcmp(d.people[i - 1]->name, d.people[i]->name), 0);
    ASSERT_TRUE(d.Load(File("many.pbk").c_str())); // replaces everything
    EXPECT_EQ(d.count, 20000);
    d.Free();
    EXPECT_EQ(d.count, 0);
}

// A file that cannot be opened differs from one that opens and is refused: here the old contacts
// and the old path both stay.
TEST_F(PhoneBookFile, FileThatCannotBeOpenedLeavesEverythingAlone) {
    std::filesystem::create_directory(folder / "sub");
    const std::string unopenable[] = {File("missing.pbk"), File("no/such/folder.pbk"), File("sub")};
    for (const std::string& path : unopenable) {
        Data d;
        Add(d, C("Kept"));
        d.path = File("kept.pbk");
        EXPECT_FALSE(d.Load(path.c_str())) << path;
        EXPECT_EQ(Names(d), std::vector<std::string>{"Kept"}) << path;
        EXPECT_EQ(d.path, File("kept.pbk")) << path;
    }
    // The missing file is not in this list, since saving to a new name is allowed. After a failure
    // the store has not taken the path, so a later plain save cannot go there.
    for (const std::string& path : {File("no/such/folder.pbk"), File("sub")}) {
        Data d;
        Add(d, C("Kept"));
        EXPECT_FALSE(d.Save(path.c_str())) << path;
        EXPECT_TRUE(d.path.empty()) << path;
    }
    // Only the folder made above is left; no failed call created a file.
    EXPECT_EQ(Entries(), std::vector<std::string>{"sub"});
}

TEST_F(PhoneBookFile, SaveKeepsTheOldFilesAttributesAndPermissions) {
    std::string path = File("book.pbk");
    Write(path, "old contents\n");
    SetAttribute(path, "user.mime_type", "text/Vindara");
    // The length is needed because the first byte is zero: 3 bytes and the 11 characters after
    // them make 14.
    std::string icon("\x00\x01\xFF icon bytes", 14);
    SetAttribute(path, "user.BEOS:L:STD_ICON", icon);
    // Not the 0644 that a new file gets under the usual umask, so the mode must come from the old
    // file.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    Data d;
    Add(d, C("New"));
    ASSERT_TRUE(d.Save(path.c_str()));
    EXPECT_EQ(Read(path), "New\n1\nh\n\n\n");
    EXPECT_EQ(Attribute(path, "user.mime_type"), "text/Vindara");
    EXPECT_EQ(Attribute(path, "user.BEOS:L:STD_ICON"), icon);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The single entry shows that no temporary or backup file stays behind.
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.pbk"});
}

TEST_F(PhoneBookFile, NewFileGetsTheUsualPermissions) {
    // The umask belongs to the whole process, so it is fixed for the save and put back for the
    // tests that follow. With 022 a file asked for with 0666 gets 0644.
    mode_t mask = umask(022);
    Data d;
    ASSERT_TRUE(d.Save(File("new.pbk").c_str()));
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat(File("new.pbk").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(PhoneBookFile, SaveThroughALinkReplacesTheFileItLeadsTo) {
    std::filesystem::create_directory(folder / "real");
    std::string target = File("real/book.pbk");
    Write(target, "old\n");
    SetAttribute(target, "user.mime_type", "text/Vindara");
    // The link is relative, so it counts from the folder it lies in and not from the working
    // directory.
    std::filesystem::create_symlink("real/book.pbk", folder / "link.pbk");

    Data d;
    Add(d, C("Via link"));
    ASSERT_TRUE(d.Save(File("link.pbk").c_str()));
    // The link has to remain a link: a save that replaced the name it was given would put a plain
    // file here and leave the target old.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pbk"));
    EXPECT_EQ(Read(target), "Via link\n1\nh\n\n\n");
    EXPECT_EQ(Attribute(target, "user.mime_type"), "text/Vindara");
    // The store remembers the name it was given, not the file behind it.
    EXPECT_EQ(d.path, File("link.pbk"));
}

// A write that fails part way (here the file size limit) reports failure and leaves the old
// phone book byte for byte as it was, with no temporary file beside it.
TEST_F(PhoneBookFile, FailedWriteKeepsTheOldFile) {
    std::string path = File("book.pbk");
    std::string old = "Old\n1\nh\n\n\n";
    Write(path, old);
    SetAttribute(path, "user.mime_type", "text/Vindara");
    Data d;
    // 2000 numbers of 100 bytes make over 200,000 bytes, well above the limit of 65,536, so the
    // book cannot fit.
    for (int i = 0; i < 2000; i++)
        Add(d, C("Name " + std::to_string(i), std::string(100, '5')));

    // The limit holds around the save only; the checks below run after it.
    bool result = WithFileSizeLimit(64 * 1024, [&] { return d.Save(path.c_str()); });

    EXPECT_FALSE(result);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Attribute(path, "user.mime_type"), "text/Vindara");
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.pbk"});
}

TEST_F(PhoneBookFile, PathsLongerThan255BytesAreKeptWhole) {
    std::filesystem::path deep = folder;
    // Four folders of 120 characters, each within the 255 a single name may have. Only the path as
    // a whole becomes long.
    for (int i = 0; i < 4; i++)
        deep /= std::string(120, 'a' + i);
    std::filesystem::create_directories(deep);
    std::string path = (deep / "book.pbk").string();
    // Makes sure the path is as long as the test needs, wherever the temporary folder lies.
    ASSERT_GT(path.size(), 480u);
    Data d;
    Add(d, C("Deep"));
    ASSERT_TRUE(d.Save(path.c_str()));
    EXPECT_EQ(d.path, path);
    Data e;
    ASSERT_TRUE(e.Load(path.c_str()));
    EXPECT_EQ(e.path, path);
    EXPECT_EQ(Names(e), std::vector<std::string>{"Deep"});
}

} // namespace

namespace {

// A "]" cannot stand in a note of the file; the store keeps a look-alike the usual fonts draw.
// Files written with the earlier stand-in (U+FF3D) read as they are.
TEST_F(PhoneBookFile, BracketInANoteBecomesADrawableLookAlikeAndOldFilesReadAsTheyAre) {
    Data d;
    Add(d, C("Ann", "1", 'h', "a]b]"));
    // The literal is split before the b because b is a hexadecimal digit and would be read as part
    // of the escape before it.
    EXPECT_STREQ(d.people[0]->note, "a\xE2\x81\x86"
                                    "b\xE2\x81\x86");
    ASSERT_TRUE(d.Save(File("new.pbk").c_str()));
    // Only the brackets inside the note are replaced; the plain one that closes it stays, and so
    // the reader finds the end of the note.
    EXPECT_EQ(Read(File("new.pbk")), "Ann\n1\nh\n[a\xE2\x81\x86"
                                     "b\xE2\x81\x86]\n\n");

    Write(File("old.pbk"), "Bob\n2\nw\n[x\xEF\xBC\xBDy]\n\n");
    Data e;
    ASSERT_TRUE(e.Load(File("old.pbk").c_str()));
    EXPECT_STREQ(e.people[0]->note, "x\xEF\xBC\xBDy");
}

} // namespace

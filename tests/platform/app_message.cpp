// BMessage: typed fields, several entries per name, and the flattened form other processes and
// skin files bring in.
#include <Message.h>

#include <cstring>
#include <gtest/gtest.h>
#include <random>

TEST(Message, KeepsTypedEntriesInOrderOfInsertion) {
    BMessage m('DAdd');
    m.AddString("Name", "Ann");
    m.AddString("Name", "Bob");
    m.AddInt32("index", -7);
    m.AddBool("on", true);
    entry_ref ref("/tmp/a b.pbk");
    m.AddRef("refs", &ref);

    const char* text = nullptr;
    // Indexes count from zero within one name, so 1 is the second "Name" entry, whatever other
    // names were added.
    ASSERT_EQ(m.FindString("Name", 1, &text), B_OK);
    EXPECT_STREQ(text, "Bob");
    int32 value = 0;
    EXPECT_EQ(m.FindInt32("index", &value), B_OK);
    EXPECT_EQ(value, -7);
    bool on = false;
    EXPECT_EQ(m.FindBool("on", &on), B_OK);
    EXPECT_TRUE(on);
    entry_ref found;
    EXPECT_EQ(m.FindRef("refs", &found), B_OK);
    EXPECT_EQ(found.path, "/tmp/a b.pbk");
    type_code type;
    int32 count;
    EXPECT_EQ(m.GetInfo("Name", &type, &count), B_OK);
    EXPECT_EQ(type, B_STRING_TYPE);
    EXPECT_EQ(count, 2);
}

TEST(Message, FindFailsCleanlyAndLeavesTheOutputAlone) {
    BMessage m(1);
    m.AddString("Name", "Ann");
    int32 value = 42;
    // Each kind of failure has its own code: an unknown name, a known name of another type, and an
    // index outside 0 to count - 1. With one "Name" entry, 1 is just past the end.
    EXPECT_EQ(m.FindInt32("missing", &value), B_NAME_NOT_FOUND);
    EXPECT_EQ(m.FindInt32("Name", &value), B_BAD_TYPE);
    EXPECT_EQ(value, 42);
    const char* text = "unchanged";
    EXPECT_EQ(m.FindString("Name", 1, &text), B_BAD_INDEX);
    EXPECT_EQ(m.FindString("Name", -1, &text), B_BAD_INDEX);
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(m.AddInt32("Name", 3), B_BAD_TYPE); // a name holds entries of one type
}

TEST(Message, FlattenRoundTripKeepsEverything) {
    BMessage inner('in');
    inner.AddString("x", "y");
    BMessage m('SAVE');
    m.AddString("name", "My phone book");
    m.AddRect("bounds", BRect(0, 0, 15, 15));
    // The data begins with a zero byte, so its length of 4 has to be passed; it can't be found by
    // looking for a terminator.
    m.AddData("bits", B_RAW_TYPE, "\0\1\2\377", 4);
    std::string innerBytes = inner.Flatten();
    // A message inside a message travels as its own flattened bytes, marked B_MESSAGE_TYPE, and is
    // unflattened separately further down.
    m.AddData("inner", B_MESSAGE_TYPE, innerBytes.data(), ssize_t(innerBytes.size()));
    std::string flat = m.Flatten();
    ASSERT_EQ(ssize_t(flat.size()), m.FlattenedSize());

    BMessage back;
    ASSERT_EQ(back.Unflatten(flat.data(), flat.size()), B_OK);
    EXPECT_EQ(back.what, uint32('SAVE'));
    // Flattening again and comparing bytes covers every field at once, including "name" and
    // "bits", which get no check of their own here.
    EXPECT_EQ(back.Flatten(), flat);
    BRect r;
    EXPECT_EQ(back.FindRect("bounds", &r), B_OK);
    EXPECT_EQ(r, BRect(0, 0, 15, 15));
    const void* innerData;
    ssize_t innerSize;
    ASSERT_EQ(back.FindData("inner", B_MESSAGE_TYPE, 0, &innerData, &innerSize), B_OK);
    BMessage innerBack;
    ASSERT_EQ(innerBack.Unflatten(static_cast<const char*>(innerData), size_t(innerSize)), B_OK);
    const char* x;
    EXPECT_EQ(innerBack.FindString("x", &x), B_OK);
    EXPECT_STREQ(x, "y");
}

TEST(Message, FlattenedFormIsLittleEndianAndDocumented) {
    BMessage m(0x01020304);
    m.AddInt32("n", 5);
    std::string flat = m.Flatten();
    // The header is the magic, the code with its lowest byte first, and a field count of 1. The
    // field follows: type, name length 1, the name, entry count 1, entry size 4 and the value 5.
    // That makes 12 + 21 = 33 bytes.
    const char expected[] = "VMsg\x04\x03\x02\x01\x01\0\0\0"
                            "GNOL\x01\0\0\0n\x01\0\0\0\x04\0\0\0\x05\0\0\0";
    // sizeof counts the literal's closing NUL, hence the minus one. The sizes must agree before
    // memcmp, which would otherwise read past the end of the expected bytes.
    ASSERT_EQ(flat.size(), sizeof expected - 1);
    EXPECT_EQ(memcmp(flat.data(), expected, flat.size()), 0);
}

// Every way a flattened message can lie about its lengths must fail without reading past it.
TEST(Message, UnflattenRefusesMalformedInput) {
    BMessage good('DAdd');
    good.AddString("Name", "Ann");
    good.AddString("Tel", "1");
    const std::string flat = good.Flatten();

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string badString = flat;
    // Offset 3 from the start of "Ann" is its NUL. Only that byte changes, so all stored lengths
    // still agree and the terminator alone is at fault.
    badString[flat.find("Ann") + 3] = 'x'; // the string loses its terminator
    std::string hugeCount = flat;
    // The count follows four bytes of magic and four of code. Its lowest byte goes from 2 to 255,
    // far more fields than the data holds.
    hugeCount[8] = '\xff'; // field count
    std::string trailing = flat + "junk";
    std::string badInt = BMessage(1).Flatten();
    // An empty message is a bare header of 12 bytes. Raising its count from 0 to 1 makes room for
    // the handmade field appended next.
    badInt[8] = 1;
    // The length 20 is given because the literal contains NULs. The entry states a size of 3 and
    // does bring three bytes, so the lengths are consistent and only the type makes it wrong.
    badInt += std::string("GNOL\1\0\0\0n\1\0\0\0\3\0\0\0abc", 20);
    const Case cases[] = {
        {"empty", ""},
        {"bad magic", "XMsg" + flat.substr(4)},
        {"header only, cut", flat.substr(0, 10)},
        {"truncated in an entry", flat.substr(0, flat.size() - 2)},
        {"string without NUL", badString},
        {"field count beyond the data", hugeCount},
        {"bytes after the message", trailing},
        {"int32 of three bytes", badInt},
    };
    for (const Case& c : cases) {
        // The message starts out filled, so the IsEmpty check shows that a failed Unflatten also
        // drops the old contents.
        BMessage m('keep');
        m.AddString("old", "x");
        EXPECT_NE(m.Unflatten(c.bytes.data(), c.bytes.size()), B_OK) << c.what;
        EXPECT_TRUE(m.IsEmpty()) << c.what;
    }
}

TEST(Message, UnflattenSurvivesRandomCorruption) {
    BMessage good('DAdd');
    for (int i = 0; i < 5; i++) {
        good.AddString("Name", "Somebody");
        good.AddString("Tel", "555 0100");
    }
    const std::string flat = good.Flatten();
    // The fixed seed gives the same sequence in each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; round++) {
        std::string bytes = flat;
        for (int k = 0; k < 3; k++)
            bytes[random() % bytes.size()] = char(random());
        // The + 1 lets the new length be anything from 0 up to the full size, so some rounds keep
        // every byte and test corruption without a cut.
        bytes.resize(random() % (bytes.size() + 1));
        BMessage m;
        // Either answer is fine here, since a changed byte may still leave a well-formed message.
        // The test demands only that accepted data can be read.
        if (m.Unflatten(bytes.data(), bytes.size()) == B_OK) {
            // Whatever was accepted can be read back safely.
            const char* text;
            // A damaged name or type may end this loop at index 0, so no number of entries is
            // expected.
            for (int32 i = 0; m.FindString("Name", i, &text) == B_OK; i++)
                ASSERT_NE(text, nullptr);
        }
    }
}

TEST(Message, DropInformation) {
    BMessage m('DAdd');
    EXPECT_FALSE(m.WasDropped());
    EXPECT_FALSE(m.IsSourceRemote());
    // The arguments are the drop point, the offset and whether the source is remote. DropPoint
    // returns the first and writes the second through its pointer.
    m.SetDropInfo(BPoint(10, 20), BPoint(3, 4), true);
    BPoint offset;
    EXPECT_TRUE(m.WasDropped());
    EXPECT_TRUE(m.IsSourceRemote());
    EXPECT_EQ(m.DropPoint(&offset), BPoint(10, 20));
    EXPECT_EQ(offset, BPoint(3, 4));
}

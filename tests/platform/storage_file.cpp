// BFile: reading and writing whole files, and refusing folders.
#include <File.h>

#include "storage_fixture.h"

using Files = StorageTest;

// The text is 14 bytes long: the first read takes 8, the second asks for 24 and gets the 6 that
// are left, and the third gives 0 for the end of the file, not an error.
TEST_F(Files, ReadsAFileToItsEnd) {
    std::string path = MakeFile("Bicon", "archived bytes");
    BFile file(path.c_str(), B_READ_ONLY);
    ASSERT_EQ(file.InitCheck(), B_OK);
    off_t size = 0;
    ASSERT_EQ(file.GetSize(&size), B_OK);
    EXPECT_EQ(size, 14);
    char buffer[32];
    EXPECT_EQ(file.Read(buffer, 8), 8);
    EXPECT_EQ(file.Read(buffer + 8, sizeof buffer - 8), 6);
    EXPECT_EQ(std::string(buffer, 14), "archived bytes");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0);
    EXPECT_EQ(file.Write("x", 1), B_NOT_ALLOWED);
}

// Write access alone does not create a file. Each BFile lives in its own block, so it is closed
// before the path is opened again.
TEST_F(Files, CreatesAndErasesOnRequest) {
    std::string path = File("new");
    EXPECT_EQ(BFile(path.c_str(), B_WRITE_ONLY).InitCheck(), B_ENTRY_NOT_FOUND);
    {
        BFile file(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE);
        ASSERT_EQ(file.InitCheck(), B_OK);
        EXPECT_EQ(file.Write("first text", 10), 10);
    }
    {
        BFile file(path.c_str(), B_READ_WRITE | B_ERASE_FILE);
        ASSERT_EQ(file.InitCheck(), B_OK);
        EXPECT_EQ(file.Write("2nd", 3), 3);
    }
    // Without the erase flag, the three new bytes would only cover the start of the old text and
    // leave "2ndst text".
    EXPECT_EQ(Read(path), "2nd");
}

TEST_F(Files, IsANodeWithAttributes) {
    std::string path = MakeFile("Ann");
    SetAttribute(path, "user.META:name", "Ann");
    BFile file(path.c_str(), B_READ_ONLY);
    char name[8] = {};
    // The attribute is stored with the prefix "user." but asked for without it. Reading one byte
    // less than the zeroed buffer holds keeps the text terminated.
    EXPECT_EQ(file.ReadAttr("META:name", B_STRING_TYPE, 0, name, sizeof name - 1), 3);
    EXPECT_STREQ(name, "Ann");
}

TEST_F(Files, RefusesFoldersMissingFilesAndUnknownModes) {
    EXPECT_EQ(BFile(folder.c_str(), B_READ_ONLY).InitCheck(), B_BAD_VALUE);
    EXPECT_EQ(BFile(File("missing").c_str(), B_READ_ONLY).InitCheck(), B_ENTRY_NOT_FOUND);
    // Both files exist, so these refusals come from the mode alone.
    EXPECT_EQ(BFile(MakeFile("x").c_str(), 0x3).InitCheck(), B_BAD_VALUE);
    EXPECT_EQ(BFile(MakeFile("y").c_str(), B_READ_ONLY | 0x8000).InitCheck(), B_BAD_VALUE);
    BFile unset;
    char byte;
    EXPECT_EQ(unset.Read(&byte, 1), B_NO_INIT);
    off_t size;
    EXPECT_EQ(unset.GetSize(&size), B_NO_INIT);
}

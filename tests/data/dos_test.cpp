// The DOS phone book: the book's text with CR-LF line ends, bytes otherwise as they are, both
// ways through memory.
#include "TempFolder.h"
#include "store_helpers.h"

#include <dos_beos.h>
#include <phonebook_file.h>

#include <sys/stat.h>

namespace {

using DosConversion = TempFolder;

// Export puts a CR before every LF and leaves other bytes alone; import drops every CR, wherever
// it stands. The two are inverse only for texts without CR: "a\r\n" goes out as "a\r\r\n" and
// comes back as "a\n".
TEST_F(DosConversion, ConvertsLineEndsBothWays) {
    struct Case {
        const char* what;
        std::string plain, dos;
    };
    const Case exportCases[] = {
        {"lines", "a\nb\n", "a\r\nb\r\n"},
        {"already DOS", "a\r\n", "a\r\r\n"},
        {"no line end", "abc", "abc"},
        {"byte 255", "\xFF\n\xFF", "\xFF\r\n\xFF"},
        {"empty", "", ""},
    };
    for (const Case& c : exportCases)
        EXPECT_EQ(WithCrLf(c.plain), c.dos) << c.what;
    const Case importCases[] = {
        {"lines", "a\nb\n", "a\r\nb\r\n"},
        {"lone CR anywhere", "ab\n", "a\rb\r\n\r"},
        {"byte 255", "\xFF\n\xFF", "\xFF\r\n\xFF"},
        {"empty", "", ""},
    };
    for (const Case& c : importCases) {
        // Export is checked in memory, but import needs a real file, as ReadDosBook takes a path.
        Write(File("in"), c.dos);
        std::string text;
        ASSERT_TRUE(ReadDosBook(File("in").c_str(), text)) << c.what;
        EXPECT_EQ(text, c.plain) << c.what;
    }
}

TEST_F(DosConversion, ExportedPhoneBookImportsBackAndTheBookKeepsItsFile) {
    Data d;
    Add(d, {"Plumber", "555", 'w', "two\nlines"});
    Add(d, {"Baker", "1", 'h', ""});
    // Saved first, so that the store has a path of its own; the export that follows must not
    // replace it.
    ASSERT_TRUE(d.Save(File("own.pbk").c_str()));
    ASSERT_TRUE(WriteDosBook(d, File("dos.txt").c_str()));
    EXPECT_EQ(d.path, File("own.pbk"));
    // Ties the two formats together: an export is the saved book with only the line ends changed.
    EXPECT_EQ(Read(File("dos.txt")), WithCrLf(Read(File("own.pbk"))));
    // An export holds the contacts: the user's alone, whatever the umask or the file before.
    struct stat st {};
    ASSERT_EQ(stat(File("dos.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Widens the mode on purpose. A second export has to bring it back to 0600 rather than take
    // over the mode of the file it replaces.
    ASSERT_EQ(chmod(File("dos.txt").c_str(), 0644), 0);
    ASSERT_TRUE(WriteDosBook(d, File("dos.txt").c_str()));
    ASSERT_EQ(stat(File("dos.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    Data raw;
    EXPECT_FALSE(raw.Load(File("dos.txt").c_str())); // CR-LF is not a phone book as it is
    std::string text;
    ASSERT_TRUE(ReadDosBook(File("dos.txt").c_str(), text));
    Data e;
    // Set beforehand so that the check for an empty path below proves that Read clears it.
    e.path = File("elsewhere.pbk");
    ASSERT_TRUE(PhoneBookFile::Read(e, text));
    EXPECT_EQ(Contents(e), Contents(d));
    EXPECT_TRUE(e.path.empty()) << "an imported book has no file of its own";
    EXPECT_FALSE(PhoneBookFile::Read(e, "Ann\n1\n")); // bytes, but no whole contact
    // The store held two contacts before this read, so a refused text empties it.
    EXPECT_EQ(e.count, 0);
}

TEST_F(DosConversion, FailureSaysWhyAndLeavesTheDestinationAlone) {
    Write(File("dest"), "keep me\n");
    // An attribute on the old file, to see below that a successful export carries it over.
    SetAttribute(File("dest"), "user.mime_type", "text/Vindara");
    std::string text = "kept", why;
    EXPECT_FALSE(ReadDosBook(File("missing").c_str(), text, &why));
    EXPECT_EQ(why, "no such file or directory");
    EXPECT_FALSE(ReadDosBook(folder.c_str(), text, &why)); // a folder as source
    EXPECT_EQ(why, "it is a folder");
    // Neither failed read touched the caller's text.
    EXPECT_EQ(text, "kept");
    Data d;
    Add(d, {"Ann", "1", 'h', ""});
    EXPECT_FALSE(WriteDosBook(d, File("no/folder/dest").c_str()));
    EXPECT_EQ(Read(File("dest")), "keep me\n");
    ASSERT_TRUE(WriteDosBook(d, File("dest").c_str()));
    EXPECT_EQ(Read(File("dest")), "Ann\r\n1\r\nh\r\n\r\n\r\n");
    EXPECT_EQ(Attribute(File("dest"), "user.mime_type"), "text/Vindara");
    // The exports, one failed and one successful, leave no temporary file in the folder.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dest"}));
}

} // namespace

// The DOS conversions: CR-LF line ends in and out, bytes otherwise copied as they are.
#include "TempFolder.h"
#include "store_helpers.h"

#include <dos_beos.h>

namespace {

using DosConversion = TempFolder;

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
    for (const Case& c : exportCases) {
        Write(File("in"), c.plain);
        ASSERT_TRUE(exports(File("in").c_str(), File("out").c_str())) << c.what;
        EXPECT_EQ(Read(File("out")), c.dos) << c.what;
    }
    const Case importCases[] = {
        {"lines", "a\nb\n", "a\r\nb\r\n"},
        {"lone CR anywhere", "ab\n", "a\rb\r\n\r"},
        {"byte 255", "\xFF\n\xFF", "\xFF\r\n\xFF"},
        {"empty", "", ""},
    };
    for (const Case& c : importCases) {
        Write(File("in"), c.dos);
        ASSERT_TRUE(imports(File("in").c_str(), File("out").c_str())) << c.what;
        EXPECT_EQ(Read(File("out")), c.plain) << c.what;
    }
}

TEST_F(DosConversion, ExportedPhoneBookImportsAndLoadsBack) {
    Data d;
    Add(d, {"Plumber", "555", 'w', "two\nlines"});
    Add(d, {"Baker", "1", 'h', ""});
    ASSERT_TRUE(d.Save(File("exports.pbk").c_str()));
    ASSERT_TRUE(exports(File("exports.pbk").c_str(), File("dos.txt").c_str()));
    Data raw;
    EXPECT_FALSE(raw.Load(File("dos.txt").c_str())); // CR-LF is not a phone book as it is
    ASSERT_TRUE(imports(File("dos.txt").c_str(), File("importsed.pbk").c_str()));
    Data e;
    ASSERT_TRUE(e.Load(File("importsed.pbk").c_str()));
    EXPECT_EQ(Contents(e), Contents(d));
}

TEST_F(DosConversion, ConvertsAFileOntoItself) {
    Write(File("f"), "a\nb\n");
    ASSERT_TRUE(exports(File("f").c_str(), File("f").c_str()));
    EXPECT_EQ(Read(File("f")), "a\r\nb\r\n");
    ASSERT_TRUE(imports(File("f").c_str(), File("f").c_str()));
    EXPECT_EQ(Read(File("f")), "a\nb\n");
}

TEST_F(DosConversion, FailureLeavesTheDestinationAlone) {
    Write(File("dest"), "keep me\n");
    SetAttribute(File("dest"), "user.mime_type", "text/Vindara");
    for (auto convert : {imports, exports}) {
        std::string why;
        EXPECT_FALSE(convert(File("missing").c_str(), File("dest").c_str(), &why));
        EXPECT_EQ(why, "no such file or directory");
        EXPECT_FALSE(convert(folder.c_str(), File("dest").c_str(), &why)); // a folder as source
        EXPECT_EQ(why, "it is a folder");
        EXPECT_EQ(Read(File("dest")), "keep me\n");
        Write(File("src"), "x\n");
        EXPECT_FALSE(convert(File("src").c_str(), File("no/folder/dest").c_str(), &why));
        EXPECT_EQ(why, ""); // the source was read; the destination was not written
    }
    ASSERT_TRUE(exports(File("src").c_str(), File("dest").c_str()));
    EXPECT_EQ(Attribute(File("dest"), "user.mime_type"), "text/Vindara");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dest", "src"}));
}

} // namespace

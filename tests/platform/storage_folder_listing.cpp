// What a file panel lists, without its window: the order of a folder's entries, hidden files and
// the panel's type, names that are not UTF-8, links, and typed paths made absolute.
#include "TempFolder.h"

#include "FolderListing.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

using Listing = TempFolder;

// Copies the names out in the order Entries() gives them, as raw bytes, so that one comparison
// with a vector checks both which entries are there and how they are sorted.
std::vector<std::string> Names(const FolderListing& listing) {
    std::vector<std::string> names;
    for (const FolderListing::Entry& entry : listing.Entries())
        names.push_back(entry.name);
    return names;
}

// Matches the name byte for byte and gives null when it is not listed. The pointer leads into the
// listing's own entries, so use it before the listing is read again.
const FolderListing::Entry* Find(const FolderListing& listing, const std::string& name) {
    for (const FolderListing::Entry& entry : listing.Entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

TEST_F(Listing, FoldersComeFirstThenNamesInNaturalOrder) {
    // The files are made in an order unlike the expected one, and the folders after them, so the
    // result cannot simply repeat the order of creation.
    for (const char* name : {"file10.pbk", "file9.pbk", "Banana", "apple", "file09.pbk", "B"})
        MakeFile(name, "x");
    MakeFolder("zeta");
    MakeFolder("Alpha");
    FolderListing listing;
    ASSERT_TRUE(listing.Read(folder.string()));
    // Case aside, 9 before 10; equal by their text ("file9", "file09"), the bytes decide.
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"Alpha", "zeta", "apple", "B", "Banana",
                                                         "file09.pbk", "file9.pbk", "file10.pbk"}));
    EXPECT_TRUE(Find(listing, "zeta")->folder);
    EXPECT_FALSE(Find(listing, "apple")->folder);
    // The size counts the bytes of the content, here the single "x".
    EXPECT_EQ(Find(listing, "apple")->size, 1);
}

// Calls the comparison directly, without a folder. Digits compare as one number, so "a9" comes
// before "a10" although '1' sorts before '9' as a character. Names that differ only in case or in
// leading zeros, such as "007" and "7", count as equal, which gives false in both directions, as a
// sort needs; a shorter name that begins a longer one comes first.
TEST(ListingOrder, NaturalLessOrdersAsPeopleDo) {
    struct Case {
        const char *a, *b;
        bool less;
    } cases[] = {
        {"a9", "a10", true},   {"a10", "a9", false}, {"apple", "Banana", true},
        {"Apple", "apple", false}, {"apple", "Apple", false}, // equal but for case
        {"a", "ab", true},     {"x2y", "x2z", true},  {"007", "7", false},
        {"\u00e9t\u00e9", "\u00c9T\u00c9S", true},     // folded as the same letters
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderListing::NaturalLess(QString::fromUtf8(c.a), QString::fromUtf8(c.b)),
                  c.less)
            << c.a << " < " << c.b;
}

TEST_F(Listing, HiddenEntriesAndOtherTypesShowOnlyWhenAsked) {
    MakeFile(".hidden.pbk");
    MakeFile("book.PBK");
    MakeFile("notes.txt");
    MakeFolder(".config");
    MakeFolder("people");
    FolderListing listing;
    ASSERT_TRUE(listing.Read(folder.string()));
    // Read keeps every entry, and the filter is applied to each one afterwards, so a single Read
    // serves all four combinations and the sorted order is kept.
    auto shown = [&](bool hidden, const std::string& extension) {
        std::vector<std::string> names;
        for (const FolderListing::Entry& entry : listing.Entries())
            if (FolderListing::Shows(entry, hidden, extension)) names.push_back(entry.name);
        return names;
    };
    EXPECT_EQ(shown(false, ""), (std::vector<std::string>{"people", "book.PBK", "notes.txt"}));
    EXPECT_EQ(shown(true, ""), (std::vector<std::string>{".config", "people", ".hidden.pbk",
                                                          "book.PBK", "notes.txt"}));
    // Of the files, only the panel's type, in any case; folders stay.
    EXPECT_EQ(shown(false, ".pbk"), (std::vector<std::string>{"people", "book.PBK"}));
    // The two conditions add up: ".hidden.pbk" needs both the hidden flag and the right extension,
    // while the folder ".config" needs only the flag.
    EXPECT_EQ(shown(true, ".pbk"),
              (std::vector<std::string>{".config", "people", ".hidden.pbk", "book.PBK"}));
}

TEST_F(Listing, NamesThatAreNotUtf8KeepTheirBytes) {
    // In UTF-8 the byte E9 announces two more bytes, which the dot after it is not, and FF and FE
    // never occur at all, so neither name can be decoded without loss.
    const std::string latin1 = "caf\xe9.pbk", broken = "\xff\xfe";
    MakeFile(latin1, "x");
    MakeFolder(broken);
    FolderListing listing;
    ASSERT_TRUE(listing.Read(folder.string()));
    // The folder comes first whatever its bytes are. This is an assertion because the lines below
    // use what Find returns without checking for null.
    ASSERT_EQ(Names(listing), (std::vector<std::string>{broken, latin1}));
    const FolderListing::Entry* file = Find(listing, latin1);
    EXPECT_EQ(file->text, QString::fromUtf8("caf\xef\xbf\xbd.pbk")); // U+FFFD for the byte
    EXPECT_TRUE(Find(listing, broken)->folder);
    // Completion hands back the same bytes.
    auto begun = FolderListing::Beginnings(folder.string(), "caf", false, 200);
    // Only the file begins with "caf". The size is asserted before the first element is read.
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].name, latin1);
    EXPECT_TRUE(FolderListing::Beginnings(folder.string(), "", true, 200)[0].folder);
}

TEST_F(Listing, LinksAreListedAsWhatTheyLeadTo) {
    MakeFolder("real");
    std::filesystem::create_directory_symlink(File("real"), File("to-folder"));
    // A symbolic link can be made without its target existing, so this one leads nowhere.
    std::filesystem::create_symlink(File("gone"), File("dangling"));
    FolderListing listing;
    ASSERT_TRUE(listing.Read(folder.string()));
    // "to-folder" is sorted among the folders because the link is followed. "dangling" has nothing
    // behind it to ask, so it counts as a file and comes last, although its name would sort before
    // both others.
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"real", "to-folder", "dangling"}));
    EXPECT_TRUE(Find(listing, "to-folder")->folder);
    EXPECT_FALSE(Find(listing, "dangling")->folder);
}

TEST_F(Listing, AFolderThatCannotBeReadKeepsTheEntriesThere) {
    MakeFile("kept");
    FolderListing listing;
    ASSERT_TRUE(listing.Read(folder.string()));
    // Cleared first, so that the ENOENT below can only come from the failed Read and not from an
    // earlier call.
    errno = 0;
    EXPECT_FALSE(listing.Read(File("missing")));
    EXPECT_EQ(errno, ENOENT);
    // A failed Read leaves the earlier entries in place, which lets a caller go on showing the old
    // folder.
    EXPECT_EQ(Names(listing), std::vector<std::string>{"kept"});
}

// The folder and the home folder are passed in and none of the paths has to exist. For
// "../you/./book.pbk" the text is joined to "/home/me", ".." takes away "me" and "." is dropped,
// which leaves "/home/you/book.pbk". At the root ".." has nothing left to take away. A tilde means
// home only alone or before a slash, so "~x" is an ordinary name.
TEST(ListingPaths, TypedPathsAreMadeAbsoluteByTheirText) {
    struct Case {
        const char *typed, *folder, *resolved;
    } cases[] = {
        {"book.pbk", "/home/me", "/home/me/book.pbk"},
        {"../you/./book.pbk", "/home/me", "/home/you/book.pbk"},
        {"/a//b/", "/home/me", "/a/b"},
        {"/..", "/home/me", "/"},
        {"..", "/", "/"},
        {"~", "/tmp", "/home/me"},
        {"~/people", "/tmp", "/home/me/people"},
        {"~x", "/tmp", "/tmp/~x"},
        {"caf\xe9", "/", "/caf\xe9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderListing::Resolved(c.typed, c.folder, "/home/me"), c.resolved) << c.typed;
    // An empty path becomes the root, so the result is still absolute.
    EXPECT_EQ(FolderListing::Normalized(""), "/");
    EXPECT_EQ(FolderListing::Normalized("/a/./b/../c"), "/a/c");
}

} // namespace

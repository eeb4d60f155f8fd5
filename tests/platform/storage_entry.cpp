// BEntry: entries named by path, existing or about to be created, links taken as they are.
#include <Entry.h>
#include <Path.h>

#include <unistd.h>

#include "storage_fixture.h"
#include <TestingHooks.h>

using Entry = StorageTest;

// The path and the ref must both give back the name the entry was made from.
TEST_F(Entry, AnExistingFileGivesItsPathAndRef) {
    std::string file = MakeFile("book.pbk", "x");
    BEntry entry(file.c_str());
    ASSERT_EQ(entry.InitCheck(), B_OK);
    EXPECT_TRUE(entry.Exists());
    BPath path;
    ASSERT_EQ(entry.GetPath(&path), B_OK);
    EXPECT_EQ(std::string(path.Path()), file);
    entry_ref ref;
    ASSERT_EQ(entry.GetRef(&ref), B_OK);
    EXPECT_EQ(ref.path, file);
}

// The parent folder exists, so the entry is valid and can name a file to be created. Only Exists
// tells that nothing is there yet.
TEST_F(Entry, AFileNotYetCreatedIsAnEntryThatDoesNotExist) {
    BEntry entry(File("new.pbk").c_str());
    EXPECT_EQ(entry.InitCheck(), B_OK);
    EXPECT_FALSE(entry.Exists());
}

TEST_F(Entry, AMissingFolderOrAnEmptyPathIsNoEntry) {
    BEntry missing(File("no/such/file").c_str());
    EXPECT_EQ(missing.InitCheck(), B_ENTRY_NOT_FOUND);
    EXPECT_FALSE(missing.Exists());
    BPath path;
    // A failed GetPath must not leave a usable path behind, so the BPath stays uninitialized.
    EXPECT_NE(missing.GetPath(&path), B_OK);
    EXPECT_EQ(path.InitCheck(), B_NO_INIT);

    std::string file = MakeFile("plain");
    // The parent here is a plain file, which counts the same as a missing folder.
    EXPECT_EQ(BEntry((file + "/below").c_str()).InitCheck(), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(BEntry("").InitCheck(), B_BAD_VALUE);
    // The cast picks the entry_ref constructor, as a bare nullptr would fit the one taking a path
    // as well.
    EXPECT_EQ(BEntry(static_cast<const entry_ref*>(nullptr)).InitCheck(), B_BAD_VALUE);
    entry_ref ref;
    EXPECT_EQ(BEntry().GetRef(&ref), B_NO_INIT);
}

TEST_F(Entry, AnEntryRefNamesTheSameEntry) {
    std::string file = MakeFile("a b.pbk");
    entry_ref ref(file.c_str());
    // The space in the name must come through the ref and back unchanged, in the full path and in
    // the leaf.
    BEntry entry(&ref, false);
    BPath path;
    ASSERT_EQ(entry.GetPath(&path), B_OK);
    EXPECT_EQ(std::string(path.Path()), file);
    EXPECT_EQ(std::string(path.Leaf()), "a b.pbk");
}

TEST_F(Entry, WithoutTraversalALinkIsTheEntryItself) {
    std::string target = MakeFile("target.pbk");
    std::string link = File("link.pbk");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    std::string dangling = File("dangling");
    ASSERT_EQ(symlink("nowhere", dangling.c_str()), 0);

    BPath path;
    // The second argument decides: false names the link itself, true names the file it points to.
    BEntry(link.c_str(), false).GetPath(&path);
    EXPECT_EQ(std::string(path.Path()), link);
    BEntry(link.c_str(), true).GetPath(&path);
    EXPECT_EQ(std::string(path.Path()), target);
    // A dangling link is still there, though what it names is not.
    EXPECT_TRUE(BEntry(dangling.c_str(), false).Exists());
}

TEST_F(Entry, TraversalFollowsRelativeLinkChains) {
    std::string target = MakeFile("sub/real");
    ASSERT_EQ(symlink("sub/real", File("one").c_str()), 0);
    ASSERT_EQ(symlink("one", File("two").c_str()), 0);
    BPath path;
    // The chain goes from two to one to sub/real. Each relative target counts from the folder
    // holding the link, not from the process's working directory.
    BEntry(File("two").c_str(), true).GetPath(&path);
    EXPECT_EQ(std::string(path.Path()), target);
    // A loop ends instead of spinning.
    ASSERT_EQ(symlink("loop-b", File("loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", File("loop-b").c_str()), 0);
    // The two links name each other, so following them has to stop at some point. The entry then
    // still counts as valid.
    EXPECT_EQ(BEntry(File("loop-a").c_str(), true).InitCheck(), B_OK);
}

TEST_F(Entry, BootHomeIsTheHomeFolder) {
    SetHomeFolderForTesting(folder.c_str());
    std::string file = MakeFile("people/Ann");
    BEntry entry("/boot/home/people/Ann");
    EXPECT_TRUE(entry.Exists());
    entry_ref ref;
    entry.GetRef(&ref);
    // The ref holds the real path in the home folder, not the /boot/home name it was made from.
    EXPECT_EQ(ref.path, file);
}

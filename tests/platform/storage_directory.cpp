// BDirectory: every entry of a folder once, with its full path, and a walk that always ends.
#include <Directory.h>
#include <Entry.h>
#include <Path.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "storage_fixture.h"
#include <TestingHooks.h>

namespace {

// Collects paths until GetNextEntry reports anything but B_OK. The guard stops at 1000 entries, so
// a walk that never ends shows up as a wrong result instead of hanging the test.
std::vector<std::string> walk(BDirectory& directory) {
    std::vector<std::string> paths;
    BEntry entry;
    for (int guard = 0; guard < 1000 && directory.GetNextEntry(&entry) == B_OK; ++guard) {
        BPath path;
        entry.GetPath(&path);
        paths.push_back(path.Path());
    }
    return paths;
}

// Folders list their entries in no set order, so results are sorted before comparing. The copy
// leaves the caller's list alone.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

using Directory = StorageTest;

// The walk does not go into subfolders: Default is listed, but not the Color inside it. The link
// counts as an entry even though its target does not exist.
TEST_F(Directory, GivesEveryEntryOnceWithItsFullPathAndNoDotEntries) {
    MakeFile("Default/Color");
    MakeFolder("Ocean");
    MakeFile("stray file");
    ASSERT_EQ(symlink("nowhere", File("link").c_str()), 0);
    BDirectory directory(folder.c_str());
    ASSERT_EQ(directory.InitCheck(), B_OK);
    EXPECT_EQ(sorted(walk(directory)),
              (std::vector<std::string>{File("Default"), File("Ocean"), File("link"),
                                        File("stray file")}));
    BEntry entry;
    // Asked twice because the end must be lasting: a further call may not start the walk over.
    EXPECT_EQ(directory.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(directory.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);
}

TEST_F(Directory, AFolderNamedWithATrailingSlashGivesPlainPaths) {
    MakeFolder("Skins/Default");
    // Joining without care for the slash would give a double one between Skins and Default.
    BDirectory directory((File("Skins") + "/").c_str());
    EXPECT_EQ(walk(directory), std::vector<std::string>{File("Skins/Default")});
}

// InitCheck tells the cases apart, but GetNextEntry answers B_ENTRY_NOT_FOUND for all of them, so
// a loop over the entries ends without checking InitCheck first. A null entry is a caller's
// mistake and gives B_BAD_VALUE.
TEST_F(Directory, AnEmptyMissingOrNonFolderEndsAtOnce) {
    BEntry entry;
    BDirectory empty(MakeFolder("empty").c_str());
    EXPECT_EQ(empty.InitCheck(), B_OK);
    EXPECT_EQ(empty.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);

    BDirectory missing(File("missing").c_str());
    EXPECT_EQ(missing.InitCheck(), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(missing.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);

    BDirectory file(MakeFile("plain").c_str());
    EXPECT_EQ(file.InitCheck(), B_BAD_VALUE);
    EXPECT_EQ(file.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);

    BDirectory unset;
    EXPECT_EQ(unset.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);
    EXPECT_EQ(unset.GetNextEntry(nullptr), B_BAD_VALUE);
}

TEST_F(Directory, AnUnreadableFolderEndsLikeAnEmptyOne) {
    std::string locked = MakeFolder("locked");
    MakeFile("locked/inside");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    // Permission bits do not stop root, so the refusal expected below would not happen.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    BDirectory directory(locked.c_str());
    EXPECT_EQ(directory.InitCheck(), B_NOT_ALLOWED);
    BEntry entry;
    EXPECT_EQ(directory.GetNextEntry(&entry), B_ENTRY_NOT_FOUND);
}

TEST_F(Directory, AFolderRemovedDuringTheWalkEnds) {
    std::string doomed = MakeFolder("doomed");
    MakeFile("doomed/a");
    BDirectory directory(doomed.c_str());
    std::filesystem::remove_all(doomed);
    // The entry may or may not have been read before the removal, so none or one is accepted. What
    // counts is that the walk ends well before the guard.
    EXPECT_TRUE(walk(directory).size() <= 1u);
}

TEST_F(Directory, BootHomePeopleIsInTheHomeFolder) {
    SetHomeFolderForTesting(folder.c_str());
    MakeFile("people/Ann Smith");
    BDirectory directory("/boot/home/people");
    // The /boot/home prefix is replaced by the home folder, and entries come back under the real
    // path, not under the name the directory was opened with.
    EXPECT_EQ(walk(directory), std::vector<std::string>{File("people/Ann Smith")});
}

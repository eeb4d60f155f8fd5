// BPath: normalised absolute paths, their leaf and parent, and the interface's home folder.
#include <Path.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "storage_fixture.h"
#include <TestingHooks.h>

// Checks BPath by building paths and comparing the exact string each one gives back. The
// parameterised cases send a path and an optional leaf through the constructor, while the plain
// tests cover refusals, leaves, parents and appending. The fixture tests check that a leading
// /boot/home is replaced by the current home folder. That home is state outside the path object,
// set through SetHomeFolderForTesting or HOME, so each fixture test sets it before building a
// path.
struct PathCase {
    const char* path;
    // nullptr leaves the path on its own, and an empty leaf gives the same result: "/a" with ""
    // stays "/a".
    const char* leaf;
    const char* expected;
};

class PathNormalisation : public testing::TestWithParam<PathCase> {};

TEST_P(PathNormalisation, GivesOneSpellingOfEachPath) {
    const PathCase& c = GetParam();
    BPath path(c.path, c.leaf);
    // Ends the case if the path was refused, since Path() would then be "" and the comparison
    // would tell nothing new.
    ASSERT_EQ(path.InitCheck(), B_OK);
    EXPECT_STREQ(path.Path(), c.expected);
}

// In "/a/b/../c" the ".." takes away "b" and leaves "/a/c"; at the root it has nothing to take
// away, so "/.." is "/". A trailing slash goes, except where it is the whole path.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathNormalisation,
    testing::Values(PathCase{"/a/b/c", nullptr, "/a/b/c"},
                    PathCase{"/a//b/./c/", nullptr, "/a/b/c"},
                    PathCase{"/a/b/../c", nullptr, "/a/c"}, PathCase{"/", nullptr, "/"},
                    PathCase{"//", nullptr, "/"}, PathCase{"/..", nullptr, "/"},
                    PathCase{"/a", "x", "/a/x"}, PathCase{"/a/", "x/y/", "/a/x/y"},
                    PathCase{"/a", "", "/a"}, PathCase{"/Skins/", nullptr, "/Skins"},
                    PathCase{"/with space/and:colon", nullptr, "/with space/and:colon"}));

TEST(Path, RefusesEmptyPathsAndAbsoluteLeaves) {
    // The cast gives both list elements the type const char*; a bare nullptr beside "" would leave
    // the loop's list type undeducible.
    for (const char* bad : {static_cast<const char*>(nullptr), ""}) {
        BPath path(bad);
        EXPECT_EQ(path.InitCheck(), B_BAD_VALUE);
        EXPECT_STREQ(path.Path(), "");
        EXPECT_STREQ(path.Leaf(), "");
    }
    BPath path("/a");
    // A refused SetTo also drops the earlier value: the path was "/a" and reads "" afterwards. A
    // refused Append keeps it.
    EXPECT_EQ(path.SetTo("/a", "/b"), B_BAD_VALUE);
    EXPECT_STREQ(path.Path(), "");
}

TEST(Path, TakesARelativePathFromTheCurrentFolder) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    BPath path("some/file");
    // The expected value goes through BPath too, so the current folder gets the same normalisation
    // on both sides.
    EXPECT_EQ(std::string(path.Path()), BPath(cwd, "some/file").Path());
}

TEST(Path, LeafIsTheLastComponent) {
    EXPECT_STREQ(BPath("/home/ann/Skins/Default").Leaf(), "Default");
    EXPECT_STREQ(BPath("/home/ann/Skins/Default/").Leaf(), "Default");
    EXPECT_STREQ(BPath("/file").Leaf(), "file");
    EXPECT_STREQ(BPath("/").Leaf(), "");
}

TEST(Path, ParentsLeadUpToTheRootAndNoFurther) {
    BPath path("/usr/local/bin");
    std::vector<std::string> seen;
    BPath parent;
    // Ends when GetParent fails at the root, which leaves "/" in path for the null check at the
    // end of the test.
    while (path.GetParent(&parent) == B_OK) {
        seen.push_back(parent.Path());
        path = parent;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"/usr/local", "/usr", "/"}));
    EXPECT_EQ(BPath("/").GetParent(&parent), B_ENTRY_NOT_FOUND);
    // A failed call leaves the output unset, so a caller cannot mistake an earlier parent for the
    // answer.
    EXPECT_EQ(parent.InitCheck(), B_NO_INIT);
    EXPECT_EQ(BPath().GetParent(&parent), B_NO_INIT);
    EXPECT_EQ(path.GetParent(nullptr), B_BAD_VALUE);
}

TEST(Path, AppendAddsRelativeComponentsOnly) {
    BPath path("/opt/Vindara");
    EXPECT_EQ(path.Append("Skins/Default"), B_OK);
    EXPECT_STREQ(path.Path(), "/opt/Vindara/Skins/Default");
    EXPECT_EQ(path.Append(""), B_OK);
    EXPECT_STREQ(path.Path(), "/opt/Vindara/Skins/Default");
    EXPECT_EQ(path.Append("/etc"), B_BAD_VALUE);
    EXPECT_STREQ(path.Path(), "/opt/Vindara/Skins/Default");
    EXPECT_EQ(path.Append(nullptr), B_BAD_VALUE);
    BPath unset;
    EXPECT_EQ(unset.Append("x"), B_NO_INIT);
}

using HomeFolderPaths = StorageTest;

TEST_F(HomeFolderPaths, BootHomeIsTheUsersHomeFolder) {
    SetHomeFolderForTesting(folder.c_str());
    EXPECT_EQ(std::string(BPath("/boot/home/people").Path()), folder.string() + "/people");
    EXPECT_EQ(std::string(BPath("/boot/home").Path()), folder.string());
    EXPECT_EQ(std::string(BPath("/boot/home/").Path()), folder.string());
    EXPECT_EQ(std::string(BPath("/boot/home", "people/Ann").Path()),
              folder.string() + "/people/Ann");
    // Only the whole component counts, and only at the start.
    EXPECT_STREQ(BPath("/boot/homework").Path(), "/boot/homework");
    EXPECT_STREQ(BPath("/x/boot/home").Path(), "/x/boot/home");
}

// Without a test folder the home is $HOME, as the base-directory rule says; the password
// database's entry only when $HOME is unset or no full path.
TEST_F(HomeFolderPaths, WithoutATestFolderTheHomeIsHomeElseThePasswordDatabasesEntry) {
    SetHomeFolderForTesting(folder.c_str());
    // Setting a folder first shows that nullptr takes it back, not just that none was set.
    SetHomeFolderForTesting(nullptr);
    passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Copied, because a later password lookup may overwrite the entry that getpwuid returned.
    const std::string passwordHome = entry->pw_dir;
    const char* saved = getenv("HOME");
    const std::string savedHome = saved ? saved : "";
    const struct {
        const char* home; // nullptr: unset
        std::string expected;
    } cases[] = {
        {"/x/elsewhere", "/x/elsewhere"},
        {nullptr, passwordHome},
        {"", passwordHome},
        {"relative/home", passwordHome},
    };
    for (const auto& c : cases) {
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(HomeFolder(), c.expected) << (c.home ? c.home : "(unset)");
        EXPECT_EQ(std::string(BPath("/boot/home/people").Path()), c.expected + "/people");
    }
    // The loop uses EXPECT, which carries on after a failure, so HOME is put back for later tests
    // even then.
    if (saved)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(HomeFolderPaths, TranslatesOnceSoAHomeUnderBootHomeStaysPut) {
    std::string home = "/boot/home/inner";
    SetHomeFolderForTesting(home.c_str());
    BPath path("/boot/home/people");
    EXPECT_STREQ(path.Path(), "/boot/home/inner/people");
    // Feeds a finished path in again. Translating it a second time would turn
    // "/boot/home/inner/people" into "/boot/home/inner/inner/people".
    BPath copy(path.Path());
    EXPECT_STREQ(copy.Path(), "/boot/home/inner/people");
}

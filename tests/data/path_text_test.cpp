// Paths as text, the one family the store and the platform share: a bare name is in the working
// folder, the root is its own folder, and bytes that are not UTF-8 stay as they are.
#include "TempFolder.h"

#include <file_names.h>
#include <path_text.h>
#include <safe_replace.h>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(PathText, FolderAndNameOfEveryKindOfPath) {
    struct Case {
        std::string path, folder, name;
    } cases[] = {
        {"book.pbk", ".", "book.pbk"}, // a bare name: a file in the working folder
        {"/book.pbk", "/", "book.pbk"},
        {"/home/me/book.pbk", "/home/me", "book.pbk"},
        {"people/book.pbk", "people", "book.pbk"},
        {"/home/me/", "/home/me", ""},
        {"/home/\xff\xfe/b\xe9.pbk", "/home/\xff\xfe", "b\xe9.pbk"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(NameOf(c.path), c.name) << c.path;
        // Put back together, the two parts give the path again.
        if (c.folder != ".") EXPECT_EQ(JoinPath(c.folder, c.name), c.path) << c.path;
    }
}

TEST(PathText, RelativePathsAreTakenFromTheWorkingFolder) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(AbsolutePath("b\xe9.pbk"), std::string(here) + "/b\xe9.pbk");
    EXPECT_EQ(AbsolutePath("/a/b"), "/a/b");
}

using BareNames = TempFolder;

// A save through a link given by its bare name, whose target is a bare name too, writes the
// file beside the link in the working folder (not in the root).
TEST_F(BareNames, ASaveThroughABareLinkWritesBesideIt) {
    MakeFile("book.pbk", "old");
    std::filesystem::create_symlink("book.pbk", File("link.pbk"));
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::string target;
    bool followed = FinalTarget("link.pbk", target);
    ReplaceResult result =
        ReplaceFile("link.pbk", [](FileSink& sink) { sink.Append("new", 3); });
    std::filesystem::current_path(before);
    ASSERT_TRUE(followed);
    EXPECT_EQ(target, "./book.pbk");
    EXPECT_EQ(result, ReplaceResult::Written);
    EXPECT_EQ(Read(File("book.pbk")), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(File("link.pbk")));
}

} // namespace

// Recovery copies: what a running copy keeps, what one that is gone leaves (an orphan), and
// restoring or discarding that.
#include "TempFolder.h"
#include "store_helpers.h"

#include <phonebook_file.h>
#include <user_folders.h>
#include <recovery_copy.h>

#include <cstdlib>
#include <pwd.h>

#include <fcntl.h>
#include <optional>
#include <string>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Recovery = TempFolder;

// The data folder, where the recovery copies live, is found from $HOME without XDG_DATA_HOME,
// and from the password database's entry only when $HOME is unset.
TEST(RecoveryFolder, FollowsHomeAndThePasswordEntryOnlyWithoutHome) {
    auto saved = [](const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto home = saved("HOME"), data = saved("XDG_DATA_HOME");
    const std::string passwordHome = getpwuid(getuid())->pw_dir;
    const struct {
        const char* home; // nullptr: unset
        const char* data;
        std::string expected;
    } cases[] = {
        {"/x/elsewhere", nullptr, "/x/elsewhere/.local/share/vindara"},
        {"/x/elsewhere", "/y/data", "/y/data/vindara"},
        {nullptr, nullptr, passwordHome + "/.local/share/vindara"},
        {"relative", "also relative", passwordHome + "/.local/share/vindara"},
    };
    auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const auto& c : cases) {
        set("HOME", c.home);
        set("XDG_DATA_HOME", c.data);
        EXPECT_EQ(UserDataFolder(false), c.expected) << (c.home ? c.home : "(unset)");
    }
    set("HOME", home ? home->c_str() : nullptr);
    set("XDG_DATA_HOME", data ? data->c_str() : nullptr);
}

TEST_F(Recovery, ACopyOfARunningProgramIsNoOrphanOneLeftBehindIs) {
    Data d;
    Add(d, {"Ann", "1", 'h', "two\nlines"});
    Add(d, {"Bob", "2", 'w'});
    d.path = "/home/someone/caf\xE9 book.pbk";
    {
        RecoveryCopy copy(File("data"));
        copy.Write(d);
        copy.Flush();
        EXPECT_TRUE(copy.Exists());
        EXPECT_EQ(Read(copy.ContactsFile()), PhoneBookFile::Text(d));
        EXPECT_EQ(std::filesystem::status(copy.ContactsFile()).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_TRUE(RecoveryCopy::FindOrphans(File("data")).empty()); // it still runs
    }
    std::vector<RecoveryCopy::Orphan> left = RecoveryCopy::FindOrphans(File("data"));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].book, d.path);

    Data restored;
    Add(restored, {"Replaced", "0"});
    ASSERT_TRUE(RecoveryCopy::Restore(left[0], restored));
    EXPECT_EQ(Contents(restored), Contents(d));
    EXPECT_EQ(restored.path, d.path);
    RecoveryCopy::Discard(left[0]);
    EXPECT_TRUE(std::filesystem::is_empty(File("data")));
}

TEST_F(Recovery, ARemovedCopyLeavesNothing) {
    Data d;
    Add(d, {"Ann", "1"});
    {
        RecoveryCopy copy(File("data"));
        copy.Write(d);
        copy.Write(d, true);
        copy.Remove();
        EXPECT_FALSE(copy.Exists());
    }
    EXPECT_TRUE(std::filesystem::is_empty(File("data")));
}

// A program killed before it wrote a copy leaves only its lock file: the next look for orphans
// removes it once nobody holds it and it is older than a minute; a held or new one stays.
TEST_F(Recovery, ALoneLockFileOfAProgramThatIsGoneIsRemoved) {
    std::string data = MakeFolder("data");
    auto lockFile = [&](const std::string& name, int agoSeconds) {
        std::string path = data + "/recovery-" + name + ".lock";
        Write(path, "");
        struct timespec times[2] = {{time(nullptr) - agoSeconds, 0},
                                    {time(nullptr) - agoSeconds, 0}};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return path;
    };
    std::string gone = lockFile("1-1-0", 120), fresh = lockFile("2-2-0", 0);
    std::string held = lockFile("3-3-0", 120);
    int holder = open(held.c_str(), O_RDWR);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    EXPECT_TRUE(RecoveryCopy::FindOrphans(data).empty());
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::exists(held));
    close(holder);
}

// A program killed outright (SIGKILL, a power cut) leaves its last copy whole, as an orphan.
TEST_F(Recovery, AKilledProgramLeavesItsLastCopyWhole) {
    Data d;
    for (int i = 0; i < 5000; i++)
        Add(d, {"Contact " + std::to_string(i), "555"});
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        RecoveryCopy copy(File("data"));
        copy.Write(d, true);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        for (int i = 0;; i++) { // keeps writing, as a person keeps working
            Add(d, {"More " + std::to_string(i), "1"});
            copy.Write(d);
        }
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(RecoveryCopy::FindOrphans(File("data")).empty()); // its program still runs
    usleep(20000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    std::vector<RecoveryCopy::Orphan> left = RecoveryCopy::FindOrphans(File("data"));
    ASSERT_EQ(left.size(), 1u);
    Data restored;
    ASSERT_TRUE(RecoveryCopy::Restore(left[0], restored));
    ASSERT_GE(restored.count, 5000);
    EXPECT_EQ(PhoneBookFile::Text(restored), Read(left[0].contacts)); // whole, every record
}

} // namespace

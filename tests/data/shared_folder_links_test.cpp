// Links another user planted in a shared sticky folder (/tmp and the like) never lead a save
// into this user's files: every file replaced safely (phone books, exports, vCards, the sync
// state, the settings) follows the kernel's rule for protected links, whether the kernel
// enforces it or not. The planting is done by a second local user, made for the test.
#include "TempFolder.h"

#include <file_names.h>
#include <safe_replace.h>

#include <cstdlib>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A throwaway local user, removed again when the test ends.
class SecondUser {
public:
    SecondUser() : name("vindara-t" + std::to_string(getpid() % 100000)) {
        if (geteuid() != 0) return;
        std::string add = "useradd --system --no-create-home --shell /usr/sbin/nologin " + name +
                          " >/dev/null 2>&1";
        if (std::system(add.c_str()) != 0) return;
        if (passwd* p = getpwnam(name.c_str())) {
            uid = p->pw_uid;
            gid = p->pw_gid;
            made = true;
        }
    }
    ~SecondUser() {
        if (made) std::system(("userdel " + name + " >/dev/null 2>&1").c_str());
    }
    bool Made() const { return made; }
    uid_t Uid() const { return uid; }
    // Runs f as that user, in a child process; true when it returned true.
    bool Do(const std::function<bool()>& f) const {
        pid_t child = fork();
        if (child == 0) {
            if (setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) _exit(100);
            _exit(f() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string name;
    uid_t uid = 0;
    gid_t gid = 0;
    bool made = false;
};

ReplaceResult Save(const std::string& path, const std::string& bytes) {
    return ReplaceFile(path.c_str(),
                       [&](FileSink& out) { out.Append(bytes.data(), bytes.size()); });
}

} // namespace

class SharedFolderLinks : public TempFolder {};

TEST_F(SharedFolderLinks, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    SecondUser other;
    if (!other.Made())
        GTEST_SKIP() << "a second local user is needed (the test runs useradd as root), and "
                        "none could be made here";
    // The victim's files, and a shared folder like /tmp: sticky, writable by everybody.
    std::string home = File("home"), shared = File("shared");
    std::filesystem::create_directories(home + "/autostart");
    ASSERT_EQ(chmod(File("").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(shared.c_str(), 01777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    Write(home + "/.profile", "precious\n");

    struct Case {
        const char* what;
        std::string link, target; // planted by the other user: link -> target
        std::string saved;        // the path the victim saves to
        std::string victim;       // the file that must not be written
    } cases[] = {
        {"a link to an existing file", shared + "/out.vcf", home + "/.profile", shared + "/out.vcf",
         home + "/.profile"},
        {"a dangling link, which would create the file", shared + "/new.vcf",
         home + "/autostart/evil.desktop", shared + "/new.vcf", home + "/autostart/evil.desktop"},
        {"a link to a folder, on the way", shared + "/folder", home + "/autostart",
         shared + "/folder/evil.desktop", home + "/autostart/evil.desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(other.Do([&] { return symlink(c.target.c_str(), c.link.c_str()) == 0; }));
        std::string before = PathExists(c.victim) ? Read(c.victim) : "<none>";
        std::string target;
        errno = 0;
        EXPECT_FALSE(FinalTarget(c.saved.c_str(), target));
        EXPECT_EQ(errno, EACCES);
        EXPECT_EQ(Save(c.saved, "evil\n"), ReplaceResult::NotOpened);
        EXPECT_EQ(PathExists(c.victim) ? Read(c.victim) : "<none>", before);
        EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << "the link stays as it was";
    }

    // The victim's own link there is followed, and so is the other user's in a sticky folder of
    // that user's own (the folder's owner may link as it likes), and in a folder of the victim's.
    std::string own = shared + "/own.vcf";
    ASSERT_EQ(symlink((home + "/mine.vcf").c_str(), own.c_str()), 0);
    EXPECT_EQ(Save(own, "mine\n"), ReplaceResult::Written);
    EXPECT_EQ(Read(home + "/mine.vcf"), "mine\n");
    std::string theirs = File("theirs");
    ASSERT_EQ(mkdir(theirs.c_str(), 01777), 0);
    ASSERT_EQ(chmod(theirs.c_str(), 01777), 0);
    ASSERT_EQ(chown(theirs.c_str(), other.Uid(), 0), 0);
    ASSERT_TRUE(other.Do([&] {
        return symlink((home + "/given.vcf").c_str(), (theirs + "/given.vcf").c_str()) == 0;
    }));
    EXPECT_EQ(Save(theirs + "/given.vcf", "given\n"), ReplaceResult::Written);
    EXPECT_EQ(Read(home + "/given.vcf"), "given\n");
}

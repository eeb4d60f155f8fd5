// Files from outside: what the readers refuse, and saves that keep what the old file was (its
// other names, access lists, owner) or fail cleanly; a save killed at any moment.
#include "StoppedRewrite.h"
#include "TempFolder.h"
#include "FileSizeLimit.h"
#include "store_helpers.h"

#include <dos_beos.h>
#include <outside_file.h>
#include <phonebook_file.h>
#include <vcard_book.h>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using SafeFiles = TempFolder;

constexpr uid_t kNobody = 65534;

// Runs f in a child process as the user nobody; its result is the child's exit code.
int AsNobody(const std::function<int()>& f) {
    pid_t child = fork();
    if (child == 0) {
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(100);
        _exit(f());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    char buffer[512];
    while (p && fgets(buffer, sizeof buffer, p))
        out += buffer;
    if (p) pclose(p);
    return out;
}

struct Refusal {
    const char* what;
    std::string path;
    const char* reason; // part of what the reader says
};

// None of these may block, be read whole or change the store.
TEST_F(SafeFiles, ReadersRefuseWhatIsNotAReasonableRegularFile) {
    ASSERT_EQ(mkfifo(File("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    int sparse = open(File("sparse.pbk").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(sparse, 0);
    ASSERT_EQ(ftruncate(sparse, off_t(kPhoneBookLimit) + 1), 0); // no block of it is written
    close(sparse);
    std::filesystem::create_symlink("loop-b", folder / "loop-a");
    std::filesystem::create_symlink("loop-a", folder / "loop-b");
    const Refusal cases[] = {
        {"pipe", File("fifo"), "not a regular file"},
        {"device", "/dev/zero", "not a regular file"},
        {"terminal device", "/dev/tty", "not a regular file"},
        {"folder", File("folder"), "folder"},
        {"huge sparse file", File("sparse.pbk"), "larger than 128 MB"},
        {"symbolic link loop", File("loop-a"), "symbolic links"},
        {"missing", File("missing.pbk"), "no such file"},
    };
    for (const Refusal& c : cases) {
        std::string bytes, why;
        EXPECT_FALSE(ReadOutsideFile(c.path.c_str(), kPhoneBookLimit, bytes, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;

        Data d;
        Add(d, {"Kept", "1"});
        d.path = File("kept.pbk");
        why.clear();
        EXPECT_FALSE(d.Load(c.path.c_str(), &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(Names(d), std::vector<std::string>{"Kept"}) << c.what;
        EXPECT_EQ(d.path, File("kept.pbk")) << c.what;
    }
}

TEST_F(SafeFiles, AFileThisUserMayNotReadIsRefusedWithTheReason) {
    Write(File("private.pbk"), "Ann\n1\nh\n\n\n");
    ASSERT_EQ(chmod(File("private.pbk").c_str(), 0600), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(AsNobody([&] {
                  std::string bytes, why;
                  bool read = ReadOutsideFile(File("private.pbk").c_str(), 1000, bytes, &why);
                  return read ? 1 : why == "permission denied" ? 0 : 2;
              }),
              0);
}

TEST_F(SafeFiles, ReaderTakesFilesUpToItsBoundWhole) {
    const size_t sizes[] = {0, 1, 999, 1000};
    for (size_t size : sizes) {
        Write(File("f"), std::string(size, 'x'));
        std::string bytes;
        EXPECT_TRUE(ReadOutsideFile(File("f").c_str(), 1000, bytes)) << size;
        EXPECT_EQ(bytes, std::string(size, 'x'));
    }
    Write(File("f"), std::string(1001, 'x'));
    std::string bytes, why;
    EXPECT_FALSE(ReadOutsideFile(File("f").c_str(), 1000, bytes, &why));
    EXPECT_NE(why.find("larger than"), std::string::npos);
}

TEST_F(SafeFiles, SaveKeepsEveryNameOfAHardLinkedBook) {
    std::string path = File("book.pbk");
    Write(path, "Old\n1\nh\n\n\n");
    SetAttribute(path, "user.mime_type", "text/Vindara");
    ASSERT_EQ(link(path.c_str(), File("other name.pbk").c_str()), 0);
    Data d;
    Add(d, {"New", "2"});
    ASSERT_TRUE(d.Save(path.c_str()));
    EXPECT_EQ(Read(path), "New\n2\nh\n\n\n");
    EXPECT_EQ(Read(File("other name.pbk")), "New\n2\nh\n\n\n");
    struct stat a, b;
    ASSERT_EQ(stat(path.c_str(), &a), 0);
    ASSERT_EQ(stat(File("other name.pbk").c_str(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 2u);
    EXPECT_EQ(Attribute(path, "user.mime_type"), "text/Vindara");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"book.pbk", "other name.pbk"}));

    // Shorter than before: the rest of the old bytes go.
    Data empty;
    ASSERT_TRUE(empty.Save(path.c_str()));
    EXPECT_EQ(Read(File("other name.pbk")), "");
}

// A write in place that fails part way (here the file size limit) is repaired from the backup:
// every name shows the old book again, and no backup is left.
TEST_F(SafeFiles, AFailedWriteInPlaceGivesTheOldBookBack) {
    std::string path = File("book.pbk");
    const std::string old = "Old\n1\nh\n\n\n";
    Write(path, old);
    ASSERT_EQ(link(path.c_str(), File("other.pbk").c_str()), 0);
    Data d;
    for (int i = 0; i < 2000; i++)
        Add(d, {"Name " + std::to_string(i), std::string(100, '5')});

    bool result = WithFileSizeLimit(64 * 1024, [&] { return d.Save(path.c_str()); });

    EXPECT_FALSE(result);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Read(File("other.pbk")), old);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"book.pbk", "other.pbk"}));
}

// A backup that a killed in-place save left may be the only whole copy of the old book: a
// later save never writes over it.
TEST_F(SafeFiles, AnEarlierBackupIsNeverWrittenOver) {
    std::string path = File("book.pbk");
    Write(path, "Old\n1\nh\n\n\n");
    ASSERT_EQ(link(path.c_str(), File("other.pbk").c_str()), 0);
    Write(File(".book.pbk.vindara-backup"), "precious");
    Data d;
    Add(d, {"New", "2"});
    ASSERT_TRUE(d.Save(path.c_str()));
    EXPECT_EQ(Read(File("other.pbk")), "New\n2\nh\n\n\n");
    EXPECT_EQ(Read(File(".book.pbk.vindara-backup")), "precious");
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{".book.pbk.vindara-backup", "book.pbk", "other.pbk"}));
}

// After a cut save the person removed every name of the book; a file made since may get its
// inode number. The backup is not that file's: the new file is read as it is.
TEST_F(SafeFiles, ABackupIsNeverPutIntoALaterFileThatTookOverTheInode) {
    std::string path = File("book.pbk"), other = File("other.pbk");
    Write(path, "Old\n1\nh\n\n\n");
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    struct stat book;
    ASSERT_EQ(stat(path.c_str(), &book), 0);
    ASSERT_TRUE(KillARewriteHalfWay(path, "Cut\n2\nh\n\n\n"));
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(unlink(other.c_str()), 0);
    std::string later = File("later.pbk");
    Write(later, "Later\n3\nw\n\n\n");
    struct stat st;
    ASSERT_EQ(stat(later.c_str(), &st), 0);
    if (st.st_ino != book.st_ino) GTEST_SKIP() << "the file system chose another inode number";

    Data d;
    std::string notice;
    ASSERT_TRUE(d.Load(later.c_str(), nullptr, &notice));
    EXPECT_EQ(notice, "");
    EXPECT_EQ(Names(d), std::vector<std::string>{"Later"});
    EXPECT_EQ(Read(later), "Later\n3\nw\n\n\n");
}

// An export killed while it rewrote a hard-linked file in place left it cut short; an import
// of that file reads it whole, as it was before the export, and the file is mended.
TEST_F(SafeFiles, ImportsReadAFileAKilledExportCutShortAsItWas) {
    const struct {
        const char* what;
        std::string old, cut;
        std::vector<std::string> oldNames;
        std::function<std::vector<std::string>(const std::string&)> import;
    } readers[] = {
        {"DOS",
         "Old\r\n1\r\nh\r\n\r\n\r\nOlder\r\n2\r\nw\r\n\r\n\r\n",
         "New one\r\n3\r\nh\r\n\r\n\r\n",
         {"Old", "Older"},
         [](const std::string& path) {
             Data d;
             std::string text;
             EXPECT_TRUE(ReadDosBook(path.c_str(), text));
             EXPECT_TRUE(PhoneBookFile::Read(d, text));
             return Names(d);
         }},
        {"vCard",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Old\r\nTEL:1\r\nEND:VCARD\r\n",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A much longer new name\r\nTEL:3\r\nEND:VCARD\r\n",
         {"Old"},
         [](const std::string& path) {
             Data d;
             VCardImport import;
             std::string why;
             EXPECT_TRUE(ImportVCardFile(d, path.c_str(), import, why)) << why;
             return Names(d);
         }},
    };
    for (const auto& r : readers) {
        std::string path = File(std::string(r.what) + " file"), other = path + " link";
        Write(path, r.old);
        ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
        ASSERT_TRUE(KillARewriteHalfWay(path, r.cut)) << r.what;
        ASSERT_NE(Read(path), r.old) << r.what; // cut short
        EXPECT_EQ(r.import(other), r.oldNames) << r.what;
        EXPECT_EQ(Read(path), r.old) << r.what;
    }
}

// A book with names in two folders: a save through one, killed half way, leaves its backup
// beside that name. A load through the other name mends the book too, and the old backup can
// then never undo a later save.
TEST_F(SafeFiles, ACutBookIsMendedThroughANameInAnotherFolder) {
    std::string a = MakeFolder("a") + "/book.pbk", b = MakeFolder("b") + "/same book.pbk";
    Write(a, "Old\n1\nh\n\n\n");
    ASSERT_EQ(link(a.c_str(), b.c_str()), 0);
    ASSERT_TRUE(KillARewriteHalfWay(a, "A longer new name\n2\nh\n\n\n"));
    Data d;
    std::string notice;
    ASSERT_TRUE(d.Load(b.c_str(), nullptr, &notice));
    EXPECT_EQ(Names(d), std::vector<std::string>{"Old"});
    EXPECT_NE(notice.find("was cut short, so the phone book is back"), std::string::npos);
    Add(d, {"Later", "3"});
    ASSERT_TRUE(d.Save(b.c_str()));

    Data again;
    ASSERT_TRUE(again.Load(a.c_str(), nullptr, &notice));
    EXPECT_EQ(notice, "");
    EXPECT_EQ(Names(again), (std::vector<std::string>{"Later", "Old"}));
    auto names = [](const std::string& place) {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(place))
            found.push_back(e.path().filename().string());
        return found;
    };
    EXPECT_EQ(names(File("a")), std::vector<std::string>{"book.pbk"});
    EXPECT_EQ(names(File("b")), std::vector<std::string>{"same book.pbk"});
    struct stat book;
    ASSERT_EQ(stat(a.c_str(), &book), 0);
    std::string pointer = std::string(getenv("XDG_DATA_HOME")) + "/vindara/link-" +
                          std::to_string(book.st_dev) + "-" + std::to_string(book.st_ino);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(pointer)));
}

TEST_F(SafeFiles, SaveKeepsAccessListsAndOtherAttributes) {
    std::string path = File("book.pbk");
    Write(path, "Old\n1\nh\n\n\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(Shell("setfacl -m u:65534:rw,g:65534:r '" + path + "' && echo ok"), "ok\n");
    SetAttribute(path, "user.mime_type", "text/Vindara");
    SetAttribute(path, "trusted.vindara-test", "kept by root");
    std::string before = Shell("getfacl -cpn '" + path + "'");
    ASSERT_NE(before.find("user:65534:rw-"), std::string::npos) << before;

    Data d;
    Add(d, {"New", "2"});
    ASSERT_TRUE(d.Save(path.c_str()));
    EXPECT_EQ(Read(path), "New\n2\nh\n\n\n");
    EXPECT_EQ(Shell("getfacl -cpn '" + path + "'"), before);
    EXPECT_EQ(Attribute(path, "trusted.vindara-test"), "kept by root");
    EXPECT_EQ(Attribute(path, "user.mime_type"), "text/Vindara");
    EXPECT_EQ(Entries(), std::vector<std::string>{"book.pbk"});
}

// Root can hand a new file to the old owner; another user cannot, and then the file is
// rewritten in place, which keeps its owner as well.
TEST_F(SafeFiles, SaveKeepsTheOwnerOfTheFile) {
    std::string path = File("theirs.pbk");
    Write(path, "Old\n1\nh\n\n\n");
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    Data d;
    Add(d, {"By root", "1"});
    ASSERT_TRUE(d.Save(path.c_str()));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);

    std::string rootsFile = File("roots.pbk");
    Write(rootsFile, "Old\n1\nh\n\n\n");
    ASSERT_EQ(chmod(rootsFile.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    EXPECT_EQ(AsNobody([&] {
                  Data other;
                  Add(other, {"By nobody", "2"});
                  return other.Save(rootsFile.c_str()) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(Read(rootsFile), "By nobody\n2\nh\n\n\n");
    ASSERT_EQ(stat(rootsFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"roots.pbk", "theirs.pbk"}));
}

TEST_F(SafeFiles, AWritableBookInAFolderThatIsNotIsRewrittenInPlace) {
    std::filesystem::create_directory(folder / "locked");
    std::string path = File("locked/book.pbk");
    Write(path, "Old\n1\nh\n\n\n");
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(chmod(File("locked").c_str(), 0755), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    std::string data = File("data");
    EXPECT_EQ(AsNobody([&] {
                  setenv("XDG_DATA_HOME", data.c_str(), 1);
                  Data d;
                  Add(d, {"New", "2"});
                  return d.Save(path.c_str()) ? 0 : 1;
              }),
              0);
    EXPECT_EQ(Read(path), "New\n2\nh\n\n\n");
    EXPECT_TRUE(std::filesystem::is_empty(File("data/vindara"))); // the backup is gone again
}

TEST_F(SafeFiles, SaveThroughALinkLoopFailsAndLeavesTheLinks) {
    std::filesystem::create_symlink("b.pbk", folder / "a.pbk");
    std::filesystem::create_symlink("a.pbk", folder / "b.pbk");
    Data d;
    Add(d, {"Ann", "1"});
    EXPECT_FALSE(d.Save(File("a.pbk").c_str()));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "a.pbk"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "b.pbk"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.pbk", "b.pbk"}));
}

// A save of a book with one name replaces it; one of a hard-linked book, of a book in a folder
// the user cannot write, rewrites it in place after a backup exists (beside the book, or in the
// data folder). Killed at random moments, each leaves the old or the new book whole for the
// next load, through either name; the load mends what a rewrite in place left cut short, and
// removes whatever the killed save left beside the book.
struct KilledSaves {
    const char* what;
    bool hardLinked;
    bool lockedFolder; // the saves run as nobody, who may write the book but not its folder
    bool inMemory;     // the book in a memory file system, where flushing costs nothing, so that
                       // more kills land in the writing itself than on a disk
};

class SaveKilledAtAnyMoment : public SafeFiles, public testing::WithParamInterface<KilledSaves> {
protected:
    std::string BooksFolder(bool inMemory) {
        if (!inMemory) return MakeFolder("books");
        char name[] = "/dev/shm/vindara-test-XXXXXX";
        if (!mkdtemp(name)) return "";
        memory = name;
        std::filesystem::permissions(memory, std::filesystem::perms(0755));
        std::filesystem::create_directory(memory + "/books");
        return memory + "/books";
    }
    // The killed saves' data folder, and this process's.
    void SetDataHome(const std::string& data) {
        const char* was = getenv("XDG_DATA_HOME");
        dataHome = was ? was : "";
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    }
    void TearDown() override {
        if (dataHome.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        if (!memory.empty()) std::filesystem::remove_all(memory);
        SafeFiles::TearDown();
    }
    std::string memory, dataHome;
};

TEST_P(SaveKilledAtAnyMoment, LeavesOneWholeBookForTheNextLoadAndNothingElse) {
    const KilledSaves& c = GetParam();
    std::string books = BooksFolder(c.inMemory), data = File("data");
    if (books.empty()) GTEST_SKIP() << "no memory file system at /dev/shm";
    std::string path = books + "/book.pbk", other = books + "/other name.pbk";
    // Books of several times the writer's buffer, so that the file is written in pieces.
    Data first, second;
    for (int i = 0; i < 100000; i++) {
        std::string number = std::to_string(1000000 + i);
        Add(first, {"First " + number, "1111111111", 'h', "note"});
        Add(second, {"Second " + number, "22", 'w'});
    }
    ASSERT_TRUE(first.Save(path.c_str()));
    std::string firstBytes = Read(path);
    ASSERT_TRUE(second.Save(path.c_str()));
    std::string secondBytes = Read(path);
    std::vector<std::string> names = {"book.pbk"};
    if (c.hardLinked) {
        ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
        names.push_back("other name.pbk");
    }
    if (c.lockedFolder) {
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(chmod(books.c_str(), 0755), 0);
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0); // for the data folder
    }
    SetDataHome(data);

    bool inPlace = c.hardLinked || c.lockedFolder;
    std::string backup =
        c.lockedFolder ? data + "/vindara/backup-book.pbk" : books + "/.book.pbk.vindara-backup";
    std::mt19937 random(20261224);
    int mended = 0, cut = 0;
    for (int round = 0; round < 25; round++) {
        pid_t child = fork();
        if (child == 0) {
            if (c.lockedFolder && (setresgid(kNobody, kNobody, kNobody) != 0 ||
                                   setresuid(kNobody, kNobody, kNobody) != 0))
                _exit(100);
            for (int i = 0;; i++)
                (i % 2 ? second : first).Save(path.c_str());
        }
        // Every other kill comes soon after a rewrite in place has begun (its backup has a
        // name), so that many land while the book is being written.
        bool soon = inPlace && round % 2;
        while (soon && !std::filesystem::exists(backup) && waitpid(child, nullptr, WNOHANG) == 0)
            usleep(100);
        usleep(useconds_t(std::uniform_int_distribution<int>(0, soon ? 4000 : 60000)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        std::string before = Read(path);
        bool wasCut = before != firstBytes && before != secondBytes;
        cut += wasCut;
        Data loaded;
        std::string why, notice;
        const std::string& name = round % 2 && c.hardLinked ? other : path;
        ASSERT_TRUE(loaded.Load(name.c_str(), &why, &notice)) << "round " << round << ": " << why;
        std::string now = Read(path);
        ASSERT_TRUE(now == firstBytes || now == secondBytes) << "round " << round;
        EXPECT_EQ(PhoneBookFile::Text(loaded), now) << "round " << round;
        if (c.hardLinked) EXPECT_EQ(Read(other), now) << "round " << round;
        std::vector<std::string> beside;
        for (const auto& e : std::filesystem::directory_iterator(books))
            beside.push_back(e.path().filename().string());
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(beside, names) << "round " << round;
        if (std::filesystem::exists(data + "/vindara"))
            EXPECT_TRUE(std::filesystem::is_empty(data + "/vindara")) << "round " << round;
        if (wasCut) EXPECT_NE(notice, "") << "round " << round;
        if (!notice.empty()) {
            mended++;
            EXPECT_NE(notice.find("was cut short"), std::string::npos) << notice;
        }
    }
    printf("%s: %d of 25 kills cut the book, %d loads mended it\n", c.what, cut, mended);
    if (!inPlace) EXPECT_EQ(mended, 0); // a book replaced whole is never cut
}

INSTANTIATE_TEST_SUITE_P(SafeFiles, SaveKilledAtAnyMoment,
                         testing::Values(KilledSaves{"OneName", false, false, false},
                                         KilledSaves{"HardLinked", true, false, false},
                                         KilledSaves{"HardLinkedInMemory", true, false, true},
                                         KilledSaves{"InALockedFolder", false, true, false},
                                         KilledSaves{"InALockedFolderInMemory", false, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

struct NextTouch {
    const char* what;
    bool save;         // a save of a third book, else a load
    bool throughOther; // through the book's other name
};

class CutRewriteInPlace : public SafeFiles, public testing::WithParamInterface<NextTouch> {};

// While the rewrite runs, its backup is its own: a load leaves it, a save refuses to write.
// Once the process is killed, the next load or save gives every name of the book the old
// contacts back (and tells so), or writes the new ones, and leaves no backup.
TEST_P(CutRewriteInPlace, IsMendedByTheNextLoadOrSaveOfEitherName) {
    const NextTouch& c = GetParam();
    std::string path = File("book.pbk"), other = File("other.pbk");
    Data old, cut, last;
    for (int i = 0; i < 50; i++) {
        Add(old, {"Old " + std::to_string(i), "1", 'h', "kept"});
        Add(cut, {"Cut " + std::to_string(i), "2", 'w'});
    }
    Add(last, {"Last", "3"});
    ASSERT_TRUE(old.Save(path.c_str()));
    const std::string oldBytes = Read(path);
    ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
    const std::string& touched = c.throughOther ? other : path;

    pid_t child = StartRewriteStoppedHalfWay(path, PhoneBookFile::Text(cut));
    ASSERT_GT(child, 0);
    const std::vector<std::string> whileRunning = {".book.pbk.vindara-backup", "book.pbk",
                                                   "other.pbk"};
    EXPECT_EQ(Entries(), whileRunning);
    Data probe;
    std::string notice = "unset";
    probe.Load(touched.c_str(), nullptr, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_FALSE(last.Save(touched.c_str()));
    EXPECT_EQ(Entries(), whileRunning);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string cutBytes = Read(path);
    ASSERT_NE(cutBytes, oldBytes);
    ASSERT_EQ(cutBytes.size(), oldBytes.size()); // cut short: nothing was truncated yet

    std::string expected = oldBytes;
    if (c.save) {
        ASSERT_TRUE(last.Save(touched.c_str()));
        expected = PhoneBookFile::Text(last);
    } else {
        Data loaded;
        ASSERT_TRUE(loaded.Load(touched.c_str(), nullptr, &notice));
        EXPECT_EQ(notice, "The last save of\n" + touched +
                              "\nwas cut short, so the phone book is back as it was before that "
                              "save.");
        EXPECT_EQ(Contents(loaded), Contents(old));
    }
    EXPECT_EQ(Read(path), expected);
    EXPECT_EQ(Read(other), expected);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"book.pbk", "other.pbk"}));

    // Mended once: the next load has nothing more to say.
    Data again;
    ASSERT_TRUE(again.Load(path.c_str(), nullptr, &notice));
    EXPECT_EQ(notice, "");
}

INSTANTIATE_TEST_SUITE_P(SafeFiles, CutRewriteInPlace,
                         testing::Values(NextTouch{"LoadOfTheSameName", false, false},
                                         NextTouch{"LoadOfTheOtherName", false, true},
                                         NextTouch{"SaveOfTheOtherName", true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A cut book that its user may no longer write (made read-only since): the load reads it as it
// is, and says where the whole copy from before that save is, which stays.
TEST_F(SafeFiles, ACutBookThatCannotBeWrittenBackSaysWhereTheOldBookIs) {
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    std::string path = File("book.pbk"), other = File("other.pbk");
    std::string backup = File(".book.pbk.vindara-backup");
    const std::string old = "Old\n1\nh\n\n\n";
    EXPECT_EQ(AsNobody([&] {
                  Write(path, old);
                  if (link(path.c_str(), other.c_str()) != 0 ||
                      !KillARewriteHalfWay(path, "Cut\n2\nh\n\n\n") ||
                      chmod(path.c_str(), 0444) != 0)
                      return 1;
                  Data d;
                  std::string notice;
                  d.Load(other.c_str(), nullptr, &notice);
                  return notice == "The last save of\n" + other +
                                       "\nwas cut short; the phone book as it was before that "
                                       "save is in\n" +
                                       backup
                             ? 0
                             : 2;
              }),
              0);
    EXPECT_EQ(Read(backup).substr(0, old.size()), old); // then the line that says what it is
}

// A backup that is not a whole copy of the book made by someone who could write it is left
// for the person, and the book is read as it is: one whose last line does not match its bytes,
// and one beside the book that another user (who may write the folder but not the book) owns.
struct DoubtfulBackup {
    const char* what;
    std::function<void(const std::string& backup)> make;
};

TEST_F(SafeFiles, ADoubtfulBackupIsLeftAlone) {
    const DoubtfulBackup cases[] = {
        {"damaged",
         [](const std::string& backup) {
             std::string bytes = Read(backup);
             bytes[0] ^= 1;
             Write(backup, bytes);
         }},
        {"another user's",
         [](const std::string& backup) { ASSERT_EQ(chown(backup.c_str(), kNobody, kNobody), 0); }},
    };
    for (const DoubtfulBackup& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder / "books");
        std::string books = MakeFolder("books");
        std::string path = books + "/book.pbk", other = books + "/other.pbk";
        Write(path, "Old\n1\nh\n\n\n");
        ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
        ASSERT_TRUE(KillARewriteHalfWay(path, "A longer name than the old one\n2\nh\n\n\n"));
        std::string backup = books + "/.book.pbk.vindara-backup";
        c.make(backup);
        std::string cutBytes = Read(path), backupBytes = Read(backup);

        Data d;
        std::string notice;
        d.Load(other.c_str(), nullptr, &notice);
        EXPECT_EQ(notice, "");
        EXPECT_EQ(Read(path), cutBytes);
        EXPECT_EQ(Read(backup), backupBytes);
    }
}

} // namespace

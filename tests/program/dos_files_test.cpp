// DOS phone books through File > Export and File > Import: the book's text with CR-LF written
// where the person chose, and read back, all in memory: nothing is written to the temporary
// folder on the way, and the book keeps its own file on export.
#include "ProgramFixture.h"
#include "data.h"

#include <cerrno>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

#include "commands.h"

namespace {

// Every name that appears in a folder while it is watched.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder) : fd(inotify_init1(IN_NONBLOCK)) {
        EXPECT_GE(inotify_add_watch(fd, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0) << errno;
    }
    ~FolderWatch() { close(fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    std::vector<std::string> Appeared() {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[65536];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(p);
                names.push_back(event->len ? event->name : "");
                p += sizeof(inotify_event) + event->len;
            }
        return names;
    }

private:
    int fd;
};

class DosFiles : public RunningProgram {};

TEST_F(DosFiles, ExportAndImportGoThroughMemoryAndWriteNothingToTheTemporaryFolder) {
    FillStore({{"Baker", "1", 'h', ""}, {"Plumber", "555", 'w', "two\nlines"}});
    database->path = HomePath("own.pbk");
    std::string dos = HomePath("dos.txt");
    FolderWatch temporary(TempFolder());

    ChooseAndConfirm(MSG_EXPORT, {dos});
    EXPECT_EQ(ReadFile(dos), "Baker\r\n1\r\nh\r\n\r\n\r\nPlumber\r\n555\r\nw\r\n[two\r\nlines]\r\n\r\n");
    EXPECT_EQ(database->path, HomePath("own.pbk")) << "an export is a copy";
    EXPECT_TRUE(Saved);

    WriteFile(dos, "Dora\r\n0123\r\nw\r\n\r\n\r\n");
    ChooseAndConfirm(MSG_IMPORT, {dos});
    ASSERT_EQ(database->count, 1);
    EXPECT_STREQ(database->people[0]->name, "Dora");
    EXPECT_TRUE(database->path.empty()) << "an imported book has no file of its own";
    EXPECT_FALSE(Saved);
    EXPECT_TRUE(alerts.empty());

    EXPECT_EQ(temporary.Appeared(), std::vector<std::string>{});
}

} // namespace

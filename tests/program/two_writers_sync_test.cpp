// A window and `vindara --sync` (a real process, against a real Radicale) on one book: the
// window's Save keeps what the sync brought, so the next sync deletes nothing on the server.
#include "ProgramFixture.h"
#include "RadicaleServer.h"
#include "SyncService.h"
#include "VCardCodec.h"

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

#include "EventLoop.h"
#include "commands.h"
#include "data.h"
#include "history.h"

namespace {

class TwoWritersSync : public RunningProgram {
protected:
    RadicaleServer server;
    std::string book;

    void SetUp() override {
        RunningProgram::SetUp();
        server.MakeBook();
        ASSERT_EQ(server.PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"})), 201);
        book = HomePath("b.pbk");
        WriteFile(book, "Ann\n1\nh\n\n\n");
        SyncSetup setup;
        setup.book = book;
        setup.server = server.Root();
        setup.user = RadicaleServer::kUser;
        setup.passwordCommand = "echo 'correct horse'";
        SyncResult r = SetUpSync(setup);
        ASSERT_TRUE(r.ok) << r.message;
    }
    // The built program syncs the book, as a script or a timer would, beside the window.
    int SyncOnTheCommandLine() {
        std::string command = "cd '" + HomePath() + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                              VINDARA_BUILD_DIR "/vindara' --sync b.pbk </dev/null >/dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> ServerNames() {
        VCardCodec codec;
        std::vector<std::string> names;
        for (const auto& [uid, card] : server.Cards())
            if (auto c = codec.Read(card)) names.push_back(codec.Stored(*c).name);
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> NamesIn(const std::string& path) {
        Data d;
        d.Load(path.c_str());
        std::vector<std::string> names;
        for (int32 i = 0; i < d.count; i++)
            names.push_back(d.people[i]->name);
        return names;
    }
};

TEST_F(TwoWritersSync, TheWindowsSaveKeepsWhatTheSyncBroughtAndTheServerKeepsIt) {
    DropFiles({book});
    std::string name = "Dan", tel = "4", note;
    Person dan{.name = name.data(), .tel = tel.data(), .location = 'h', .note = note.data()};
    history.Create(*database, dan);
    history.Commit();
    Saved = false;
    Send(MSG_REFRESH);

    ASSERT_EQ(SyncOnTheCommandLine(), 0);
    EXPECT_EQ(NamesIn(book), (std::vector<std::string>{"Ann", "Bo Ek"}));
    ProcessEvents();
    Send(MSG_SAVE);
    ProcessEvents();
    EXPECT_TRUE(Saved);
    EXPECT_EQ(NamesIn(book), (std::vector<std::string>{"Ann", "Bo Ek", "Dan"}));

    // The next sync sends the window's contact and deletes nothing on the server.
    ASSERT_EQ(SyncOnTheCommandLine(), 0);
    EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Ann", "Bo Ek", "Dan"}));
    EXPECT_EQ(NamesIn(book), (std::vector<std::string>{"Ann", "Bo Ek", "Dan"}));
}

} // namespace

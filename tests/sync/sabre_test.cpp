// Sync through a real sabre/dav that asks for Digest only, and through one that offers Basic
// beside Digest: set up and synced both ways by the program itself, as a user would.
#include "SabreServer.h"
#include "SyncFixture.h"

#include <cstdlib>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Vindara(const std::string& folder, const std::string& words) {
    std::string command = "cd '" + folder +
                          "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                          "DBUS_SESSION_BUS_ADDRESS=unix:path=" +
                          folder + "/no-bus '" VINDARA_BUILD_DIR "/vindara' " + words +
                          " </dev/null >out 2>err";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(folder + "/out"),
            FileBytes(folder + "/err")};
}

class SabreSync : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        server = std::make_unique<SabreServer>(std::string(GetParam()) == "both");
        server->MakeBook();
        char name[] = "/tmp/vindara-sabre-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::unique_ptr<SabreServer> server;
    std::string folder;
};

} // namespace

TEST_P(SabreSync, SyncsABookBothWays) {
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"})), 201);
    Outcome setup = Vindara(folder, "--sync-setup book.pbk '" + server->Root() +
                                        "' alice --password-command \"echo 'correct horse'\"");
    ASSERT_EQ(setup.status, 0) << setup.err;
    EXPECT_EQ(setup.out, "Sync is set up with the address book " + server->BookUrl() + ".\n");

    Outcome first = Vindara(folder, "--sync book.pbk");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out,
              "Sync done: 1 received, 0 sent, 0 deleted here, 0 deleted on the server.\n");
    EXPECT_EQ(FileBytes(folder + "/book.pbk"), "Bo Ek\n555 0100\nw\n\n\n");

    // A contact added here goes up; the server's goes away here when deleted there.
    {
        std::ofstream(folder + "/book.pbk", std::ios::app) << "Ann Lee\n555 0200\nh\n\n\n";
    }
    ASSERT_EQ(server->DeleteCard("bo"), 204);
    Outcome second = Vindara(folder, "--sync book.pbk");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out,
              "Sync done: 0 received, 1 sent, 1 deleted here, 0 deleted on the server.\n");
    auto cards = server->Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(PropertyOf(cards.begin()->second, "FN"), "Ann Lee");
    EXPECT_EQ(FileBytes(folder + "/book.pbk"), "Ann Lee\n555 0200\nh\n\n\n");

    // What the program sent: Basic first in each run; Digest from then on when asked for it.
    std::vector<std::string> schemes = server->Schemes();
    int basicAccepted = 0, digest = 0;
    for (const std::string& s : schemes) {
        if (s == "Digest") digest++;
        if (s == "Basic") basicAccepted++;
    }
    if (std::string(GetParam()) == "digest")
        EXPECT_GT(digest, 6) << "every request of three runs but their first";
    else
        EXPECT_GT(basicAccepted, 6) << "a server that takes Basic is not asked twice";
}

TEST_P(SabreSync, AWrongPasswordNamesTheSchemesOffered) {
    Outcome setup = Vindara(folder, "--sync-setup book.pbk '" + server->Root() +
                                        "' alice --password-command 'echo nope'");
    EXPECT_EQ(setup.status, 1);
    std::string offered = std::string(GetParam()) == "digest" ? "Digest (MD5)"
                                                              : "Digest (MD5) or Basic";
    EXPECT_NE(setup.err.find("The server 127.0.0.1 refused the user name or password (it asks "
                             "for " + offered + ")."),
              std::string::npos)
        << setup.err;
}

INSTANTIATE_TEST_SUITE_P(Servers, SabreSync, testing::Values("digest", "both"));

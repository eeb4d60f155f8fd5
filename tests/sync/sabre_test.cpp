// Sync through a real sabre/dav that asks for Digest only, and through one that offers Basic
// beside Digest: set up and synced both ways by the program itself, as a user would.
#include "SabreServer.h"
#include "SyncFixture.h"

#include <algorithm>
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
    { std::ofstream(folder + "/book.pbk", std::ios::app) << "Ann Lee\n555 0200\nh\n\n\n"; }
    ASSERT_EQ(server->DeleteCard("bo"), 204);
    Outcome second = Vindara(folder, "--sync book.pbk");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out,
              "Sync done: 0 received, 1 sent, 1 deleted here, 0 deleted on the server.\n");
    auto cards = server->Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(PropertyOf(cards.begin()->second, "FN"), "Ann Lee");
    EXPECT_EQ(FileBytes(folder + "/book.pbk"), "Ann Lee\n555 0200\nh\n\n\n");

    // What the program sent: never Basic, though the second server takes it; Digest to every
    // request that carried the password, and without it only the first of each run.
    std::vector<std::string> schemes = server->Schemes();
    EXPECT_EQ(std::count(schemes.begin(), schemes.end(), "Basic"), 0);
    EXPECT_GT(std::count(schemes.begin(), schemes.end(), "Digest"), 6);
    EXPECT_EQ(std::count(schemes.begin(), schemes.end(), "-"), 3) << "one a run";
    EXPECT_NE(FileBytes(SyncAccounts::FilePath()).find("\nauth digest\n"), std::string::npos)
        << "the scheme is the user's to remember, not the book's";
    EXPECT_EQ(FileBytes(folder + "/book.pbk.sync").find("auth"), std::string::npos);
}

// Within one process (the window's sync every N minutes) a sync answers the nonce of the one
// before it: a sync without changes is one request, with Digest.
TEST_P(SabreSync, ASyncAfterAnotherInOneProcessIsOneRequest) {
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"})), 201);
    std::string book = folder + "/book.pbk";
    SyncSetup setup{book, server->Root(), "alice", "echo 'correct horse'", "", "", 0};
    SyncResult r = SetUpSync(setup);
    ASSERT_TRUE(r.ok) << r.message;
    SyncAccount account;
    ASSERT_TRUE(SyncAccounts::Find(book, account));
    EXPECT_EQ(account.authentication, AuthScheme::Digest);
    size_t before = server->Schemes().size();
    r = SyncBookFile(book);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.received, 1);
    r = SyncBookFile(book);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.requests, 1) << r.message;
    std::vector<std::string> schemes = server->Schemes();
    schemes.erase(schemes.begin(), schemes.begin() + before);
    EXPECT_EQ(std::count(schemes.begin(), schemes.end(), "Digest"), int(schemes.size()));
}

TEST_P(SabreSync, AWrongPasswordNamesTheSchemesOffered) {
    Outcome setup = Vindara(folder, "--sync-setup book.pbk '" + server->Root() +
                                        "' alice --password-command 'echo nope'");
    EXPECT_EQ(setup.status, 1);
    std::string offered =
        std::string(GetParam()) == "digest" ? "Digest (MD5)" : "Digest (MD5) or Basic";
    EXPECT_NE(setup.err.find("The server 127.0.0.1 refused the user name or password (it asks "
                             "for " +
                             offered + ")."),
              std::string::npos)
        << setup.err;
}

INSTANTIATE_TEST_SUITE_P(Servers, SabreSync, testing::Values("digest", "both"));

// Where a phone book's sync account lives and where its password may go: the account is the
// user's own, kept for the book in the user's files; a file beside a book never names a command
// to run, a server to send the password to or a certificate to trust.
#include "HostileServer.h"
#include "SyncFixture.h"

#include <sys/stat.h>
#include <utime.h>

namespace {

// The state file an earlier version of the program kept beside a book, account and all.
void PlantEarlierState(const std::string& book, const std::string& server,
                       const std::string& addressBook, const std::string& command,
                       mode_t mode = 0644) {
    std::ofstream out(book + ".sync", std::ios::binary);
    out << "vindara-sync 1\nserver " << server << "\nuser alice\n";
    if (!command.empty()) out << "password-command " << command << "\n";
    out << "interval 1\naddressbook " << addressBook << "\n";
    out.close();
    chmod((book + ".sync").c_str(), mode);
    utimbuf old{0, 0};
    utime((book + ".sync").c_str(), &old);
}

} // namespace

class UsersAccount : public SyncFixture {};

TEST_F(UsersAccount, IsKeptInTheUsersFilesAndTheStateBesideTheBookHoldsNone) {
    std::string accounts = SyncAccounts::FilePath();
    struct stat st;
    ASSERT_EQ(stat(accounts.c_str(), &st), 0) << accounts;
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(FileBytes(accounts).find("password-command echo 'correct horse'"), std::string::npos);
    EXPECT_NE(FileBytes(accounts).find("book " + SyncAccounts::BookPath(book)), std::string::npos);
    EXPECT_NE(FileBytes(accounts).find("\nauth basic\n"), std::string::npos)
        << "Radicale asks for Basic: later syncs send it with their first request";
    ASSERT_EQ(stat((book + ".sync").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the state holds every contact";
    std::string state = FileBytes(book + ".sync");
    for (const char* key : {"\nserver ", "\nuser ", "\npassword-command ", "\ninterval "})
        EXPECT_EQ(state.find(key), std::string::npos) << key;

    // A book moved with its state keeps its account; a copy of the state beside another book
    // brings none.
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL:555 0100"})), 201);
    SyncOk();
    std::string moved = folder + "/moved.pbk";
    std::filesystem::rename(book, moved);
    std::filesystem::rename(book + ".sync", moved + ".sync");
    SyncResult r = SyncBookFile(moved);
    EXPECT_TRUE(r.ok) << r.message;
    std::string copy = folder + "/copy.pbk";
    std::filesystem::copy_file(moved, copy);
    std::filesystem::copy_file(moved + ".sync", copy + ".sync");
    r = SyncBookFile(copy);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no sync account is set up for this phone book"), std::string::npos)
        << r.message;
}

TEST_F(UsersAccount, APlantedStateFileRunsNothingAndSendsNothing) {
    HostileServer recorder(folder, "record");
    std::string pwned = folder + "/PWNED";
    std::string planted = folder + "/planted.pbk";
    std::ofstream(planted) << "Ann\n1\nh\n\n\n";
    struct Case {
        const char* what;
        std::string server, addressBook, command;
        mode_t mode;
    } cases[] = {
        {"a command, from a file readable by all", server->Root(), recorder.Book(),
         "touch '" + pwned + "'; echo pw", 0644},
        {"a command, from a file that looks like the user's own", server->Root(), recorder.Book(),
         "touch '" + pwned + "'; echo pw", 0600},
        {"the user's server and name, another address book", server->Root(), recorder.Book(), "",
         0600},
        {"another server, the keyring's password", recorder.Root(), recorder.Book(), "", 0666},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlantEarlierState(planted, c.server, c.addressBook, c.command, c.mode);
        BookSync start = LoadBookSync(planted);
        EXPECT_FALSE(start.ok);
        SyncResult r = SyncBookFile(planted);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find("earlier version"), std::string::npos) << r.message;
        EXPECT_NE(r.message.find(c.addressBook), std::string::npos) << "it says what it names";
        EXPECT_FALSE(std::filesystem::exists(pwned));
        EXPECT_EQ(recorder.Requests(), "");
        SyncAccount none;
        EXPECT_FALSE(SyncAccounts::Find(planted, none));
    }
    // A state beside the set-up book that names another address book is set aside: the sync
    // goes to the account's own address book, and says so.
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL:555 0100"})), 201);
    PlantEarlierState(book, server->Root(), recorder.Book(), "touch '" + pwned + "'; echo pw");
    SyncResult r = Sync();
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.notice.find("belongs to another address book (" + recorder.Book() + ")"),
              std::string::npos)
        << r.notice;
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bo Ek"}));
    EXPECT_FALSE(std::filesystem::exists(pwned));
    EXPECT_EQ(recorder.Requests(), "");
}

TEST_F(UsersAccount, AnEarlierAccountMovesIntoTheUsersFilesOnceAgreed) {
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL:555 0100"})), 201);
    std::string earlier = folder + "/earlier.pbk";
    std::ofstream(earlier) << "";
    PlantEarlierState(earlier, server->Root(), server->BookUrl(), "echo 'correct horse'", 0600);
    BookSync start = LoadBookSync(earlier);
    ASSERT_FALSE(start.ok);
    ASSERT_TRUE(start.earlier) << start.error;
    EXPECT_EQ(start.account.passwordCommand, "echo 'correct horse'");
    std::string error;
    ASSERT_TRUE(AdoptEarlierAccount(earlier, start.account, error)) << error;
    EXPECT_EQ(FileBytes(earlier + ".sync").find("password-command"), std::string::npos);
    SyncResult r = SyncBookFile(earlier);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(FileBytes(earlier), "Bo Ek\n555 0100\nh\n\n\n");
}

// An account kept before the scheme was remembered: its first sync asks the server without the
// password, then the account knows, and a sync without changes is one request again.
TEST_F(UsersAccount, AnAccountWithoutItsSchemeLearnsItAtItsFirstSync) {
    SyncAccount a;
    ASSERT_TRUE(SyncAccounts::Find(book, a));
    a.authentication = AuthScheme::Unknown;
    ASSERT_TRUE(SyncAccounts::Keep(book, a, nullptr));
    EXPECT_EQ(FileBytes(SyncAccounts::FilePath()).find("\nauth "), std::string::npos);
    SyncResult r = Sync();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.summary.requests, 2) << "without the password, then with Basic";
    ASSERT_TRUE(SyncAccounts::Find(book, a));
    EXPECT_EQ(a.authentication, AuthScheme::Basic);
    ExpectInStep();
}

TEST_F(UsersAccount, ThePasswordGoesOnlyToTheAddressBooksOrigin) {
    HostileServer recorder(folder, "record");
    // Set up against a server that sends every request on to another one: refused, the other
    // one gets nothing, and nothing is kept.
    HostileServer redirect(folder, "redirect", recorder.Book());
    SyncSetup setup{book, redirect.Book(), RadicaleServer::kUser, "echo 'correct horse'", "", "",
                    0};
    std::string accountsBefore = FileBytes(SyncAccounts::FilePath());
    SyncResult r = SetUpSync(setup);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(
        r.message.find("sent it on to " + recorder.Root().substr(0, recorder.Root().size() - 1)),
        std::string::npos)
        << r.message;
    EXPECT_EQ(recorder.Requests(), "");
    EXPECT_NE(redirect.Requests().find("PROPFIND /book/ -"), std::string::npos)
        << "a server that never asked gets no password";
    EXPECT_EQ(redirect.Requests().find("Basic"), std::string::npos);
    EXPECT_EQ(FileBytes(SyncAccounts::FilePath()), accountsBefore);

    // An address book answered during a sync on another origin is never asked with the password.
    SyncAccount a;
    ASSERT_TRUE(SyncAccounts::Find(book, a));
    Url elsewhere = *Url::Parse(recorder.Book());
    Credentials bound(a.user, "pw", *Url::Parse(a.addressBook));
    EXPECT_FALSE(bound.MayGoTo(elsewhere));
    EXPECT_TRUE(bound.MayGoTo(*Url::Parse(a.addressBook + "card.vcf")));
    Url otherPort = *Url::Parse(a.addressBook);
    otherPort.port++;
    EXPECT_FALSE(bound.MayGoTo(otherPort));
    Url otherScheme = *Url::Parse(a.addressBook);
    otherScheme.scheme = "https";
    EXPECT_FALSE(bound.MayGoTo(otherScheme));
}

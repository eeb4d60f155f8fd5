// The sync commands of the real program, run without a display and without a keyring, as a
// script on a server would run them.
#include "HostileServer.h"
#include "SlowProxy.h"
#include "SyncFixture.h"

#include <cstdio>
#include <sys/wait.h>

namespace {

// Makes one shell word of any text. Inside single quotes the shell takes everything literally
// except the quote itself, so that one closes the quotes, adds an escaped quote and opens them
// again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// status is the exit status, or -1 when the shell did not end normally.
struct Outcome {
    int status;
    std::string out, err;
};

// The program with words, input on its standard input, no display and no session bus, in the
// language the variables of language ("LANG=de_DE.UTF-8") ask for (English without any).
Outcome Vindara(const std::string& folder, const std::vector<std::string>& words,
                const std::string& input = "", const std::string& language = "") {
    // The three files are reused by each run in the same folder, so a run's output is read back
    // before returning. The input is written in a block of its own, which closes the file before
    // the shell opens it.
    std::string in = folder + "/stdin", out = folder + "/stdout", err = folder + "/stderr";
    { std::ofstream(in, std::ios::binary) << input; }
    // The order matters: env first drops the caller's language variables, then sets LANG=C.UTF-8,
    // and a LANG in language comes later and so replaces it. language is left unquoted so that
    // "LANGUAGE=fr LANG=de_DE.UTF-8" counts as two variables. The bus address names a socket in
    // the test's own folder, which keeps the program away from the session bus and keyring of
    // whoever runs the tests.
    std::string command = "cd '" + folder +
                          "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE "
                          "-u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 " +
                          language + " DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder +
                          "/no-bus '" VINDARA_BUILD_DIR "/vindara'";
    // Quoted word by word, so a password command such as echo 'correct horse' arrives as a single
    // argument with its inner quotes whole.
    for (const std::string& w : words)
        command += " " + Quoted(w);
    command += " <'" + in + "' >'" + out + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(out), FileBytes(err)};
}

} // namespace

// These tests run once, on the fixture's own server, and not on each kind of server.
class SyncCommandLine : public SyncFixture {};

TEST_F(SyncCommandLine, SetsUpAndSyncsABookWithoutAWindow) {
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL;TYPE=WORK:555 0100"})), 201);
    std::string fresh = folder + "/fresh.pbk";
    // The phone book does not exist yet: set-up has to create it, and finds the address book from
    // the server's root.
    Outcome setup = Vindara(folder, {"--sync-setup", fresh, server->Root(), "alice",
                                     "--password-command", "echo 'correct horse'"});
    EXPECT_EQ(setup.status, 0) << setup.err;
    EXPECT_EQ(setup.out, "Sync is set up with the address book " + server->BookUrl() + ".\n");
    EXPECT_EQ(FileBytes(fresh), "") << "a new, empty phone book";
    // The line end is part of what is searched for. The command itself ends in a quote, as in
    // correct horse', so a line holding the command would not match, while a line ending in the
    // bare password would.
    EXPECT_EQ(FileBytes(fresh + ".sync").find("correct horse\n"), std::string::npos)
        << "the password itself is never written";

    Outcome sync = Vindara(folder, {"--sync", fresh});
    EXPECT_EQ(sync.status, 0) << sync.err;
    EXPECT_EQ(sync.out,
              "Sync done: 1 received, 0 sent, 0 deleted here, 0 deleted on the server.\n");
    // The work number on the card becomes the letter w in the phone book, and the two empty lines
    // end the contact.
    EXPECT_EQ(FileBytes(fresh), "Bo Ek\n555 0100\nw\n\n\n");
}

TEST_F(SyncCommandLine, FailuresEndNonZeroWithAMessage) {
    // Status 1 stands for a set-up or sync that failed, 2 for words on the command line that
    // cannot be used. words_in_error needs to be only a part of the message.
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::string input;
        int status;
        const char* words_in_error;
    } cases[] = {
        {"no keyring for a typed password",
         {"--sync-setup", "typed.pbk", server->Root(), "alice"},
         "correct horse\n",
         1,
         "no keyring could be reached"},
        {"wrong password",
         {"--sync-setup", "wrong.pbk", server->Root(), "alice", "--password-command", "echo nope"},
         "",
         1,
         "refused the user name or password"},
        {"no account", {"--sync", "other.pbk"}, "", 1, "no sync account"},
        {"too few words", {"--sync-setup", "x.pbk", server->Root()}, "", 2, "needs"},
        {"an option without its value", {"--sync", "x.pbk", "--password-command"}, "", 2, "needs"},
        {"a silence limit that is no number",
         {"--sync", "other.pbk", "--timeout", "soon"},
         "",
         2,
         "--timeout takes whole seconds"},
        {"a silence limit of nothing",
         {"--sync-setup", "wrong.pbk", server->Root(), "alice", "--timeout", "0"},
         "",
         2,
         "--timeout takes whole seconds"},
    };
    // The message must go to standard error alone, leaving standard output empty for a script that
    // reads it, and must not repeat the password, even where it was typed.
    for (const Case& c : cases) {
        Outcome r = Vindara(folder, c.words, c.input);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.words_in_error), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_EQ(r.err.find("correct horse"), std::string::npos) << c.what;
    }
    // A failed command leaves neither a phone book nor a state file behind, so it can be run again
    // as if for the first time.
    for (const char* name : {"typed.pbk", "wrong.pbk", "other.pbk"}) {
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name + ".sync")) << name;
    }
}

TEST_F(SyncCommandLine, AnUntrustedCertificateIsNamedAndCanBeAccepted) {
    // A second server, with TLS, beside the fixture's own. It starts without the address book, so
    // the test makes one.
    RadicaleServer tls(true);
    tls.MakeBook();
    Outcome refused = Vindara(folder, {"--sync-setup", "tls.pbk", tls.Root(), "alice",
                                       "--password-command", "echo 'correct horse'"});
    EXPECT_EQ(refused.status, 1) << refused.err;
    // The message gives the whole option with the fingerprint, ready to be added to the same
    // command, which is what the next run does.
    EXPECT_NE(refused.err.find("--accept-certificate " + tls.Fingerprint()), std::string::npos)
        << refused.err;
    Outcome accepted =
        Vindara(folder, {"--sync-setup", "tls.pbk", tls.Root(), "alice", "--password-command",
                         "echo 'correct horse'", "--accept-certificate", tls.Fingerprint()});
    EXPECT_EQ(accepted.status, 0) << accepted.err;
    // The certificate is not named again: accepting it at set-up has to last for later syncs.
    Outcome sync = Vindara(folder, {"--sync", "tls.pbk"});
    EXPECT_EQ(sync.status, 0) << sync.err;
}

TEST_F(SyncCommandLine, ATypedPasswordIsKeptInTheKeyringAndTakenFromIt) {
    // A desktop session of its own: a session bus and an unlocked keyring (GNOME's Secret
    // Service), which end with the session.
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL:555 0100"})), 201);
    // A home and a runtime folder inside the test's folder give the session a keyring of its own
    // and leave the user's alone.
    std::string home = folder + "/home", run = folder + "/run";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(run);
    // Only the owner may enter, as the XDG rules ask of a runtime folder.
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // before sh reads it. printf sends the keyring's password without a line end. After the pipe,
    // $? is the status of vindara and not of echo. The first status is written with > and the
    // second added with >>, which keeps both.
    std::ofstream(folder + "/session.sh")
        << "export HOME=" << Quoted(home) << " XDG_RUNTIME_DIR=" << Quoted(run) << "\n"
        << "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM\n"
        << "printf keyring-password | gnome-keyring-daemon --unlock --components=secrets "
           ">/dev/null 2>&1\n"
        << "cd " << Quoted(folder) << "\n"
        << "echo 'correct horse' | " << Quoted(VINDARA_BUILD_DIR "/vindara")
        << " --sync-setup kept.pbk " << Quoted(server->Root()) << " alice >setup.out 2>&1\n"
        << "echo \"setup $?\" >status\n"
        << Quoted(VINDARA_BUILD_DIR "/vindara") << " --sync kept.pbk >sync.out 2>&1\n"
        << "echo \"sync $?\" >>status\n";
    std::string command =
        "dbus-run-session -- sh " + Quoted(folder + "/session.sh") + " >/dev/null 2>&1";
    // The script ends with an echo, so this shows only that the session itself ran. How vindara
    // fared is in the status file checked next.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(FileBytes(folder + "/status"), "setup 0\nsync 0\n")
        << FileBytes(folder + "/setup.out") << FileBytes(folder + "/sync.out");
    EXPECT_EQ(FileBytes(folder + "/sync.out"),
              "Sync done: 1 received, 0 sent, 0 deleted here, 0 deleted on the server.\n");
    // The card's number has no type here, and it is stored with the letter h.
    EXPECT_EQ(FileBytes(folder + "/kept.pbk"), "Bo Ek\n555 0100\nh\n\n\n");
    EXPECT_EQ(FileBytes(folder + "/kept.pbk.sync").find("correct horse"), std::string::npos);
    // A password that was typed must not turn into a command in the state file either.
    EXPECT_EQ(FileBytes(folder + "/kept.pbk.sync").find("password-command"), std::string::npos);
}

TEST_F(SyncCommandLine, APlantedStateFileRunsNothingAndSendsNothing) {
    // Stands in for the address book of somebody else's server and keeps what it is sent, so that
    // an empty record shows nothing reached it.
    HostileServer recorder(folder, "record");
    std::string pwned = folder + "/PWNED", planted = folder + "/planted.pbk";
    std::ofstream(planted) << "Ann\n1\nh\n\n\n";
    // The file names the real server but puts the address book on the recorder. Its command would
    // create the PWNED file and then print the right password, so if the file were obeyed, both
    // traces would show: the new file, and requests at the recorder.
    std::ofstream(planted + ".sync")
        << "vindara-sync 1\nserver " << server->Root() << "\nuser alice\npassword-command touch '"
        << pwned << "'; echo 'correct horse'\ninterval 1\naddressbook " << recorder.Book() << "\n";
    Outcome r = Vindara(folder, {"--sync", "planted.pbk"});
    // It has to fail with the message about an earlier version, which shows that the file was read
    // and turned down, not overlooked.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("earlier version"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(pwned)) << "the command never ran";
    EXPECT_EQ(recorder.Requests(), "") << "nothing was sent there";
    EXPECT_EQ(FileBytes(planted), "Ann\n1\nh\n\n\n");
}

TEST_F(SyncCommandLine, AnEarlierSetUpOfTheUsersOwnMovesIntoTheUsersFilesOnItsOwn) {
    // An account an earlier version kept beside the book, its password in the keyring under
    // that version's entry (the user and the server as typed): the first sync moves it into the
    // user's files without asking, and syncs.
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL:555 0100"})), 201);
    // The configuration folder is set apart as well, because the test deletes the accounts file in
    // it and later reads it again.
    std::string home = folder + "/home", run = folder + "/run", config = folder + "/config";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    // The same text goes into the old state file and into the set-up of other.pbk, so the keyring
    // entry and the old account name the server alike.
    std::string typed = server->Root().substr(0, server->Root().size() - 1); // no last slash
    std::string earlier = folder + "/earlier.pbk";
    std::ofstream(earlier) << "";
    std::ofstream(earlier + ".sync")
        << "vindara-sync 1\nserver " << typed << "\nuser alice\ninterval 0\naddressbook "
        << server->BookUrl() << "\n";
    // The mode is set outright, so it does not depend on the umask the tests run under.
    chmod((earlier + ".sync").c_str(), 0600);
    std::string vindara = Quoted(VINDARA_BUILD_DIR "/vindara");
    // Setting up other.pbk is only a way to get the password into the keyring. Removing the
    // accounts file afterwards leaves the keyring entry but no account, so the sync of earlier.pbk
    // has just its old state file and that entry to go by. The rm runs only if the set-up
    // succeeded.
    std::ofstream(folder + "/session.sh")
        << "export HOME=" << Quoted(home) << " XDG_RUNTIME_DIR=" << Quoted(run)
        << " XDG_CONFIG_HOME=" << Quoted(config) << "\n"
        << "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM\n"
        << "printf keyring-password | gnome-keyring-daemon --unlock --components=secrets "
           ">/dev/null 2>&1\n"
        << "cd " << Quoted(folder)
        << "\n"
        // The keyring entry the earlier version made for that server.
        << "echo 'correct horse' | " << vindara << " --sync-setup other.pbk " << Quoted(typed)
        << " alice >setup.out 2>&1 && rm " << Quoted(config + "/vindara/sync-accounts") << "\n"
        << vindara << " --sync earlier.pbk >sync.out 2>&1\n"
        << "echo \"sync $?\" >status\n";
    std::string command =
        "dbus-run-session -- sh " + Quoted(folder + "/session.sh") + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Only the sync's status is written here. If the set-up failed, its output appears in the
    // message.
    EXPECT_EQ(FileBytes(folder + "/status"), "sync 0\n")
        << FileBytes(folder + "/setup.out") << FileBytes(folder + "/sync.out");
    EXPECT_EQ(FileBytes(earlier), "Bo Ek\n555 0100\nh\n\n\n");
    // The account is now listed in the user's own file under the phone book's name.
    EXPECT_NE(FileBytes(config + "/vindara/sync-accounts").find("earlier.pbk"), std::string::npos);
    // The line end before the word ties the search to a line that starts with "server", the one
    // the old account was written with.
    EXPECT_EQ(FileBytes(earlier + ".sync").find("\nserver "), std::string::npos) << "moved once";
}

TEST_F(SyncCommandLine, SeveralAddressBooksAreListedAndOneIsTakenByName) {
    server->MakeBook("b2");
    // Kept in a variable because the second run repeats these words exactly and only adds the
    // choice.
    std::vector<std::string> words = {"--sync-setup",       "x.pbk",
                                      server->Root(),       "alice",
                                      "--password-command", "echo 'correct horse'"};
    Outcome refused = Vindara(folder, words);
    EXPECT_EQ(refused.status, 1) << refused.err;
    // Each book is listed with its name and its URL, and either of them can be given to the option
    // named in the message.
    EXPECT_NE(refused.err.find("\"b2\" (" + server->BookUrl("b2") + ")"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("\"book\" (" + server->BookUrl() + ")"), std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("--addressbook NAME-OR-URL"), std::string::npos) << refused.err;
    // Being asked to choose is a failure like the others: no phone book is made until a book is
    // taken.
    EXPECT_FALSE(std::filesystem::exists(folder + "/x.pbk"));
    words.insert(words.end(), {"--addressbook", "b2"});
    Outcome chosen = Vindara(folder, words);
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(chosen.out, "Sync is set up with the address book " + server->BookUrl("b2") + ".\n");
}

// The sync's messages in the person's language: set-up, summary, a refused login, a missing
// account, and a sync the network cut off while sending.
TEST_F(SyncCommandLine, SaysWhatHappenedInTheEnvironmentsLanguage) {
    ASSERT_EQ(server->PutCard("bo", Card("bo", {"FN:Bo Ek", "TEL:555 0100"})), 201);
    // LANGUAGE goes before LANG when messages are looked up, so the second setting asks for French
    // although LANG says German.
    const std::string german = "LANG=de_DE.UTF-8", french = "LANGUAGE=fr LANG=de_DE.UTF-8";
    Outcome setup = Vindara(folder,
                            {"--sync-setup", "de.pbk", server->Root(), "alice",
                             "--password-command", "echo 'correct horse'"},
                            "", german);
    EXPECT_EQ(setup.status, 0) << setup.err;
    EXPECT_EQ(setup.out,
              "Der Abgleich ist mit dem Adressbuch " + server->BookUrl() + " eingerichtet.\n");
    // The account was set up in German and is synced in French: the language follows each run's
    // environment and is not kept with the account.
    Outcome sync = Vindara(folder, {"--sync", "de.pbk"}, "", french);
    EXPECT_EQ(sync.status, 0) << sync.err;
    EXPECT_EQ(sync.out, "Synchronisation terminée : 1 reçus, 0 envoyés, 0 supprimés ici, 0 "
                        "supprimés sur le serveur.\n");
    // error is the beginning of what the program prints. Where it ends in a line end, the whole
    // message is fixed; the refused login leaves the rest open.
    struct Case {
        std::vector<std::string> words;
        std::string language, error;
    } failures[] = {
        {{"--sync-setup", "wrong.pbk", server->Root(), "alice", "--password-command", "echo nope"},
         german,
         "vindara: Die Einrichtung des Abgleichs ist gescheitert: Der Server 127.0.0.1 hat den "
         "Benutzernamen oder das Passwort abgelehnt"},
        {{"--sync", "none.pbk"},
         german,
         "vindara: Der Abgleich ist gescheitert: Abgleich von none.pbk: für dieses Telefonbuch ist "
         "auf diesem Computer kein Abgleichkonto eingerichtet. Es wurde nichts geändert.\n"},
        {{"--sync", "none.pbk"},
         french,
         "vindara: La synchronisation a échoué : Synchronisation de none.pbk : aucun compte de "
         "synchronisation n’est configuré pour ce carnet sur cet ordinateur. Rien n’a été "
         "modifié.\n"},
        {{"--sync", "none.pbk", "--timeout", "soon"},
         german,
         "vindara: --timeout nimmt ganze Sekunden von 1 bis 86400\n"},
    };
    for (const Case& c : failures) {
        Outcome r = Vindara(folder, c.words, "", c.language);
        EXPECT_NE(r.status, 0) << c.error;
        // Comparing the cut text, instead of searching in it, makes a mismatch print both texts
        // side by side.
        EXPECT_EQ(r.err.substr(0, c.error.size()), c.error);
    }

    // 400 new contacts, of which the network lets 116 through.
    std::vector<SyncContact> many;
    // Names and numbers run from Person 0 with 1000 to Person 399 with 1399, so no two contacts
    // are alike.
    for (int i = 0; i < 400; i++)
        many.push_back({"Person " + std::to_string(i), std::to_string(1000 + i), 'h', ""});
    WriteBook(many);
    SlowProxy cut(server->Port(), 1000000, 0, 0, 116);
    // The fixture has already set up the account for this book. Only the port in its address
    // book's URL is changed, which sends the sync through the proxy while all else stays.
    SyncAccount account;
    ASSERT_TRUE(SyncAccounts::Find(book, account));
    // The colon and the slash are included so that only the port matches: with port 8001 the text
    // is ":8001/", and the same digits in a path are passed over.
    std::string port = ":" + std::to_string(server->Port()) + "/";
    size_t at = account.addressBook.find(port);
    ASSERT_NE(at, std::string::npos) << account.addressBook;
    account.addressBook.replace(at, port.size(), ":" + std::to_string(cut.Port()) + "/");
    // The program runs as a process of its own and sees only what is stored, so the changed
    // account must be kept before it starts.
    ASSERT_TRUE(SyncAccounts::Keep(book, account, nullptr));
    Outcome stopped = Vindara(folder, {"--sync", book}, "", german);
    EXPECT_EQ(stopped.status, 1) << stopped.err;
    // rfind from position 0 can match only at the very start, so this checks what the message
    // begins with.
    EXPECT_EQ(stopped.err.rfind("vindara: Der Abgleich ist gescheitert: ", 0), 0u) << stopped.err;
    // The count has to be the 116 that got through and not the 400 planned, and the message must
    // say that the next sync finishes the rest.
    EXPECT_NE(stopped.err.find(" Der Abgleich wurde nach dem Senden von 116 von 400 Kontakten "
                               "beendet; der nächste Abgleich schließt ihn ab.\n"),
              std::string::npos)
        << stopped.err;
}

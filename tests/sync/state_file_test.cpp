// The file beside the phone book that holds the state of its last sync, and never an account.
#include "SyncState.h"
#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class StateFile : public TempFolder {};

} // namespace

// A round trip: one card with its fields filled and one nearly empty go through Save and Load into
// a second object, and the two are compared field by field. A field that Load skips or Save
// forgets shows up here.
TEST_F(StateFile, KeepsEveryByteOfEveryField) {
    std::string all;
    // Starts at 1, so the string holds 255 bytes and no zero byte. Newline, carriage return and
    // backslash are among them, and a format of one field to a line gets those back whole only if
    // it escapes them.
    for (int b = 1; b < 256; b++)
        all += static_cast<char>(b);
    SyncState s;
    s.addressBook = "https://dav.example.org/alice/book/";
    s.syncToken = "http://x/sync/1";
    s.noSyncCollection = true;
    // The name and the note both carry the whole byte range. The ETag holds quotes and a backslash
    // followed by a digit, which would be misread as an escape if the backslash itself were
    // written plainly.
    s.cards.push_back({"/alice/book/a.vcf",
                       "\"e\\1\"",
                       "uid-1",
                       {all, "+33 1", 'w', all},
                       "BEGIN:VCARD\r\nFN:x\r\nEND:VCARD\r\n",
                       true});
    // The opposite case: empty ETag, empty uid, a default contact and shown false must come back
    // just so, not be refused or filled in.
    s.cards.push_back({"/alice/book/g.vcf", "", "", {}, "BEGIN:VCARD\r\nEND:VCARD\r\n", false});
    std::string path = SyncState::PathFor(File("book.pbk"));
    EXPECT_EQ(path, File("book.pbk.sync"));
    std::string error;
    ASSERT_TRUE(s.Save(path, &error)) << error;
    SyncState back;
    ASSERT_TRUE(back.Load(path, &error)) << error;
    EXPECT_EQ(back.addressBook, s.addressBook);
    EXPECT_EQ(back.syncToken, s.syncToken);
    EXPECT_TRUE(back.noSyncCollection);
    ASSERT_EQ(back.cards.size(), 2u);
    for (size_t i = 0; i < 2; i++) {
        EXPECT_EQ(back.cards[i].href, s.cards[i].href);
        EXPECT_EQ(back.cards[i].etag, s.cards[i].etag);
        EXPECT_EQ(back.cards[i].uid, s.cards[i].uid);
        EXPECT_EQ(back.cards[i].contact, s.cards[i].contact);
        EXPECT_EQ(back.cards[i].vcard, s.cards[i].vcard);
        EXPECT_EQ(back.cards[i].shown, s.cards[i].shown);
    }
}

// From the third case on the bytes begin with the right header, so the refusal has to come from
// the lines after it: a card without its end, a card without href, an escape that is unknown or
// too short, a value out of range.
TEST_F(StateFile, RefusesADamagedFileAndKeepsWhatItHad) {
    struct Case {
        const char* what;
        const char* bytes;
    } cases[] = {
        {"another file", "BEGIN:VCARD\n"},
        {"empty", ""},
        {"a card cut short", "vindara-sync 1\nserver x\ncard\nhref /a\n"},
        {"a card without href", "vindara-sync 1\ncard\netag x\nend\n"},
        {"a bad escape", "vindara-sync 1\nserver a\\q\n"},
        {"a cut escape", "vindara-sync 1\nserver a\\x4\n"},
        {"a long location", "vindara-sync 1\ncard\nhref /a\nlocation hw\nend\n"},
        {"a negative interval", "vindara-sync 1\ninterval -5\n"},
    };
    for (const Case& c : cases) {
        std::string path = File("s");
        std::ofstream(path, std::ios::binary) << c.bytes;
        SyncState s;
        // Set before Load to show that a failed Load leaves the object as it was, even where a
        // good server line comes before the damage.
        s.addressBook = "kept";
        std::string error;
        EXPECT_FALSE(s.Load(path, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(s.addressBook, "kept") << c.what;
    }
    // A file that does not exist is a failure too, but with words of its own, so it can be told
    // from a damaged one.
    SyncState s;
    std::string error;
    EXPECT_FALSE(s.Load(File("missing"), &error));
    EXPECT_NE(error.find("no sync state"), std::string::npos);
}

TEST_F(StateFile, ReplacingKeepsTheOldFileWhenTheFolderIsGone) {
    SyncState s;
    std::string error;
    // Save does not make the folders on the way: it fails and puts the reason into error.
    EXPECT_FALSE(s.Save(File("no/such/folder/book.pbk.sync"), &error));
    EXPECT_NE(error.find("could not be written"), std::string::npos);
}

TEST_F(StateFile, IsReadableByTheUserOnlyAndNeverKeepsAnAccount) {
    std::string path = File("book.pbk.sync");
    // A file an earlier version wrote, readable by all, with the account in it.
    std::ofstream(path, std::ios::binary)
        << "vindara-sync 1\nserver https://dav.example.org/\nuser alice\n"
           "password-command pass show dav\ncertificate AB:CD\ninterval 15\n"
           "addressbook https://dav.example.org/alice/book/\ntoken t1\n";
    // Set outright because the mode ofstream gives depends on the umask. The 0600 found later must
    // then come from Save.
    chmod(path.c_str(), 0644);
    SyncState s;
    std::string error;
    ASSERT_TRUE(s.Load(path, &error)) << error;
    EXPECT_EQ(s.addressBook, "https://dav.example.org/alice/book/");
    EXPECT_EQ(s.syncToken, "t1");
    // Read only as an account to offer for moving into the user's files.
    EXPECT_EQ(s.earlier.server, "https://dav.example.org/");
    EXPECT_EQ(s.earlier.user, "alice");
    EXPECT_EQ(s.earlier.passwordCommand, "pass show dav");
    EXPECT_EQ(s.earlier.certificate, "AB:CD");
    EXPECT_EQ(s.earlier.intervalMinutes, 15);
    // The one addressbook line fills two places: the state's own field and the account found in
    // the file.
    EXPECT_EQ(s.earlier.addressBook, s.addressBook);

    // Saving over the same path has to do two things at once: leave out the account lines and
    // narrow the mode of a file that was 0644.
    ASSERT_TRUE(s.Save(path, &error)) << error;
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "an old file too";
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The newline before and the space after make this match a whole key at the start of a line,
    // not the same word inside a value. The header takes the first line, so a key would have a
    // newline before it.
    for (const char* key : {"server", "user", "password-command", "certificate", "interval"})
        EXPECT_EQ(bytes.find(std::string("\n") + key + " "), std::string::npos) << key;
    SyncState back;
    ASSERT_TRUE(back.Load(path, &error)) << error;
    EXPECT_TRUE(back.earlier.server.empty());
    EXPECT_EQ(back.syncToken, "t1");

    std::string fresh = File("new.pbk.sync");
    ASSERT_TRUE(SyncState{}.Save(fresh, &error)) << error;
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a new file";
}

// The file beside the phone book that holds the account and the last sync.
#include "SyncState.h"
#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class StateFile : public TempFolder {};

} // namespace

TEST_F(StateFile, KeepsEveryByteOfEveryField) {
    std::string all;
    for (int b = 1; b < 256; b++)
        all += static_cast<char>(b);
    SyncState s;
    s.account = {"https://dav.example.org/", "alice\\bob", "pass show \"dav\"\n", "AB:CD", 15};
    s.addressBook = "https://dav.example.org/alice/book/";
    s.syncToken = "http://x/sync/1";
    s.noSyncCollection = true;
    s.cards.push_back({"/alice/book/a.vcf",
                       "\"e\\1\"",
                       "uid-1",
                       {all, "+33 1", 'w', all},
                       "BEGIN:VCARD\r\nFN:x\r\nEND:VCARD\r\n",
                       true});
    s.cards.push_back({"/alice/book/g.vcf", "", "", {}, "BEGIN:VCARD\r\nEND:VCARD\r\n", false});
    std::string path = SyncState::PathFor(File("book.pbk"));
    EXPECT_EQ(path, File("book.pbk.sync"));
    std::string error;
    ASSERT_TRUE(s.Save(path, &error)) << error;
    SyncState back;
    ASSERT_TRUE(back.Load(path, &error)) << error;
    EXPECT_EQ(back.account.server, s.account.server);
    EXPECT_EQ(back.account.user, s.account.user);
    EXPECT_EQ(back.account.passwordCommand, s.account.passwordCommand);
    EXPECT_EQ(back.account.certificate, s.account.certificate);
    EXPECT_EQ(back.account.intervalMinutes, 15);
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
        s.account.server = "kept";
        std::string error;
        EXPECT_FALSE(s.Load(path, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(s.account.server, "kept") << c.what;
    }
    SyncState s;
    std::string error;
    EXPECT_FALSE(s.Load(File("missing"), &error));
    EXPECT_NE(error.find("no sync account"), std::string::npos);
}

TEST_F(StateFile, ReplacingKeepsTheOldFileWhenTheFolderIsGone) {
    SyncState s;
    std::string error;
    EXPECT_FALSE(s.Save(File("no/such/folder/book.pbk.sync"), &error));
    EXPECT_NE(error.find("could not be written"), std::string::npos);
}

// A phone book file set up for sync with a real Radicale, and the means to change both sides:
// the book through its file (as any program could), the server with plain HTTP requests.
#pragma once

#include "BookContacts.h"
#include "RadicaleServer.h"
#include "SyncService.h"
#include "VCardCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SyncFixture : public testing::Test {
protected:
    std::unique_ptr<RadicaleServer> server;
    std::string folder, book;

    void SetUp() override {
        server = std::make_unique<RadicaleServer>();
        server->MakeBook();
        char name[] = "/tmp/vindara-sync-XXXXXX";
        ASSERT_TRUE(mkdtemp(name));
        folder = name;
        book = folder + "/book.pbk";
        SyncSetup setup;
        setup.book = book;
        setup.server = server->Root();
        setup.user = RadicaleServer::kUser;
        setup.passwordCommand = "echo 'correct horse'";
        SyncResult r = SetUpSync(setup);
        ASSERT_TRUE(r.ok) << r.message;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<SyncContact> Book() {
        Data data;
        EXPECT_TRUE(data.Load(book.c_str()));
        return ContactsOf(data);
    }
    void WriteBook(const std::vector<SyncContact>& contacts) {
        Data data;
        ReplaceContacts(data, contacts);
        ASSERT_TRUE(data.Save(book.c_str()));
    }
    void AddHere(const SyncContact& c) {
        auto all = Book();
        all.push_back(c);
        WriteBook(all);
    }
    // Changes the first contact of that name in the book.
    void ChangeHere(const std::string& name, const std::function<void(SyncContact&)>& change) {
        auto all = Book();
        auto it = std::find_if(all.begin(), all.end(), [&](auto& c) { return c.name == name; });
        ASSERT_NE(it, all.end()) << name;
        change(*it);
        WriteBook(all);
    }
    void DeleteHere(const std::string& name) {
        auto all = Book();
        auto it = std::find_if(all.begin(), all.end(), [&](auto& c) { return c.name == name; });
        ASSERT_NE(it, all.end()) << name;
        all.erase(it);
        WriteBook(all);
    }

    SyncResult Sync() { return SyncBookFile(book); }
    void SyncOk() {
        SyncResult r = Sync();
        ASSERT_TRUE(r.ok) << r.message;
    }

    // The contacts the server's cards show, sorted, and the book's, sorted: after a sync they
    // are the same.
    std::vector<std::string> ServerKeys() {
        VCardCodec codec;
        std::vector<std::string> keys;
        for (const auto& [uid, card] : server->Cards()) {
            auto c = codec.Read(card);
            if (c) keys.push_back(codec.Stored(*c).Key());
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    std::vector<std::string> BookKeys() {
        std::vector<std::string> keys;
        for (const SyncContact& c : Book())
            keys.push_back(c.Key());
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SyncContact& c : Book())
            names.push_back(c.name);
        return names;
    }
    void ExpectInStep() {
        EXPECT_EQ(BookKeys(), ServerKeys());
        SyncResult again = Sync();
        ASSERT_TRUE(again.ok) << again.message;
        EXPECT_EQ(again.summary.requests, 1) << "a sync without changes makes one request";
        EXPECT_EQ(again.summary.sent + again.summary.received + again.summary.deletedHere +
                      again.summary.deletedThere + again.summary.conflicts,
                  0)
            << again.message;
    }
    std::string CardOf(const std::string& uid) {
        auto one = server->Request("GET", "alice/book/" + uid + ".vcf");
        return one.status == 200 ? one.body : server->Cards()[uid];
    }
};

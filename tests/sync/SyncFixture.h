// A phone book file set up for sync with a real server (Radicale, or the one the test names),
// and the means to change both sides: the book through its file (as any program could), the
// server with plain HTTP requests.
#pragma once

#include "BookContacts.h"
#include "RadicaleServer.h"
#include "SyncService.h"
#include "VCardCodec.h"
#include "XandikosServer.h"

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
    std::unique_ptr<DavServer> server;
    std::string folder, book;

    virtual std::string ServerName() const { return "radicale"; }

    void SetUp() override {
        server = MakeDavServer(ServerName());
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

    // A card put or deleted by another device (servers differ in the 2xx they answer).
    void PutThere(const std::string& uid, const std::string& vcard) {
        int status = server->PutCard(uid, vcard);
        ASSERT_TRUE(status >= 200 && status < 300) << uid << ": " << status;
    }
    void DeleteThere(const std::string& uid) {
        int status = server->DeleteCard(uid);
        ASSERT_TRUE(status >= 200 && status < 300) << uid << ": " << status;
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
        auto one = server->Request("GET", server->BookPath() + uid + ".vcf");
        return one.status == 200 ? one.body : server->Cards()[uid];
    }
};

// The same, once on each server the sync is tried with.
class EveryServer : public SyncFixture, public testing::WithParamInterface<std::string> {
protected:
    std::string ServerName() const override { return GetParam(); }
};

inline std::string ServerTestName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// CardDAV sync at 10,000 contacts against a real Radicale on 127.0.0.1, each figure also as a
// ratio to what one addressbook-multiget of every card takes from the same server (the least
// any first sync must wait for): the first sync of an empty book, a sync with one change on
// each side, and a sync without changes, with the requests each makes.
#include "BookContacts.h"
#include "Dav.h"
#include "HttpClients.h"
#include "RadicaleServer.h"
#include "SyncService.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int kContacts = 10000;

struct World {
    RadicaleServer server;
    std::string folder, book;
    double multigetSeconds = 0;
    int changes = 0;

    World() {
        server.MakeBook();
        std::string all;
        char name[32], tel[32];
        for (int i = 0; i < kContacts; i++) {
            snprintf(name, sizeof name, "Person %05d", i);
            snprintf(tel, sizeof tel, "+1 555 %07d", i);
            all += Card("p" + std::to_string(i),
                        {std::string("FN:") + name, std::string("TEL;TYPE=HOME:") + tel,
                         "EMAIL:p" + std::to_string(i) + "@example.org"});
        }
        server.UploadBook(all);
        char dir[] = "/tmp/vindara-bench-sync-XXXXXX";
        folder = mkdtemp(dir);
        book = folder + "/book.pbk";
        multigetSeconds = TimeMultiget();
    }
    ~World() { std::filesystem::remove_all(folder); }

    // One addressbook-multiget of every card (the list of cards is taken beforehand).
    double TimeMultiget() {
        auto http = MakeHttpClient();
        DavSession dav(*http, RadicaleServer::kUser, RadicaleServer::kPassword);
        auto url = Url::Parse(server.BookUrl());
        std::vector<DavSession::Member> members;
        SyncError e;
        if (!dav.ListEtags(*url, members, e)) abort();
        std::vector<std::string> paths;
        for (auto& m : members)
            paths.push_back(m.path);
        double best = 1e9;
        for (int round = 0; round < 3; round++) {
            std::vector<DavSession::Card> cards;
            auto t0 = std::chrono::steady_clock::now();
            if (!dav.Multiget(*url, paths, cards, e) || cards.size() != size_t(kContacts)) abort();
            best = std::min(
                best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        return best;
    }

    // An empty book, set up afresh: the next sync is a first one.
    void FreshBook() {
        std::filesystem::remove(book);
        std::filesystem::remove(book + ".sync");
        SyncSetup setup{
            book, server.BookUrl(), RadicaleServer::kUser, "echo 'correct horse'", "", "", 0};
        if (!SetUpSync(setup).ok) abort();
    }

    SyncResult Sync() {
        SyncResult r = SyncBookFile(book);
        if (!r.ok) {
            fprintf(stderr, "%s\n", r.message.c_str());
            abort();
        }
        return r;
    }

    // One contact changed in the book's file, another on the server.
    void ChangeEachSide() {
        changes++;
        Data data;
        data.Load(book.c_str());
        auto all = ContactsOf(data);
        all[changes % all.size()].tel = "+1 555 " + std::to_string(9000000 + changes);
        ReplaceContacts(data, all);
        data.Save(book.c_str());
        int i = (changes * 7919) % kContacts;
        std::string uid = "p" + std::to_string(i);
        server.PutCard(uid, Card(uid, {"FN:Person changed " + std::to_string(i),
                                       "TEL:+1 555 " + std::to_string(8000000 + changes)}));
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void Report(benchmark::State& state, double seconds, int iterations, int requests) {
    state.counters["x_multiget"] = seconds / iterations / TheWorld().multigetSeconds;
    state.counters["requests"] = requests;
    state.counters["multiget_ms"] = TheWorld().multigetSeconds * 1000;
}

// The sync, and how long it took, added to seconds.
SyncResult TimedSync(World& w, double& seconds) {
    auto t0 = std::chrono::steady_clock::now();
    SyncResult r = w.Sync();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

void BM_FirstSync10k(benchmark::State& state) {
    World& w = TheWorld();
    double seconds = 0;
    int n = 0, requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.FreshBook();
        state.ResumeTiming();
        requests = TimedSync(w, seconds).summary.requests;
        n++;
    }
    Report(state, seconds, n, requests);
}

void BM_OneChangeEachSide10k(benchmark::State& state) {
    World& w = TheWorld();
    w.FreshBook();
    w.Sync();
    double seconds = 0;
    int n = 0, requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.ChangeEachSide();
        state.ResumeTiming();
        SyncResult r = TimedSync(w, seconds);
        if (r.summary.sent != 1 || r.summary.received != 1) abort();
        requests = r.summary.requests;
        n++;
    }
    Report(state, seconds, n, requests);
}

void BM_NoChangeSync10k(benchmark::State& state) {
    World& w = TheWorld();
    w.Sync();
    double seconds = 0;
    int n = 0, requests = 0;
    for (auto _ : state) {
        requests = TimedSync(w, seconds).summary.requests;
        n++;
    }
    Report(state, seconds, n, requests);
}

} // namespace

BENCHMARK(BM_FirstSync10k)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OneChangeEachSide10k)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NoChangeSync10k)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();

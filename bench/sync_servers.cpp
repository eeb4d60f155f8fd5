// CardDAV sync at 10,000 contacts against real servers on 127.0.0.1 (Radicale, xandikos), beside
// vdirsyncer, the program a Linux user would run instead, syncing the same address book in the
// same run into a folder of its own: the first sync of an empty book, a sync with one change on
// each side, and a sync without changes. Each of vdirsyncer's rows gives x_vindara, how many
// times Vindara's time for the same work its time is; every row gives the requests Vindara made.
#include "BookContacts.h"
#include "DavServer.h"
#include "SyncService.h"
#include "Vdirsyncer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

namespace {

constexpr int kContacts = 10000;
// vdirsyncer fetches every card of a first sync in one addressbook-multiget, which xandikos
// answers card by card, each lookup going through the whole collection: at 10,000 cards that
// takes longer than vdirsyncer waits for an answer (300 s), and it gives up. A sync that gave
// up or was stopped at the limit is reported as such, its time a lower bound.
constexpr int kVdirsyncerLimit = 900;

double Seconds(const std::function<void()>& work) {
    auto t0 = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct World {
    std::unique_ptr<DavServer> server;
    std::string folder, book;
    std::unique_ptr<Vdirsyncer> other;
    bool otherStuck = false; // its first sync ran out of time: its later rows are not run
    int changes = 0;
    std::map<std::string, double> vindara; // seconds per sync, by scenario

    explicit World(const std::string& name) : server(MakeDavServer(name)) {
        server->MakeBook();
        std::string all;
        char fn[32], tel[32];
        for (int i = 0; i < kContacts; i++) {
            snprintf(fn, sizeof fn, "Person %05d", i);
            snprintf(tel, sizeof tel, "+1 555 %07d", i);
            all += Card("p" + std::to_string(i),
                        {std::string("FN:") + fn, std::string("TEL;TYPE=HOME:") + tel,
                         "EMAIL:p" + std::to_string(i) + "@example.org"});
        }
        server->UploadBook(all);
        char dir[] = "/tmp/vindara-bench-sync-XXXXXX";
        folder = mkdtemp(dir);
        book = folder + "/book.pbk";
    }
    ~World() { std::filesystem::remove_all(folder); }

    // An empty book, set up afresh: the next sync is a first one.
    void FreshBook() {
        std::filesystem::remove(book);
        std::filesystem::remove(book + ".sync");
        SyncSetup setup{book, server->BookUrl(), DavServer::kUser, "echo 'correct horse'", "", "",
                        0};
        SyncResult r = SetUpSync(setup);
        if (!r.ok) Die(r.message);
    }
    // vdirsyncer with an empty folder, its discovery done: its next sync is a first one.
    void FreshOther() {
        other =
            std::make_unique<Vdirsyncer>(server->BookUrl(), DavServer::kUser, DavServer::kPassword);
        other->SetTimeLimit(kVdirsyncerLimit);
        if (!other->Discover()) Die(other->Output());
    }

    static void Die(const std::string& why) {
        fprintf(stderr, "%s\n", why.c_str());
        abort();
    }

    SyncResult Sync() {
        SyncResult r = SyncBookFile(book);
        if (!r.ok) Die(r.message);
        return r;
    }
    // False when vdirsyncer gave up or ran out of the time it is given (kVdirsyncerLimit).
    bool OtherSync() {
        if (other->Sync()) return true;
        fprintf(stderr, "vdirsyncer %s:\n%s\n", other->TimedOut() ? "ran out of time" : "failed",
                other->Output().c_str());
        return false;
    }

    // One card changed on the server, as a phone would.
    void ChangeThere() {
        int i = (++changes * 7919) % kContacts;
        std::string uid = "p" + std::to_string(i);
        int status =
            server->PutCard(uid, Card(uid, {"FN:Person changed " + std::to_string(i),
                                            "TEL:+1 555 " + std::to_string(8000000 + changes)}));
        if (status < 200 || status > 299) Die("PUT answered " + std::to_string(status));
    }
    // One contact changed in the book's file.
    void ChangeHere() {
        Data data;
        data.Load(book.c_str());
        auto all = ContactsOf(data);
        all[changes % all.size()].tel = "+1 555 " + std::to_string(9000000 + changes);
        ReplaceContacts(data, all);
        data.Save(book.c_str());
    }
    // One card changed in vdirsyncer's folder, as khard would.
    void ChangeInFolder() {
        auto files = other->Files();
        auto it = std::next(files.begin(), changes % files.size());
        std::string card = it->second;
        size_t tel = card.find("TEL");
        size_t end = card.find_first_of("\r\n", tel);
        if (tel == std::string::npos || end == std::string::npos) Die("no TEL in " + it->first);
        card.replace(tel, end - tel, "TEL:+1 555 " + std::to_string(7000000 + changes));
        other->Write(it->first, card);
    }
};

World& TheWorld(const std::string& name) {
    static std::map<std::string, std::unique_ptr<World>> worlds;
    auto& w = worlds[name];
    if (!w) w = std::make_unique<World>(name);
    return *w;
}

// Vindara's own rows: its seconds per sync kept for vdirsyncer's row that follows.
void Vindara(benchmark::State& state, World& w, const char* scenario,
             const std::function<void()>& before) {
    double seconds = 0;
    int n = 0, requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before();
        state.ResumeTiming();
        SyncResult r;
        seconds += Seconds([&] { r = w.Sync(); });
        requests = r.summary.requests;
        n++;
    }
    w.vindara[scenario] = seconds / n;
    state.counters["requests"] = requests;
}

void Vdir(benchmark::State& state, World& w, const char* scenario,
          const std::function<void()>& before) {
    double seconds = 0;
    int n = 0;
    for (auto _ : state) {
        bool finished = true;
        if (!w.other || w.otherStuck) {
            state.SkipWithError("vdirsyncer's first sync did not finish");
            return;
        }
        state.PauseTiming();
        before();
        state.ResumeTiming();
        seconds += Seconds([&] { finished = w.OtherSync(); });
        n++;
        if (!finished) {
            // Its time is then a lower bound of what the work takes it.
            w.otherStuck = true;
            char why[160];
            snprintf(why, sizeof why, "vdirsyncer gave up after %.0f s: x_vindara above %.1f",
                     seconds, seconds / w.vindara[scenario]);
            state.SkipWithError(why);
            return;
        }
    }
    state.counters["x_vindara"] = seconds / n / w.vindara[scenario];
}

void BM_FirstSync10k(benchmark::State& state, const char* server) {
    World& w = TheWorld(server);
    Vindara(state, w, "first", [&] { w.FreshBook(); });
}
void BM_VdirsyncerFirstSync10k(benchmark::State& state, const char* server) {
    World& w = TheWorld(server);
    w.FreshOther();
    Vdir(state, w, "first", [] {});
}
void BM_OneChangeEachSide10k(benchmark::State& state, const char* server) {
    World& w = TheWorld(server);
    Vindara(state, w, "change", [&] {
        w.ChangeHere();
        w.ChangeThere();
    });
}
void BM_VdirsyncerOneChangeEachSide10k(benchmark::State& state, const char* server) {
    World& w = TheWorld(server);
    Vdir(state, w, "change", [&] {
        w.ChangeInFolder();
        w.ChangeThere();
    });
}
void BM_NoChangeSync10k(benchmark::State& state, const char* server) {
    World& w = TheWorld(server);
    w.Sync();
    Vindara(state, w, "none", [] {});
}
void BM_VdirsyncerNoChangeSync10k(benchmark::State& state, const char* server) {
    World& w = TheWorld(server);
    if (w.other && !w.otherStuck) w.OtherSync();
    Vdir(state, w, "none", [] {});
}

} // namespace

// Vindara's rows first: a server still busy with a request vdirsyncer gave up on (xandikos goes
// on answering it for an hour) would slow every row after it.
#define SYNC_ROWS(server)                                                                          \
    BENCHMARK_CAPTURE(BM_FirstSync10k, server, #server)                                            \
        ->Iterations(3)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(BM_OneChangeEachSide10k, server, #server)                                    \
        ->Iterations(3)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(BM_NoChangeSync10k, server, #server)                                         \
        ->Iterations(5)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(BM_VdirsyncerFirstSync10k, server, #server)                                  \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(BM_VdirsyncerOneChangeEachSide10k, server, #server)                          \
        ->Iterations(3)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime();                                                                           \
    BENCHMARK_CAPTURE(BM_VdirsyncerNoChangeSync10k, server, #server)                               \
        ->Iterations(3)                                                                            \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()

SYNC_ROWS(radicale);
SYNC_ROWS(xandikos);
BENCHMARK_MAIN();

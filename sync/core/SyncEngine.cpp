#include "SyncEngine.h"
#include "translate.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <unordered_map>
#include <unordered_set>

const char* const kConflictNote = TRANSLATE_MARK(
    "Conflict copy: this contact was changed here while the server's copy changed too.");

namespace {

enum class Local { Unchanged, Modified, Deleted };
enum class Server { Same, Changed, Removed };

// A card of the last sync and what happened to it on both sides since.
struct Entry {
    SyncedCard card;
    Local local = Local::Deleted;
    size_t localIndex = SIZE_MAX;
    Server server = Server::Same;
};

uint64_t Fnv(std::string_view s, uint64_t h) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(uint64_t v) {
    static const char* d = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; i--, v >>= 4)
        out[i] = d[v & 15];
    return out;
}

// The same contact made here gets the same UID on every attempt, so that a send repeated
// after an interruption finds its own card instead of making a second one.
std::string UidFor(const SyncContact& c, int occurrence) {
    std::string key = c.Key();
    std::string uid =
        "vindara-" + Hex(Fnv(key, 14695981039346656037ull)) + Hex(Fnv(key, 0x84222325cbf29ce4ull));
    if (occurrence) uid += "-" + std::to_string(occurrence);
    return uid;
}

std::string RandomSuffix() {
    std::random_device rd;
    return Hex((uint64_t(rd()) << 32) | rd()).substr(0, 8);
}

SyncContact ConflictCopy(const SyncContact& local) {
    SyncContact copy = local;
    std::string note = TRANSLATE_NOCOLLECT(kConflictNote);
    copy.note = copy.note.empty() ? note : copy.note + "\n" + note;
    return copy;
}

class Run {
public:
    Run(const SyncState& state, const std::vector<SyncContact>& book, DavSession& dav,
        CardCodec& codec, const SyncProgress& progress, const SyncOptions& options)
        : old(state), input(book), dav(dav), codec(codec), progress(progress), options(options) {}

    SyncOutcome Go() {
        out.state = old;
        auto bookUrl = Url::Parse(old.addressBook);
        if (!bookUrl) {
            out.error = {SyncError::Local,
                         TRANSLATE("The address book of this account is not known "
                                   "yet: set the account up again.")};
            return std::move(out);
        }
        url = *bookUrl;
        FindLocalChanges();
        if (FindServerChanges() && FetchChanged()) {
            MergeAll();
            if (Push()) {
                Settle();
                Finish();
            }
        }
        out.summary.requests = dav.Requests();
        out.authentication = dav.Authentication().scheme;
        return std::move(out);
    }

private:
    const SyncState& old;
    const std::vector<SyncContact>& input;
    DavSession& dav;
    CardCodec& codec;
    const SyncProgress& progress;
    const SyncOptions& options;
    SyncOutcome out;
    Url url;

    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> entryByPath;
    std::vector<bool> localTaken;                  // input contacts that belong to an entry
    std::vector<size_t> localNew;                  // input contacts not in the last sync
    std::vector<std::string> serverNew;            // paths of cards new on the server
    std::unordered_set<std::string> serverNewSeen; // the same paths, to drop repeats
    std::string newToken;
    bool noSyncCollection = false;
    std::unordered_map<std::string, DavSession::Card> fetched;
    // This sync's own writes: the ETag each PUT gave (empty when the server gave none), and
    // the cards it deleted.
    std::unordered_map<std::string, std::string> written;
    std::unordered_set<std::string> deletedThere;

    // What the phone book becomes.
    std::vector<std::optional<SyncContact>> book; // input contacts, replaced or removed
    std::vector<SyncContact> added;               // contacts added here
    std::vector<SyncContact> toCreate;            // contacts to make on the server
    std::vector<SyncedCard> done;                 // cards of the new state

    void Say(const std::string& what, int doneCount = 0, int total = 0) {
        if (progress) progress(what, doneCount, total);
    }
    bool Fail(SyncError e) {
        out.error = std::move(e);
        return false;
    }

    // Contacts equal to a card of the last sync are unchanged; a card whose contact is gone
    // takes a new contact of the same name (else number) as its changed form; the rest of
    // the cards were deleted here and the rest of the contacts are new.
    void FindLocalChanges() {
        localTaken.assign(input.size(), false);
        std::unordered_multimap<std::string, size_t> byKey;
        entries.reserve(old.cards.size());
        for (const SyncedCard& c : old.cards) {
            Entry e;
            e.card = c;
            entryByPath[c.href] = entries.size();
            if (c.shown) byKey.emplace(c.contact.Key(), entries.size());
            entries.push_back(std::move(e));
        }
        for (size_t i = 0; i < input.size(); i++) {
            auto it = byKey.find(input[i].Key());
            if (it == byKey.end()) continue;
            Entry& e = entries[it->second];
            e.local = Local::Unchanged;
            e.localIndex = i;
            localTaken[i] = true;
            byKey.erase(it);
        }
        auto pair = [&](auto field) {
            std::unordered_map<std::string, std::vector<size_t>> free;
            for (size_t i = input.size(); i-- > 0;)
                if (!localTaken[i]) free[field(input[i])].push_back(i);
            for (Entry& e : entries) {
                if (!e.card.shown || e.local != Local::Deleted) continue;
                auto it = free.find(field(e.card.contact));
                while (it != free.end() && !it->second.empty() && localTaken[it->second.back()])
                    it->second.pop_back();
                if (it == free.end() || it->second.empty()) continue;
                e.local = Local::Modified;
                e.localIndex = it->second.back();
                localTaken[e.localIndex] = true;
                it->second.pop_back();
            }
        };
        pair([](const SyncContact& c) { return c.name; });
        pair([](const SyncContact& c) { return c.tel; });
        for (size_t i = 0; i < input.size(); i++)
            if (!localTaken[i]) localNew.push_back(i);
    }

    bool FindServerChanges() {
        Say(TRANSLATE("Looking for changes on the server"));
        std::vector<DavSession::Member> members;
        if (!old.syncToken.empty()) {
            SyncError e;
            auto r = dav.SyncCollection(url, old.syncToken, members, newToken, e);
            if (r == DavSession::Report::Failed) return Fail(e);
            if (r == DavSession::Report::Done) {
                ApplyChanges(members);
                return true;
            }
            // The token is no longer valid, or the report went away: a full listing.
        }
        SyncError e;
        auto r = old.noSyncCollection ? DavSession::Report::Unsupported
                                      : dav.SyncCollection(url, "", members, newToken, e);
        if (r == DavSession::Report::Failed) return Fail(e);
        if (r != DavSession::Report::Done) {
            // Remembered, so that later syncs go straight to the ETags: one request.
            noSyncCollection = true;
            newToken.clear();
            if (!dav.ListEtags(url, members, e)) return Fail(e);
        }
        ApplyListing(members);
        return true;
    }

    void NoteServer(const DavSession::Member& m) {
        auto it = entryByPath.find(m.path);
        if (it == entryByPath.end()) {
            if (m.removed || !serverNewSeen.insert(m.path).second) return;
            serverNew.push_back(m.path);
            return;
        }
        Entry& e = entries[it->second];
        if (m.removed) {
            e.server = Server::Removed;
        } else if (m.etag.empty() || m.etag != e.card.etag) {
            e.server = Server::Changed;
        }
    }

    void ApplyChanges(const std::vector<DavSession::Member>& members) {
        for (const auto& m : members)
            NoteServer(m);
    }

    void ApplyListing(const std::vector<DavSession::Member>& members) {
        std::unordered_set<std::string> present;
        for (const auto& m : members) {
            present.insert(m.path);
            NoteServer(m);
        }
        for (Entry& e : entries)
            if (!present.count(e.card.href)) e.server = Server::Removed;
    }

    // Cards in batches of addressbook-multiget. A server whose time grows with the batch may
    // stay silent past the limit over a large one: a batch that timed out is asked for again
    // in halves, and one answered slowly makes the next batches half as large.
    bool FetchPaths(const std::vector<std::string>& wanted, size_t members) {
        std::vector<std::string> paths = wanted;
        size_t total = paths.size(), at = 0, batch = std::max<size_t>(options.batch, 1);
        // Most of the address book wanted (a first sync): a few cards first, to see how the
        // server takes multiget. One that looks every href up through the whole collection
        // (xandikos) would take an hour over 10,000; it gives the rest in one query instead,
        // which servers that find hrefs quickly (Radicale) answer far more slowly.
        bool most = total > batch && total * 2 >= members;
        if (most) batch = std::min(batch, kProbe);
        while (at < total) {
            Say(TRANSLATE("Fetching contacts"), int(at), int(total));
            size_t n = std::min(batch, total - at);
            std::vector<std::string> part(paths.begin() + at, paths.begin() + at + n);
            std::vector<DavSession::Card> cards;
            SyncError e;
            auto start = std::chrono::steady_clock::now();
            if (!dav.Multiget(url, part, cards, e)) {
                if (e.kind != SyncError::Timeout || n == 1) return Fail(e);
                batch = n / 2;
                continue;
            }
            std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            for (auto& c : cards)
                fetched[c.path] = std::move(c);
            at += n;
            if (most) {
                most = false;
                batch = std::max<size_t>(options.batch, 1);
                if (took.count() > kSlowPerCard * double(n) && at < total) {
                    std::vector<std::string> rest(paths.begin() + at, paths.end());
                    if (!FetchAll(rest, paths)) return false;
                    total = paths.size();
                    at = 0;
                    continue;
                }
            }
            if (took.count() > options.slowSeconds) batch = std::max<size_t>(n / 2, 1);
        }
        return true;
    }

    // The cards of the probe, and the time per card that makes a server slow at multiget.
    static constexpr size_t kProbe = 16;
    static constexpr double kSlowPerCard = 0.02;

    // Most of the address book is wanted, and multiget is slow: one query for every card. A server
    // that refuses it, or stays silent over it, gives the cards by multiget instead; rest is
    // what the query did not bring.
    bool FetchAll(const std::vector<std::string>& wanted, std::vector<std::string>& rest) {
        Say(TRANSLATE("Fetching contacts"), 0, int(wanted.size()));
        std::vector<DavSession::Card> cards;
        SyncError e;
        if (!dav.QueryAll(url, cards, e)) {
            bool tryOther = e.kind == SyncError::Timeout || e.kind == SyncError::Refused ||
                            e.kind == SyncError::Nonsense || e.kind == SyncError::Server;
            return tryOther || Fail(e);
        }
        std::unordered_set<std::string> asked(wanted.begin(), wanted.end());
        for (auto& c : cards)
            if (asked.count(c.path)) fetched[c.path] = std::move(c);
        rest.clear();
        for (const std::string& p : wanted)
            if (!fetched.count(p)) rest.push_back(p);
        return true;
    }

    bool FetchChanged() {
        std::vector<std::string> paths;
        for (const Entry& e : entries)
            if (e.server == Server::Changed) paths.push_back(e.card.href);
        paths.insert(paths.end(), serverNew.begin(), serverNew.end());
        size_t members = serverNew.size();
        for (const Entry& e : entries)
            if (e.server != Server::Removed) members++;
        return FetchPaths(paths, members);
    }

    // A card fetched from the server as the state keeps it.
    SyncedCard FromServer(const DavSession::Card& c, const std::string& uid) {
        SyncedCard s;
        s.href = c.path;
        s.etag = c.etag;
        s.uid = uid.empty() ? codec.UidOf(c.vcard) : uid;
        s.vcard = c.vcard;
        auto contact = codec.Read(c.vcard);
        s.shown = contact.has_value();
        if (contact) s.contact = codec.Stored(*contact);
        return s;
    }

    void Keep(SyncedCard card) { done.push_back(std::move(card)); }

    void PlaceHere(size_t localIndex, const SyncContact& c) { book[localIndex] = c; }

    void MergeAll() {
        book.assign(input.begin(), input.end());
        for (Entry& e : entries) {
            if (e.server == Server::Changed) {
                auto f = fetched.find(e.card.href);
                if (f == fetched.end() || f->second.missing) e.server = Server::Removed;
            }
            switch (e.server) {
            case Server::Same:
                MergeSame(e);
                break;
            case Server::Removed:
                MergeRemoved(e);
                break;
            case Server::Changed:
                MergeChanged(e, FromServer(fetched[e.card.href], e.card.uid));
                break;
            }
        }
        // Cards new on the server: one that equals a contact new here is that contact (two
        // copies set up from the same book, or a send repeated after an interruption).
        std::unordered_multimap<std::string, size_t> newHere;
        for (size_t i : localNew)
            newHere.emplace(input[i].Key(), i);
        for (const std::string& path : serverNew) {
            auto f = fetched.find(path);
            if (f == fetched.end() || f->second.missing) continue;
            SyncedCard card = FromServer(f->second, "");
            if (card.shown) {
                auto it = newHere.find(card.contact.Key());
                if (it != newHere.end()) {
                    localTaken[it->second] = true;
                    newHere.erase(it);
                } else {
                    added.push_back(card.contact);
                    out.summary.received++;
                }
            }
            Keep(std::move(card));
        }
        // The contacts new here that no new card took go to the server.
        for (size_t i : localNew)
            if (!localTaken[i]) toCreate.push_back(input[i]);
    }

    // Unchanged on the server: what changed here goes there.
    void MergeSame(Entry& e) {
        switch (e.local) {
        case Local::Unchanged:
            Keep(e.card);
            break;
        case Local::Modified:
            updates.push_back(&e);
            break;
        case Local::Deleted:
            if (!e.card.shown)
                Keep(e.card);
            else
                deletes.push_back(&e);
            break;
        }
    }

    // Removed on the server: removed here too, unless it changed here (then it is sent anew).
    void MergeRemoved(Entry& e) {
        if (e.local == Local::Unchanged) {
            book[e.localIndex].reset();
            out.summary.deletedHere++;
        } else if (e.local == Local::Modified) {
            toCreate.push_back(input[e.localIndex]);
        }
    }

    // Changed on the server: the server's version takes the contact's place; a contact also
    // changed here stays beside it as a conflict copy; one deleted here comes back.
    void MergeChanged(Entry& e, SyncedCard card) {
        if (!card.shown) {
            // The server's card became one the phone book cannot show: an unchanged contact
            // goes; a changed one is kept and sent as a new card.
            if (e.local == Local::Modified) {
                toCreate.push_back(input[e.localIndex]);
            } else if (e.local == Local::Unchanged) {
                book[e.localIndex].reset();
                out.summary.deletedHere++;
            }
            Keep(std::move(card));
            return;
        }
        switch (e.local) {
        case Local::Unchanged:
            if (!(card.contact == input[e.localIndex])) out.summary.received++;
            PlaceHere(e.localIndex, card.contact);
            break;
        case Local::Modified:
            if (!(card.contact == input[e.localIndex])) {
                SyncContact copy = ConflictCopy(input[e.localIndex]);
                added.push_back(copy);
                toCreate.push_back(std::move(copy));
                out.summary.conflicts++;
                out.summary.received++;
            }
            PlaceHere(e.localIndex, card.contact);
            break;
        case Local::Deleted:
            added.push_back(card.contact);
            out.summary.received++;
            break;
        }
        Keep(std::move(card));
    }

    std::vector<Entry*> updates, deletes;

    // The server's card at path now, fetched alone (after a condition failed).
    bool FetchOne(const std::string& path, std::optional<DavSession::Card>& card) {
        std::vector<DavSession::Card> cards;
        SyncError e;
        if (!dav.Multiget(url, {path}, cards, e)) return Fail(e);
        card.reset();
        if (!cards.empty() && !cards[0].missing) card = std::move(cards[0]);
        return true;
    }

    // Sends every change; the summary counts how many were sent of how many, so that a sync
    // cut off here can say how far it got.
    bool Push() {
        int& count = out.summary.pushed;
        auto total = [&] {
            return out.summary.toPush = int(updates.size() + deletes.size() + toCreate.size());
        };
        for (Entry* e : updates) {
            Say(TRANSLATE("Sending changes"), count, total());
            if (!PushUpdate(*e)) return false;
            count++;
        }
        for (Entry* e : deletes) {
            Say(TRANSLATE("Sending changes"), count, total());
            if (!PushDelete(*e)) return false;
            count++;
        }
        // Creations last: a failed condition above can add conflict copies.
        std::unordered_map<std::string, int> occurrences;
        for (size_t i = 0; i < toCreate.size(); i++) {
            Say(TRANSLATE("Sending changes"), count, total());
            if (!PushCreate(toCreate[i], occurrences[toCreate[i].Key()]++)) return false;
            count++;
        }
        total();
        return true;
    }

    // The token the next sync starts from must cover this sync's own writes: a server that
    // lists changes as the difference between two snapshots never lists a card written after
    // the token and removed by another client before the next sync. So after writing, the
    // changes since the token are asked for again; when they are only this sync's own, their
    // token is kept. Anything else (another client wrote meanwhile, the server gave no token)
    // leaves no token, and the next sync compares every href and ETag.
    void Settle() {
        if ((written.empty() && deletedThere.empty()) || noSyncCollection || newToken.empty())
            return;
        std::vector<DavSession::Member> members;
        std::string after;
        SyncError ignored; // the writes are done; a failure here only costs the next sync more
        auto r = dav.SyncCollection(url, newToken, members, after, ignored);
        newToken.clear();
        if (r != DavSession::Report::Done) return;
        std::unordered_map<std::string, SyncedCard*> kept;
        for (SyncedCard& c : done)
            kept[c.href] = &c;
        for (const DavSession::Member& m : members) {
            auto k = kept.find(m.path);
            if (m.removed) {
                if (deletedThere.count(m.path) || k == kept.end()) continue;
                return;
            }
            auto w = written.find(m.path);
            if (w != written.end() && w->second.empty() && k != kept.end()) {
                k->second->etag = m.etag; // the server gave no ETag to the PUT: this is it
                continue;
            }
            bool ours = w != written.end() ? w->second == m.etag
                                           : k != kept.end() && k->second->etag == m.etag;
            if (!ours || m.etag.empty()) return;
        }
        newToken = after;
    }

    bool PushUpdate(Entry& e) {
        const SyncContact& local = input[e.localIndex];
        std::string vcard = codec.Update(e.card.vcard, local, e.card.uid);
        std::string etag;
        SyncError err;
        int status =
            dav.Put(url, e.card.href, vcard, e.card.etag.empty() ? "*" : e.card.etag, etag, err);
        if (status == 0) return Fail(err);
        if (status == 404) { // gone from the server meanwhile: send it anew
            toCreate.push_back(local);
            return true;
        }
        if (status == 412) { // changed on the server meanwhile
            std::optional<DavSession::Card> now;
            if (!FetchOne(e.card.href, now)) return false;
            if (!now)
                toCreate.push_back(local);
            else
                MergeChanged(e, FromServer(*now, e.card.uid));
            return true;
        }
        SyncedCard card = e.card;
        card.vcard = std::move(vcard);
        card.etag = etag;
        card.contact = local;
        written[card.href] = etag;
        Keep(std::move(card));
        out.summary.sent++;
        return true;
    }

    bool PushDelete(Entry& e) {
        SyncError err;
        int status = dav.Delete(url, e.card.href, e.card.etag, err);
        if (status == 0) return Fail(err);
        if (status == 412) { // changed on the server meanwhile: that version comes back here
            std::optional<DavSession::Card> now;
            if (!FetchOne(e.card.href, now)) return false;
            if (now) MergeChanged(e, FromServer(*now, e.card.uid));
            return true;
        }
        deletedThere.insert(e.card.href);
        out.summary.deletedThere++;
        return true;
    }

    bool PushCreate(const SyncContact& c, int occurrence) {
        std::string uid = UidFor(c, occurrence);
        for (int attempt = 0; attempt < 3; attempt++) {
            std::string path = DecodePath(url.path) + uid + ".vcf";
            std::string vcard = codec.Create(c, uid);
            std::string etag;
            SyncError err;
            int status = dav.Put(url, path, vcard, "", etag, err);
            if (status == 0) return Fail(err);
            if (status != 412) {
                SyncedCard card;
                card.href = path;
                card.etag = etag;
                card.uid = uid;
                card.vcard = std::move(vcard);
                card.contact = c;
                written[path] = etag;
                Keep(std::move(card));
                out.summary.sent++;
                return true;
            }
            // A card is already there: ours from an interrupted sync, or a stranger's.
            std::optional<DavSession::Card> now;
            if (!FetchOne(path, now)) return false;
            if (now) {
                SyncedCard there = FromServer(*now, uid);
                if (there.shown && there.contact == c) {
                    Keep(std::move(there));
                    return true;
                }
            }
            uid = UidFor(c, occurrence) + "-" + RandomSuffix();
        }
        return Fail({SyncError::Nonsense,
                     TranslateFormat("The server refuses every new card for \"%name%\".",
                                     {{"name", c.name}})});
    }

    void Finish() {
        std::vector<SyncContact> result;
        result.reserve(book.size() + added.size());
        bool changed = !added.empty();
        for (size_t i = 0; i < book.size(); i++) {
            if (!book[i]) {
                changed = true;
                continue;
            }
            if (!(*book[i] == input[i])) changed = true;
            result.push_back(std::move(*book[i]));
        }
        for (SyncContact& c : added)
            result.push_back(std::move(c));
        out.book = std::move(result);
        out.bookChanged = changed;
        out.state.cards = std::move(done);
        out.state.syncToken = newToken;
        out.state.noSyncCollection = noSyncCollection;
        out.summary.requests = dav.Requests();
        out.ok = true;
    }
};

} // namespace

SyncOutcome RunSync(const SyncState& state, const std::vector<SyncContact>& book, DavSession& dav,
                    CardCodec& codec, const SyncProgress& progress, const SyncOptions& options) {
    return Run(state, book, dav, codec, progress, options).Go();
}

/*
 * Puts a finished sync into the open phone book and onto disk. StoreOutcome compares the store
 * with the contacts the sync started from, lets WithChange carry any difference over to the sync's
 * contacts, then saves book, state and account one after the other. A failed book or state save
 * returns at once, so the later steps do not run.
 */
#include "StoreOutcome.h"

#include "BookContacts.h"
#include "SyncState.h"
#include "data.h"
#include "phonebook_file.h"

#include <map>

std::vector<SyncContact> WithChange(const std::vector<SyncContact>& synced,
                                    const std::vector<SyncContact>& before,
                                    const std::vector<SyncContact>& now) {
    // Copies are counted so that duplicates are handled one by one: before A, B and now B, C give
    // A 1, B 0 and C -1, and synced A, B, D becomes B, D, C.
    std::map<std::string, int> change; // above 0: taken out; below 0: put in
    for (const SyncContact& c : before)
        change[c.Key()]++;
    for (const SyncContact& c : now)
        change[c.Key()]--;
    std::vector<SyncContact> merged;
    for (const SyncContact& c : synced) {
        auto it = change.find(c.Key());
        if (it != change.end() && it->second > 0)
            it->second--;
        else
            merged.push_back(c);
    }
    for (const SyncContact& c : now) {
        // The key is certain to be found, since the loop above gave every contact of now a count.
        auto it = change.find(c.Key());
        if (it->second < 0) {
            it->second++;
            merged.push_back(c);
        }
    }
    return merged;
}

StoredOutcome StoreOutcome(Data& store, const std::string& book, SyncOutcome& out,
                           const std::vector<SyncContact>& before, bool unsaved,
                           const SyncAccount& account) {
    StoredOutcome r;
    if (store.path != book) return r;
    std::vector<SyncContact> now = ContactsOf(store);
    r.changedMeanwhile = now != before;
    if (r.changedMeanwhile) {
        out.book = WithChange(out.bookChanged ? out.book : before, before, now);
        out.bookChanged = true;
    }
    if (out.bookChanged) {
        ReplaceContacts(store, out.book);
        r.replaced = true;
    }
    if (out.bookChanged || unsaved) {
        SaveReport saved = PhoneBookFile::SaveMerging(store);
        r.merged = saved.merged;
        if (saved.outcome != SaveReport::Written) {
            r.result = StoredOutcome::BookNotSaved;
            r.why = saved.why;
            return r;
        }
        r.saved = true;
    }
    // Written after the book: a state listing received contacts that the book lacks would make the
    // next sync delete them on the server.
    if (!out.state.Save(SyncState::PathFor(book), &r.why)) {
        r.result = StoredOutcome::StateNotSaved;
        return r;
    }
    // The book's file is a new one now, and the server may have asked for another scheme.
    SyncAccount kept = account;
    kept.authentication = out.authentication;
    SyncAccounts::Keep(book, kept, nullptr);
    r.result = StoredOutcome::Stored;
    return r;
}

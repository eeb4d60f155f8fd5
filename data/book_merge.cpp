#include "book_merge.h"

#include "data.h"

#include <algorithm>
#include <cstring>

namespace {

uint64_t Mixed(uint64_t h, uint64_t word) {
    h = (h ^ word) * 0x9e3779b97f4a7c15u;
    return h ^ (h >> 32);
}

// A text's bytes eight at a time, its last word with the text's length in its top byte, so that
// texts of different lengths never give the same words.
uint64_t WithText(uint64_t h, const char* text) {
    size_t n = strlen(text);
    uint64_t word;
    for (; n >= 8; text += 8, n -= 8) {
        memcpy(&word, text, 8);
        h = Mixed(h, word);
    }
    word = 0;
    memcpy(&word, text, n);
    return Mixed(h, word ^ (uint64_t(n) << 56));
}

} // namespace

uint64_t FingerprintOf(const Person& p) {
    uint64_t h = Mixed(0x243f6a8885a308d3u, uint8_t(p.location));
    h = WithText(h, p.name);
    h = WithText(h, p.tel);
    h = WithText(h, p.note);
    h ^= h >> 29;
    return h * 0xbf58476d1ce4e5b9u;
}

std::vector<uint64_t> FingerprintsOf(const Data& store) {
    std::vector<uint64_t> prints(size_t(store.count));
    for (int32_t i = 0; i < store.count; i++)
        prints[size_t(i)] = FingerprintOf(*store.people[i]);
    return prints;
}

namespace {

// How far one mismatch looks ahead for the place where both sequences agree again, and how
// many comparisons a whole walk may spend on looking: beyond that the rest is taken pairwise
// (still right, since equal fingerprints among the added and deleted cancel out).
constexpr size_t kFarthest = 1 << 12;

// Takes out of added and deleted the fingerprints both hold (as often as both do).
void Cancel(SideChanges& c) {
    std::vector<std::pair<uint64_t, int32_t>> added(c.added.size());
    for (size_t k = 0; k < added.size(); k++)
        added[k] = {c.added[k], c.addedAt[k]};
    std::sort(added.begin(), added.end());
    std::sort(c.deleted.begin(), c.deleted.end());
    SideChanges out;
    size_t a = 0, d = 0;
    while (a < added.size() || d < c.deleted.size()) {
        if (d == c.deleted.size() || (a < added.size() && added[a].first < c.deleted[d])) {
            out.added.push_back(added[a].first);
            out.addedAt.push_back(added[a].second);
            a++;
        } else if (a == added.size() || c.deleted[d] < added[a].first) {
            out.deleted.push_back(c.deleted[d++]);
        } else {
            a++;
            d++;
        }
    }
    c = std::move(out);
}

} // namespace

SideChanges ChangesAgainst(const std::vector<uint64_t>& base, const std::vector<uint64_t>& side) {
    SideChanges c;
    const size_t nb = base.size(), ns = side.size();
    int64_t budget = 32 * int64_t(nb + ns) + (1 << 20);
    auto add = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; k++) {
            c.added.push_back(side[k]);
            c.addedAt.push_back(int32_t(k));
        }
    };
    size_t i = 0, j = 0;
    while (i < nb && j < ns) {
        if (base[i] == side[j]) {
            i++;
            j++;
            continue;
        }
        bool found = false;
        for (size_t reach = 8; budget > 0 && reach <= kFarthest; reach *= 2) {
            size_t sideEnd = std::min(ns, j + reach), baseEnd = std::min(nb, i + reach);
            size_t k = j + 1, m = i + 1;
            while (k < sideEnd && side[k] != base[i])
                k++;
            while (m < baseEnd && base[m] != side[j])
                m++;
            budget -= int64_t((sideEnd - j) + (baseEnd - i));
            bool inSide = k < sideEnd, inBase = m < baseEnd;
            if (inSide && (!inBase || k - j <= m - i)) {
                add(j, k); // side put these in before base[i]
                j = k;
                found = true;
            } else if (inBase) {
                c.deleted.insert(c.deleted.end(), base.begin() + long(i), base.begin() + long(m));
                i = m;
                found = true;
            }
            if (found || (sideEnd == ns && baseEnd == nb)) break;
        }
        if (!found) {
            c.deleted.push_back(base[i++]);
            add(j, j + 1);
            j++;
        }
    }
    c.deleted.insert(c.deleted.end(), base.begin() + long(i), base.end());
    add(j, ns);
    Cancel(c);
    return c;
}

namespace {

// How often each fingerprint of a sorted list stands in it, as (fingerprint, count) runs.
struct Runs {
    const std::vector<uint64_t>& list;
    size_t at = 0;
    bool Has(uint64_t f) const { return at < list.size() && list[at] == f; }
    int64_t Take(uint64_t f) {
        int64_t n = 0;
        for (; Has(f); at++)
            n++;
        return n;
    }
};

// What both changes make of a fingerprint: the same change on both sides happens once.
int64_t Combined(int64_t ours, int64_t theirs) {
    if (ours > 0 && theirs > 0) return std::max(ours, theirs);
    if (ours < 0 && theirs < 0) return std::min(ours, theirs);
    return ours + theirs;
}

} // namespace

MergeCounts MergeInto(Data& ours, const std::vector<uint64_t>& base, const Data& theirs,
                      const std::vector<uint64_t>& theirsPrints) {
    const std::vector<uint64_t> oursPrints = FingerprintsOf(ours);
    SideChanges o = ChangesAgainst(base, oursPrints), t = ChangesAgainst(base, theirsPrints);

    std::vector<uint64_t> every;
    every.reserve(o.added.size() + o.deleted.size() + t.added.size() + t.deleted.size());
    for (const auto* list : {&o.added, &o.deleted, &t.added, &t.deleted})
        every.insert(every.end(), list->begin(), list->end());
    std::sort(every.begin(), every.end());
    every.erase(std::unique(every.begin(), every.end()), every.end());

    MergeCounts counts;
    std::vector<Person> arriving;
    std::vector<std::pair<uint64_t, int64_t>> leaving; // fingerprint, how many of ours go
    Runs oAdded{o.added}, oDeleted{o.deleted}, tAdded{t.added}, tDeleted{t.deleted};
    for (uint64_t f : every) {
        size_t theirsFirst = tAdded.at;
        int64_t dO = oAdded.Take(f) - oDeleted.Take(f);
        int64_t dT = tAdded.Take(f) - tDeleted.Take(f);
        counts.oursAdded += std::max<int64_t>(dO, 0);
        counts.oursDeleted += std::max<int64_t>(-dO, 0);
        if (dO < 0 && dT < 0) counts.bothChanged += std::min(-dO, -dT);
        int64_t delta = Combined(dO, dT) - dO;
        for (int64_t k = 0; k < delta; k++)
            arriving.push_back(*theirs.people[t.addedAt[theirsFirst + size_t(k)]]);
        if (delta > 0) counts.theirsAdded += delta;
        if (delta < 0) {
            leaving.push_back({f, -delta});
            counts.theirsDeleted -= delta;
        }
    }
    // Which records of ours go: the first ones with each fingerprint that leaves.
    std::vector<uint32_t> ids;
    if (!leaving.empty()) {
        std::sort(leaving.begin(), leaving.end());
        // A bit per low 16 bits of the leaving fingerprints: most records are passed at a glance.
        std::vector<bool> maybe(1 << 16);
        for (const auto& l : leaving)
            maybe[l.first & 0xffff] = true;
        for (int32_t i = 0; i < ours.count; i++) {
            uint64_t f = oursPrints[size_t(i)];
            if (!maybe[f & 0xffff]) continue;
            auto it = std::lower_bound(leaving.begin(), leaving.end(),
                                       std::pair<uint64_t, int64_t>{f, 0});
            if (it == leaving.end() || it->first != f || it->second == 0) continue;
            it->second--;
            ids.push_back(ours.people[i]->id);
        }
        ours.DeleteIds(ids, [](const Person&) {});
    }
    if (!arriving.empty()) ours.CreateAll(arriving);
    return counts;
}

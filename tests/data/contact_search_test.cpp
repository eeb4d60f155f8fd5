// The contacts a find keeps: every word typed in the name, the number or the note (folded), or
// a phone number's digits in the number's digits. The search is compared with that rule
// applied to each contact on its own, for a few thousand varied contacts and texts typed key by
// key, narrowed and found anew, including hits at the very end of the texts and words longer
// than one block of the scan.
#include "contact_search.h"
#include "phone_uri.h"
#include "store_helpers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

bool PhoneLike(std::string_view word) {
    bool digit = false;
    for (char c : word) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (std::string_view(" +-().,/").find(c) == std::string_view::npos)
            return false;
    }
    return digit;
}

// The rule, one contact at a time.
std::vector<int32_t> Expected(const Data& store, const std::string& text) {
    std::string query = FoldForSearch(text);
    std::vector<std::string> words;
    for (size_t at = 0; at < query.size();) {
        size_t end = std::min(query.find(' ', at), query.size());
        if (end > at) words.push_back(query.substr(at, end - at));
        at = end + 1;
    }
    std::vector<int32_t> found;
    for (int32_t i = 0; i < store.count; i++) {
        const Person& p = *store.people[i];
        std::string texts[] = {FoldForSearch(p.name), FoldForSearch(p.tel), FoldForSearch(p.note)};
        bool all = true;
        for (const std::string& word : words) {
            bool in = false;
            for (const std::string& t : texts)
                in = in || t.find(word) != std::string::npos;
            in = in || (PhoneLike(word) &&
                        DigitsOf(p.tel).find(DigitsOf(word)) != std::string::npos);
            all = all && in;
        }
        if (all) found.push_back(i);
    }
    return found;
}

std::vector<Person> Varied(int count) {
    const char* pieces[] = {"an",  "na", "ber", "g",  "jo",  "é",  "ß",  "Ö",  "ka", "rl",
                            "Σο", "φία", "Ёл", "ка", "e",  "x",  "ll", "ie", "ma", "ns"};
    const char* noteWords[] = {"bakery", "cousin", "six", "Straße", "ÉCOLE", "work",
                               "a-very-long-word-beyond-sixteen-bytes", "tel: +33 1 23 45", ""};
    static std::vector<std::string> texts; // the people point at these
    texts.clear();
    texts.reserve(size_t(count) * 3);
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<Person> people;
    for (int i = 0; i < count; i++) {
        std::string name;
        for (int k = 1 + pick(4); k > 0; k--)
            name += pieces[pick(20)];
        if (pick(2)) name += std::string(" ") + pieces[pick(20)] + pieces[pick(20)];
        std::string tel = pick(3) ? "+" + std::to_string(pick(99)) + " " +
                                        std::to_string(pick(9999)) + "-" + std::to_string(pick(99))
                                  : std::to_string(pick(1000000));
        std::string note;
        for (int k = pick(4); k > 0; k--)
            note += std::string(noteWords[pick(9)]) + (pick(3) ? " " : "\n");
        texts.push_back(name);
        texts.push_back(tel);
        texts.push_back(note);
    }
    for (size_t i = 0; i < texts.size(); i += 3)
        people.push_back({.name = texts[i].data(), .tel = texts[i + 1].data(), .location = 'h',
                          .note = texts[i + 2].data()});
    return people;
}

} // namespace

TEST(ContactSearch, FindsAndNarrowsExactlyTheContactsThatHoldEveryWord) {
    Data store;
    store.CreateAll(Varied(3000));
    // The last contact's note ends the folded texts: a word at its very end is found.
    Add(store, {"zz last", "1", 'h', "ends with qwertyuiopasdfghjklzxcv"});
    ContactSearch search;
    search.Index(store);
    ASSERT_EQ(search.Count(), store.count);
    const char* texts[] = {
        "a",      "an",       "ann",      "e",      "ber",        "berg",       "47",
        "4 7",    "+33",      "1 23",     "(12)",   "ss",         "strasse",    "ecole",
        "σοφια",  "ёл",       "ka rl",    "e a",    "an ber 4",   "  na   jo ", "xx",
        "zz",     "qwertyuiopasdfghjklzxcv", "cv",  "a-very-long-word-beyond-sixteen-bytes",
        "beyond ma", "six cousin", "nothing here", "ll ie ma ns e",
    };
    std::vector<int32_t> found;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        search.Find(text, found);
        EXPECT_EQ(found, Expected(store, text));
        // Typed key by key (a character at a time), each key narrowing what the one before found.
        std::string typed = text;
        std::vector<int32_t> narrowed;
        search.Find("", narrowed);
        for (size_t n = 1, before = 0; n <= typed.size(); n++) {
            if (n < typed.size() && (typed[n] & 0xC0) == 0x80) continue; // a whole character
            search.Narrow(typed.substr(0, n), typed.substr(0, before), narrowed);
            ASSERT_EQ(narrowed, Expected(store, typed.substr(0, n))) << typed.substr(0, n);
            before = n;
        }
    }
    EXPECT_GT(Expected(store, "e a").size(), 100u) << "the texts find many contacts";
    EXPECT_EQ(Expected(store, "qwertyuiopasdfghjklzxcv").size(), 1u);
}

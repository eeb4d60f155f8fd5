// Large vCard files are read in runs of whole cards on threads of their own, and large books
// are exported in blocks made on threads: either gives exactly what one pass gives (the same
// contacts in the same order, the same summary with the same line numbers, the same text).
#include "TempFolder.h"
#include "store_helpers.h"

#include <vcard.h>
#include <vcard_book.h>
#include <vcard_contact.h>

#include <map>

namespace {

using VCardBlocks = TempFolder;

std::string Card(int i, const char* end = "\r\n") {
    std::string n = std::to_string(i), e = end;
    return "BEGIN:VCARD" + e + "VERSION:3.0" + e + "FN:Person " + n + e + "TEL;TYPE=cell:+46 70 " +
           n + e + (i % 3 ? "" : "EMAIL;TYPE=work:p" + n + "@example.org" + e) +
           (i % 4 ? "" : "NOTE:met at the fair\\, call after six" + e) + "END:VCARD" + e;
}

std::string Cards(int from, int to, const char* end = "\r\n") {
    std::string text;
    for (int i = from; i < to; i++)
        text += Card(i, end);
    return text;
}

// A card holding cards (a 2.1 AGENT): its inner cards' END and BEGIN lines meet where a cut
// may fall, and the outer card's TEL comes after them.
std::string NestedCards(int from, int to) {
    std::string text = "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Outer;Olga\r\nAGENT:\r\n";
    for (int i = from; i < to; i++)
        text += Card(i); // each BEGIN right after the END before it
    return text + "TEL;WORK:+46 8 123\r\nEND:VCARD\r\n";
}

// Empty when a and b are equal, else where they part (texts too long for a readable diff).
std::string Difference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        at++;
    return "at byte " + std::to_string(at) + " of " + std::to_string(a.size()) + " and " +
           std::to_string(b.size()) + ": \"" + a.substr(at, 60) + "\" against \"" +
           b.substr(at, 60) + "\"";
}

struct Outcome {
    std::vector<Contact> contacts;
    std::string summary;
    int cards = 0;
    bool isVCard = false;
    bool operator==(const Outcome&) const = default;
};

Outcome Import(const std::string& bytes, size_t parts) {
    Data book;
    VCardImport import = ImportVCards(book, bytes, parts);
    return {Contents(book), ImportSummary(import), import.cards, import.isVCard};
}

TEST(VCardRuns, AFileReadInRunsGivesWhatOnePassGives) {
    std::string utf16;
    for (char c : "\xFF\xFE" + Cards(0, 60)) {
        utf16 += c;
        if (utf16.size() > 2) utf16 += '\0';
    }
    struct Case {
        const char* what;
        std::string bytes;
        bool cut; // whether the runs are cut at all
    } cases[] = {
        {"plain cards, CR LF", Cards(0, 200), true},
        {"LF only, with a byte-order mark", "\xEF\xBB\xBF" + Cards(0, 200, "\n"), true},
        {"a bad line and a comment in the last run",
         Cards(0, 150) + "BEGIN:VCARD\r\nFN:Bad\r\n# a comment\r\nno colon here\r\nTEL:1\r\n"
                         "END:VCARD\r\n" + Cards(150, 160) + "BEGIN:VCARD\r\nFN:x\r\n;;\r\nEND:VCARD\r\n",
         true},
        {"cards inside a card across the cuts",
         Cards(0, 40) + NestedCards(40, 120) + Cards(120, 160), true},
        {"a quoted-printable soft break before a BEGIN",
         Cards(0, 100) + "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Q\r\nNOTE;ENCODING=QUOTED-PRINTABLE:a=\r\n"
                         "BEGIN:VCARD\r\nEND:VCARD\r\n" + Cards(100, 200), true},
        {"lower-case ends and a missing END at the end",
         Cards(0, 100) + "begin:vcard\r\nfn:Lower\r\nend:vcard\r\n" + Cards(100, 150) +
             "BEGIN:VCARD\r\nFN:Cut short\r\nTEL:+1 2", true},
        {"8-bit text without a character set, photos",
         Cards(0, 100) + "BEGIN:VCARD\r\nFN:S\xf6ren\r\nPHOTO;ENCODING=b:AAAA\r\nEND:VCARD\r\n" +
             Cards(100, 200), true},
        {"UTF-16", utf16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!vcard::CardCuts(c.bytes, 4).empty(), c.cut);
        Outcome whole = Import(c.bytes, 1);
        EXPECT_GT(whole.cards, 40);
        for (size_t parts : {2, 3, 4, 7})
            EXPECT_EQ(Import(c.bytes, parts), whole) << parts << " runs";
    }
}

TEST(VCardRuns, CutsFallAtCardsThatBeginRightAfterOneEnded) {
    std::string bytes = Cards(0, 300);
    std::vector<size_t> cuts = vcard::CardCuts(bytes, 5);
    ASSERT_EQ(cuts.size(), 4u);
    vcard::ReadResult whole = vcard::Read(bytes, [](const vcard::Card&) {}), added;
    size_t from = 0;
    for (size_t i = 0; i <= cuts.size(); i++) {
        size_t to = i < cuts.size() ? cuts[i] : bytes.size();
        ASSERT_LT(from, to);
        if (i < cuts.size()) {
            EXPECT_EQ(bytes.substr(to, 13), "BEGIN:VCARD\r\n");
            EXPECT_EQ(bytes.substr(to - 12, 12), "\nEND:VCARD\r\n");
            // near its equal share of the file
            EXPECT_LT(std::abs(long(to) - long(bytes.size() * (i + 1) / 5)), 200);
        }
        vcard::AddUp(added, vcard::Read(bytes.substr(from, to - from), [](const vcard::Card&) {}));
        from = to;
    }
    EXPECT_EQ(added.cards, whole.cards);
    EXPECT_EQ(added.lines, whole.lines);
    EXPECT_EQ(added.unfinished, 0);
    // No cut in a file too small for the parts, a file of one card, or one of another encoding.
    EXPECT_TRUE(vcard::CardCuts(Cards(0, 2), 5).size() <= 1);
    EXPECT_TRUE(vcard::CardCuts(Card(1), 4).empty());
    EXPECT_TRUE(vcard::CardCuts(bytes, 1).empty());
}

TEST_F(VCardBlocks, ABookExportedInBlocksIsExportedCardByCard) {
    Data book;
    std::vector<Contact> added;
    for (int i = 0; i < 7000; i++) {
        // Every seventh contact repeats one before it: its UID counts the ones before.
        int n = i % 7 ? i : i / 2;
        std::string note = i % 5 ? "" : "Phone (work): +46 8 " + std::to_string(n) + "\nmet at six";
        added.push_back({"Person " + std::to_string(n), "+46 70 " + std::to_string(n),
                         i % 2 ? 'w' : 'h', note});
    }
    for (const Contact& c : added)
        Add(book, c);
    ASSERT_EQ(book.count, 7000);
    std::map<std::pair<std::string, std::string>, uint32_t> seen;
    std::string one, reversed;
    std::vector<std::string> cards;
    for (const Contact& c : Contents(book)) {
        uint32_t occurrence = seen[{c.name, c.tel}]++;
        cards.push_back(CardOfContact({c.name, c.tel, c.location, c.note},
                                      StableUid(c.name, c.tel, occurrence), vcard::Version::V4));
        one += cards.back();
    }
    std::vector<int32_t> backwards;
    for (int32_t i = book.count - 1; i >= 0; i--) {
        backwards.push_back(i);
        if (i == 3000) backwards.push_back(-1); // no such contact: left out
        reversed += cards[size_t(i)];
    }
    EXPECT_EQ(Difference(BookAsVCards(book, {}, vcard::Version::V4), one), "");
    EXPECT_EQ(Difference(BookAsVCards(book, backwards, vcard::Version::V4), reversed), "");
    std::string path = File("out.vcf");
    ASSERT_TRUE(ExportVCards(book, {}, path.c_str(), vcard::Version::V4));
    EXPECT_EQ(Difference(Read(path), one), "");
}

} // namespace

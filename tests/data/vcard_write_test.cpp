// Writing vCards: the exact text of an exported contact, folding and escaping, stable UIDs,
// exact round trips of any phone book, another reader's view of our files, and cards brought
// up to date without losing what this program does not show.
#include "TempFolder.h"
#include "store_helpers.h"

#include <charset.h>
#include <vcard.h>
#include <vcard_book.h>
#include <vcard_contact.h>

#include <cstdio>
#include <map>
#include <random>

namespace {

using VCardExport = TempFolder;

// Splits at CR-LF and leaves folds in place, so a folded property gives several lines here.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    // start is just past the last CR-LF found; if it is not the end of the text, something was
    // written without a line end.
    EXPECT_EQ(start, text.size()) << "every line ends in CR-LF";
    return lines;
}

TEST_F(VCardExport, WritesAContactAsAThreeOrFourCard) {
    Data book;
    Add(book, {"Anna Maria Smith", "+1 555, ext; 7", 'w', "two\nlines \\ back"});
    // The UID depends on the contact and not on the vCard version, so both texts below expect the
    // same one.
    std::string uid = StableUid("Anna Maria Smith", "+1 555, ext; 7", 0);
    // The last word of the name becomes the family name and the words before it the given name.
    // Commas, semicolons, backslashes and line breaks are escaped, so the number's own comma does
    // not read as a separator.
    EXPECT_EQ(BookAsVCards(book, {}, vcard::Version::V3),
              "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Vindara//Vindara 1.0//EN\r\nUID:" + uid +
                  "\r\nFN:Anna Maria Smith\r\nN:Smith;Anna Maria;;;\r\n"
                  "TEL;TYPE=work,voice:+1 555\\, ext\\; 7\r\nNOTE:two\\nlines \\\\ back\r\n"
                  "END:VCARD\r\n");
    EXPECT_EQ(
        BookAsVCards(book, {}, vcard::Version::V4),
        "BEGIN:VCARD\r\nVERSION:4.0\r\nPRODID:-//Vindara//Vindara 1.0//EN\r\nUID:" + uid +
            "\r\nFN:Anna Maria Smith\r\nN:Smith;Anna Maria;;;\r\n"
            "TEL;TYPE=work,voice;VALUE=text:+1 555\\, ext\\; 7\r\nNOTE:two\\nlines \\\\ back\r\n"
            "END:VCARD\r\n");
    EXPECT_EQ(uid.substr(0, 9), "urn:uuid:");
    // The prefix of 9 characters and a UUID of 36 make 45.
    EXPECT_EQ(uid.size(), 45u);
}

TEST_F(VCardExport, FoldsAtSeventyFiveOctetsWithoutCuttingACharacter) {
    Data book;
    // Twenty x and forty é make 100 bytes, so the FN line is too long for one line and must be
    // folded somewhere among the two-byte characters.
    std::string name;
    for (int i = 0; i < 60; i++)
        name += i % 3 ? "é" : "x"; // two-byte characters at every offset
    std::string note(300, 'n');
    Add(book, {name, "1", 'h', note});
    std::string text = BookAsVCards(book, {}, vcard::Version::V3);
    std::string unfolded;
    for (const std::string& line : LinesOf(text)) {
        // size counts bytes, as the limit is in octets, and LinesOf has already taken off the
        // CR-LF.
        EXPECT_LE(line.size(), 75u);
        // A leading blank marks a continuation. Just that one blank is removed, and other lines
        // start a new entry after a LF, so the searches below can match a whole property from its
        // name to its end.
        if (!line.empty() && line[0] == ' ')
            unfolded += line.substr(1);
        else
            unfolded += (unfolded.empty() ? "" : "\n") + line;
        // a fold never leaves a UTF-8 continuation byte at the start of the next line
        if (line.size() > 1 && line[0] == ' ')
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80);
    }
    EXPECT_NE(unfolded.find("FN:" + name + "\n"), std::string::npos);
    EXPECT_NE(unfolded.find("NOTE:" + note + "\n"), std::string::npos);
}

TEST_F(VCardExport, UidsStayTheSameAcrossExportsAndDifferBetweenContacts) {
    Data book;
    Add(book, {"Bob", "1"});
    Add(book, {"Bob", "1", 'w', "a second Bob with the same number"});
    Add(book, {"Bob", "2"});
    Data copy;
    // The copy goes through a file to show that the UID rests only on what the phone book stores,
    // and not on anything held in memory.
    ASSERT_TRUE(book.Save(File("b.pbk").c_str()));
    ASSERT_TRUE(copy.Load(File("b.pbk").c_str()));
    std::string first = BookAsVCards(book, {}, vcard::Version::V3);
    EXPECT_EQ(BookAsVCards(copy, {}, vcard::Version::V3), first);
    std::vector<std::string> uids;
    for (const vcard::Card& card : vcard::ReadAll(first))
        uids.push_back(card.Find("UID")->value);
    ASSERT_EQ(uids.size(), 3u);
    // The first two contacts share name and number, so the UID also needs something that tells
    // repeated pairs apart.
    EXPECT_NE(uids[0], uids[1]);
    EXPECT_NE(uids[0], uids[2]);
    EXPECT_NE(uids[1], uids[2]);
    // The same contact keeps its UID when only some rows are exported.
    std::vector<vcard::Card> second = vcard::ReadAll(BookAsVCards(book, {1}, vcard::Version::V3));
    ASSERT_EQ(second.size(), 1u);
    // Row 1 must be identified by its place in the whole book. If repeats were counted among the
    // exported rows alone, a second Bob exported on his own could get the UID of the first.
    EXPECT_EQ(second[0].Find("UID")->value, uids[1]);
}

TEST_F(VCardExport, ExportWritesTheFileSafelyAndOnlyTheChosenRows) {
    Data book;
    Add(book, {"Abe", "1"});
    Add(book, {"Moe", "2"});
    Add(book, {"Zed", "3"});
    // An older file is put in place first, so the export has to replace it completely and not
    // append to it.
    Write(File("out.vcf"), "old");
    ASSERT_TRUE(ExportVCards(book, {0, 2}, File("out.vcf").c_str(), vcard::Version::V3));
    Data back;
    ImportVCards(back, Read(File("out.vcf")));
    EXPECT_EQ(Names(back), (std::vector<std::string>{"Abe", "Zed"}));
    // Only the target is left in the folder, so no helper file of the save may stay behind.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"out.vcf"}));
    // The folder does not exist, and the export has to report that by returning false.
    EXPECT_FALSE(ExportVCards(book, {}, File("missing/out.vcf").c_str(), vcard::Version::V3));
}

// Any text the store can hold: every byte value, line ends, brackets, escapes, blanks at the
// ends, URI-looking numbers, long runs that must fold, and note lines that become properties
// wherever they stand.
std::string RandomText(std::mt19937& random, bool oneLine) {
    // Fragments that are likely to break a writer or reader. The single bytes FF, 80 and C3 are
    // not valid UTF-8 on their own, the run of 90 x must be folded, and the detail lines bring
    // their own line breaks so that they stand alone wherever they land.
    static const std::vector<std::string> pieces = {" ",
                                                    "\t",
                                                    "\\",
                                                    ",",
                                                    ";",
                                                    ":",
                                                    "\n",
                                                    "\r",
                                                    "\r\n",
                                                    "]",
                                                    "[",
                                                    "tel:",
                                                    "=",
                                                    "\"",
                                                    "é",
                                                    "€",
                                                    "\xF0\x9F\x98\x80",
                                                    "\xFF",
                                                    "\x80",
                                                    "\xC3",
                                                    "BEGIN:VCARD",
                                                    "END:VCARD",
                                                    "\\n",
                                                    "Smith",
                                                    "  ",
                                                    std::string(90, 'x'),
                                                    "=0D=0A",
                                                    // lines that stand for properties
                                                    "\nPhone (cell): +46 70 1\n",
                                                    "\nPhone: tel:+1 555\n",
                                                    "\nEmail (work): j\xF6n@example.org\n",
                                                    "\nAddress (home): Gata 1, Ort, 123, SE\n",
                                                    "\nOrganization: Acme, R&D\n",
                                                    "\nTitle: Boss\n",
                                                    "\nBirthday: 1980-04-01\n",
                                                    "\nWeb: https://example.org\n",
                                                    "\nGroups: a, b\\,c\n",
                                                    "Email: x@y"};
    std::string text;
    int n = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < n; i++) {
        // About a third of the steps add one random byte. The range starts at 1 because a NUL
        // would end the stored text.
        if (random() % 3 == 0)
            text += char(std::uniform_int_distribution<int>(1, 255)(random));
        else
            text += pieces[random() % pieces.size()];
    }
    // Despite its name, oneLine only rules out an empty result, and line breaks stay possible. It
    // is set for name and number, since a book with an empty number no longer loads.
    if (oneLine && text.empty()) text = "x";
    return text;
}

TEST_F(VCardExport, ImportingAnExportGivesTheSameBookByteForByte) {
    // The seed is fixed, so a failure can be repeated with the same build and the round number
    // from the message.
    std::mt19937 random(20261224);
    std::map<std::string, int> seen; // what the exports held, so that each case is known to run
    for (int round = 0; round < 300; round++) {
        Data book;
        int contacts = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < contacts; i++) {
            // Braces evaluate their parts from left to right, so the random numbers are drawn in a
            // set order. Plain function arguments would not promise that.
            Contact c{RandomText(random, true), RandomText(random, true), random() % 2 ? 'h' : 'w',
                      RandomText(random, false)};
            Add(book, c);
            if (random() % 4 == 0) Add(book, c); // repeated contacts come back too
        }
        for (vcard::Version v : {vcard::Version::V3, vcard::Version::V4}) {
            Data back;
            std::string exported = BookAsVCards(book, {}, v);
            ASSERT_TRUE(IsValidUtf8(exported)) << "round " << round;
            // The leading line break ties a name to the start of a line, so the same word inside a
            // value is not counted. One export adds at most one to each entry.
            for (const char* what : {"\nEMAIL", "\nTEL;TYPE=cell", "\nADR", "\nORG", "\nTITLE",
                                     "\nBDAY", "\nURL", "\nCATEGORIES", "X-VINDARA-LINE=",
                                     "X-VINDARA-BYTES="})
                if (exported.find(what) != std::string::npos) seen[what]++;
            VCardImport r = ImportVCards(back, exported);
            // The writer must not produce a line that its own reader refuses, even if the contacts
            // still came out right.
            ASSERT_EQ(r.skippedLines, 0) << r.firstSkipped;
            // ASSERT stops at the first difference, because later rounds would only bury it.
            ASSERT_EQ(Contents(back), Contents(book)) << "round " << round;
            if (round % 10) continue; // the files too, now and then: a save waits for the disk
            ASSERT_TRUE(book.Save(File("a.pbk").c_str()));
            ASSERT_TRUE(back.Save(File("b.pbk").c_str()));
            ASSERT_EQ(Read(File("a.pbk")), Read(File("b.pbk")));
        }
    }
    // An entry is made only when its text was found, so ten entries mean that each of the ten
    // searched texts occurred. There are 600 exports, 300 rounds in two versions, and each text
    // must appear in more than 10 of them; otherwise the round trip would pass without testing
    // that case.
    EXPECT_EQ(seen.size(), 10u);
    for (auto [what, times] : seen)
        EXPECT_GT(times, 10) << what;
}

// Another program's reading of our files: python3-vobject, run on a real exported file.
std::string ReadWithVobject(const std::string& path) {
    // Only the first nine characters of the UID are printed, which is its fixed prefix. repr shows
    // line breaks and backslashes of the note as escapes, so each card stays on one line of
    // output.
    std::string script =
        "import sys, vobject\n"
        "for card in vobject.readComponents(open(sys.argv[1], encoding='utf-8')):\n"
        "    note = card.note.value if hasattr(card, 'note') else ''\n"
        "    print(card.version.value, card.uid.value[:9], card.fn.value, "
        "card.n.value.family, card.tel.value, card.tel.params['TYPE'], repr(note), "
        "sep='|')\n";
    std::string command = "/usr/bin/python3 -c \"$VOBJECT_SCRIPT\" '" + path + "' 2>&1";
    // popen's shell inherits the environment, so the variable has to be set before the call. The
    // script's quotes then need no escaping in the command.
    setenv("VOBJECT_SCRIPT", script.c_str(), 1);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run python3";
    std::string out;
    char buffer[4096];
    size_t n;
    // Reads until the program closes its output, as a single read may return only part of it.
    // Errors are in the text too, because the command joins both streams.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST_F(VCardExport, AnotherReaderSeesTheSameContacts) {
    Data book;
    Add(book, {"Zoë Ångström-Lee", "+33 1 23 45 67", 'w',
               "Line one; with, punctuation\nLine two \\ end"});
    Add(book, {"Bob", "555 0100", 'h', ""});
    std::string longName(40, 'L');
    // Both the name and the note are longer than one line, so the other reader has to undo our
    // folds, with multibyte characters in between.
    Add(book, {longName + " Ünïcödé " + longName, "1", 'h', std::string(200, 'n')});
    for (auto [version, text] :
         {std::pair{vcard::Version::V3, "3.0"}, std::pair{vcard::Version::V4, "4.0"}}) {
        SCOPED_TRACE(text);
        // A std::string is needed to build the expected text with +, as two character pointers
        // cannot be added.
        std::string v = text;
        ASSERT_TRUE(ExportVCards(book, {}, File("book.vcf").c_str(), version));
        // Cards come in the book's name order, not in the order added. A name of one word is its
        // own family name, and a hyphen does not split a word, so the last card has Ångström-Lee.
        // TYPE has to arrive as two values, not as one text with a comma.
        EXPECT_EQ(ReadWithVobject(File("book.vcf")),
                  v + "|urn:uuid:|Bob|Bob|555 0100|['home', 'voice']|''\n" + v + "|urn:uuid:|" +
                      longName + " Ünïcödé " + longName + "|" + longName +
                      "|1|['home', 'voice']|'" + std::string(200, 'n') + "'\n" + v +
                      "|urn:uuid:|Zoë Ångström-Lee|Ångström-Lee|+33 1 23 45 67|['work', 'voice']|"
                      "'Line one; with, punctuation\\nLine two \\\\ end'\n");
    }
}

TEST(VCardUpdate, ChangesNameNumberAndNoteAndKeepsTheRest) {
    std::string original = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:abc\r\nFN:Anna Smith\r\n"
                           "N:Smith;Anna;;Dr.;\r\nitem1.TEL;TYPE=work,pref:111\r\n"
                           "item1.X-ABLABEL:Office\r\nTEL;TYPE=cell:222\r\n"
                           "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\nNOTE:old note\r\n"
                           "X-CUSTOM;X-P=\"a:b\":kept\r\nEND:VCARD\r\n";
    vcard::Card card = vcard::ReadAll(original).at(0);
    std::optional<VCardContact> contact = ContactOfCard(card);
    ASSERT_TRUE(contact);
    // The first number is the contact's own and the second becomes a detail line. The label, the
    // photo and the custom property do not show in the note.
    EXPECT_EQ(contact->note, "old note\nPhone (cell): 222");

    // Unchanged: the card is written back as it was.
    vcard::Card same = card;
    // An update without changes must not rewrite anything. The prefix "Dr." proves it for N,
    // because a name part built anew from FN would lose it.
    UpdateCard(same, *contact);
    EXPECT_EQ(vcard::WriteCard(same), original);

    VCardContact changed{"Anna Jones", "333", 'h', "new note, edited\nPhone (cell): 222"};
    // The new name makes N be built again, so the prefix goes with the old name. In the number's
    // property only the value and work/home change, while pref and the group item1 stay and still
    // tie it to its label. The cell line is unchanged in the note, so its property keeps its place
    // and is not repeated in NOTE.
    UpdateCard(card, changed);
    EXPECT_EQ(vcard::WriteCard(card),
              "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:abc\r\nFN:Anna Jones\r\nN:Jones;Anna;;;\r\n"
              "item1.TEL;TYPE=home,pref:333\r\nitem1.X-ABLABEL:Office\r\nTEL;TYPE=cell:222\r\n"
              "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\nNOTE:new note\\, edited\r\n"
              "X-CUSTOM;X-P=\"a:b\":kept\r\nEND:VCARD\r\n");
    // Reading the updated card must give the contact that was put in, with the detail line joined
    // to the text again.
    std::optional<VCardContact> back = ContactOfCard(card);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, changed.name);
    EXPECT_EQ(back->tel, changed.tel);
    EXPECT_EQ(back->location, 'h');
    EXPECT_EQ(back->note, changed.note);
}

TEST(VCardUpdate, GivesACardWithoutNumberOrNoteWhatTheContactHas) {
    vcard::Card card = vcard::ReadAll("BEGIN:VCARD\nVERSION:4.0\nFN:Solo\nEND:VCARD\n").at(0);
    // Missing properties are added after the existing ones. The number is written in the 4.0 form,
    // with VALUE=text, because that is the card's own version.
    UpdateCard(card, {"Solo", "+1 555", 'w', "a note"});
    EXPECT_EQ(vcard::WriteCard(card), "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Solo\r\n"
                                      "TEL;TYPE=work,voice;VALUE=text:+1 555\r\n"
                                      "NOTE:a note\r\nEND:VCARD\r\n");
    // An empty note removes the property altogether and does not leave an empty NOTE behind.
    UpdateCard(card, {"Solo", "+1 555", 'w', ""});
    EXPECT_EQ(vcard::WriteCard(card).find("NOTE"), std::string::npos);
}

} // namespace

// vCards as the world writes them: every character set, every line end and file encoding,
// lines that are no property, cards inside cards, and what the summary says of each.
#include "TempFolder.h"
#include "store_helpers.h"

#include <charset.h>
#include <vcard.h>
#include <vcard_book.h>
#include <vcard_contact.h>
#include <phonebook_file.h>

#include <algorithm>

namespace {

std::string FixturePath(const std::string& name) {
    return std::string(VINDARA_VCARD_FIXTURES) + "/" + name;
}

// Reads the line as part of a 2.1 card and returns its decoded text. The marker "(no note)" keeps
// a lost property apart from an empty value.
std::string NoteOf(const std::string& line) {
    std::string card = "BEGIN:VCARD\r\nVERSION:2.1\r\n" + line + "\r\nEND:VCARD\r\n";
    std::vector<vcard::Card> cards = vcard::ReadAll(card);
    if (cards.size() != 1 || !cards[0].Find("NOTE")) return "(no note)";
    return cards[0].Find("NOTE")->Text();
}

TEST(VCardCharsets, EveryNamedCharsetIsDecodedBeforeItsEscapes) {
    // In Shift_JIS, GBK and Big5 the second byte of a character can be 0x5C, the backslash. In the
    // first row 94 5C is one character, the next 5C with n is an escaped line break, and 95 5C is
    // a character again; undoing escapes before decoding would break all of them. With
    // quoted-printable the order is bytes first, then the character set, then escapes. Some
    // literals are split because a hex escape would otherwise swallow a following letter such as d
    // or a.
    struct Case {
        const char* line;
        const char* text;
    } cases[] = {
        {"NOTE;CHARSET=SHIFT_JIS:\x94\x5C\x5Cn\x95\x5C;\x83\x5C", "能\n表;ソ"},
        {"NOTE;CHARSET=Shift-JIS:\x97\x5C\x92\xE8\x95\x5C", "予定表"},
        {"NOTE;CHARSET=EUC-JP:\xC6\xFC\xCB\xDC\xB8\xEC", "日本語"},
        {"NOTE;CHARSET=ISO-2022-JP:\x1B$BG=EP\x1B(B", "能登"},
        {"NOTE;CHARSET=GB2312:\xD5\xC5\xCE\xB0", "张伟"},
        {"NOTE;CHARSET=GBK:\x8F\x88\x82\xA5", "張偉"},
        {"NOTE;CHARSET=GB18030:\xA2\xE3\xD5\xC5", "€张"},
        {"NOTE;CHARSET=BIG5:\xB3\x5C\xA5\x5C\xBB\x5C", "許功蓋"},
        {"NOTE;CHARSET=EUC-KR:\xB1\xE8\xB9\xCE\xC1\xD8", "김민준"},
        {"NOTE;CHARSET=KOI8-R:\xE9\xD7\xC1\xCE", "Иван"},
        {"NOTE;CHARSET=KOI8-U:\xB7\xD6\xC1\xCB", "Їжак"},
        {"NOTE;CHARSET=ISO-8859-2:\xA3\xF3" "d\xBC", "Łódź"},
        {"NOTE;CHARSET=ISO-8859-5:\xBF\xF1\xE2\xE0", "Пётр"},
        {"NOTE;CHARSET=ISO-8859-7:\xC3\xE9\xFE\xF1\xE3\xEF\xF2", "Γιώργος"},
        {"NOTE;CHARSET=windows-1251:\xCF\xB8\xF2\xF0", "Пётр"},
        {"NOTE;CHARSET=windows-1250:\x8A\x9D" "astn\xFD", "Šťastný"},
        {"NOTE;CHARSET=ISO-8859-15:\xA4uro", "€uro"},
        {"NOTE;CHARSET=windows-1252:\x80\x96\x9F", "€–Ÿ"},
        {"NOTE;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=94=5C=5C,=93=6F", "能,登"},
        {"NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-16:=FE=FF=00A=00=E9=D8=3D=DE=00", "Aé😀"},
        {"NOTE;CHARSET=\"utf-8\":caf\xC3\xA9", "café"},
        {"NOTE;CHARSET=US-ASCII:plain", "plain"},
    };
    for (const Case& c : cases) {
        // One EXPECT serves the whole table, so the trace is what tells which row failed.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(NoteOf(c.line), c.text);
    }
}

// More sets than the converters kept open at once, twice over: each still decodes (and, under
// the sanitizers, none is left open).
TEST(VCardCharsets, ManySetsInOneFileEachDecode) {
    // The second round asks again for sets whose converters may have been closed to make room in
    // the first, so reopening is covered too.
    for (int round = 0; round < 2; round++) {
        for (int part = 1; part <= 16; part++) {
            if (part == 12) continue; // there is no ISO-8859-12
            SCOPED_TRACE(part);
            // The word is plain ASCII, which these sets share, so one expected text serves for all
            // of them. It shows that a converter works, not that the right one was chosen; the
            // table above does that.
            EXPECT_EQ(NoteOf("NOTE;CHARSET=ISO-8859-" + std::to_string(part) + ":plain"), "plain");
        }
        for (int page : {1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258, 437, 850, 852, 866})
            EXPECT_EQ(NoteOf("NOTE;CHARSET=CP" + std::to_string(page) + ":plain"), "plain");
        // The X-NONE names have no converter, and their text must still come through by the
        // fallback.
        for (const char* set : {"KOI8-R", "KOI8-U", "EUC-JP", "GBK", "BIG5", "EUC-KR", "TIS-620",
                                "X-NONE-1", "X-NONE-2", "X-NONE-3"})
            EXPECT_EQ(NoteOf(std::string("NOTE;CHARSET=") + set + ":plain"), "plain");
    }
}

TEST(VCardCharsets, TextWithoutACharsetIsUtf8WhereValidElseWindows1252) {
    // The guess is not all or nothing. In the fourth row C3 A9 is valid UTF-8 and is kept as é,
    // while the lone E9 bytes are read as Windows-1252, and the value as a whole is reported as
    // Windows1252. An unknown set is read by the same fallback but reported as UnknownCharset, so
    // that the summary can name it.
    struct Case {
        const char* line;
        const char* text;
        vcard::Property::Decoding how;
    } cases[] = {
        {"NOTE:S\xF6ren", "Sören", vcard::Property::Decoding::Windows1252},
        {"NOTE:S\xC3\xB6ren", "Sören", vcard::Property::Decoding::Utf8},
        {"NOTE:\x93quoted\x94 \x80 5", "“quoted” € 5", vcard::Property::Decoding::Windows1252},
        {"NOTE:caf\xC3\xA9 and \xE9t\xE9", "café and été", vcard::Property::Decoding::Windows1252},
        {"NOTE;ENCODING=QUOTED-PRINTABLE:S=F6ren", "Sören", vcard::Property::Decoding::Windows1252},
        {"NOTE;CHARSET=X-MADE-UP:S\xF6ren", "Sören", vcard::Property::Decoding::UnknownCharset},
        {"NOTE;CHARSET=KOI8-R:\xE9", "И", vcard::Property::Decoding::Named},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(NoteOf(c.line), c.text);
        // NoteOf returns only the text, so the line is read a second time to ask its property how
        // it was decoded. This card has no VERSION and plain LF ends, which must not change the
        // result.
        std::string card = "BEGIN:VCARD\nFN:x\n" + std::string(c.line) + "\nEND:VCARD\n";
        EXPECT_EQ(vcard::ReadAll(card).at(0).Find("NOTE")->HowDecoded(), c.how);
    }
}

// The same card in every line end and file encoding a writer uses: LF, CR LF, CR, CR CR LF,
// UTF-8 with a byte-order mark, UTF-16 and UTF-32 of either order with or without one.
std::string Encoded(const std::u32string& text, int unit, bool little, bool mark) {
    std::string out;
    // Writes one unit byte by byte, lowest byte first for little endian. 0xFEFF in two bytes
    // becomes FF FE, or FE FF for big endian, which is how a reader tells the order from the mark.
    auto put = [&](uint32_t v) {
        for (int i = 0; i < unit; i++) {
            int shift = 8 * (little ? i : unit - 1 - i);
            out += char((v >> shift) & 0xFF);
        }
    };
    if (mark) put(0xFEFF);
    for (char32_t c : text) {
        // UTF-16 needs a surrogate pair above U+FFFF. For U+1F600 the rest after subtracting
        // 0x10000 is 0xF600; its upper ten bits are 0x3D and its lower ten 0x200, which gives D83D
        // DE00. Four-byte units hold the value as it is.
        if (unit == 2 && c > 0xFFFF) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return out;
}

TEST(VCardRead, EveryLineEndAndFileEncodingGivesTheSameContact) {
    // The name has characters of one, two and four UTF-8 bytes, and the emoji also forces a
    // surrogate pair in UTF-16. Unfolding removes the line end and one blank, so the second blank
    // before "at" is the one that stays between the words.
    std::u32string card = U"BEGIN:VCARD\nVERSION:3.0\nFN:Zoë 😀 Ångström\nTEL;TYPE=work:+41 44\n"
                          U"NOTE:a note folded\n  at the edge\nEND:VCARD\n";
    // Replaces each LF of the card by the given line end while the text is still in code points,
    // before it is encoded.
    auto withEnds = [&](const std::u32string& end) {
        std::u32string out;
        for (char32_t c : card)
            out += c == U'\n' ? end : std::u32string(1, c);
        return out;
    };
    // The UTF-8 form is built by hand so that the expected bytes do not depend on the converters
    // under test. For é, 0xE9, the upper bits give C3 and the lower six give A9.
    std::string utf8;
    for (char32_t c : withEnds(U"\r\n")) {
        if (c < 0x80)
            utf8 += char(c);
        else if (c < 0x800)
            utf8 += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            utf8 += {char(0xE0 | c >> 12), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        else
            utf8 += {char(0xF0 | c >> 18), char(0x80 | ((c >> 12) & 0x3F)),
                     char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
    // Swaps the CR-LF pairs of the finished UTF-8 bytes for another line end. The extra i++ steps
    // over the LF of the pair, which would otherwise be copied as well.
    auto ends = [&](const char* end) {
        std::string out;
        for (size_t i = 0; i < utf8.size(); i++) {
            if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
                out += end;
                i++;
            } else {
                out += utf8[i];
            }
        }
        return out;
    };
    // In the rows without a mark the reader has to work out the unit width and the byte order from
    // the content alone.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"LF", ends("\n")},
        {"CR LF", utf8},
        {"CR", ends("\r")},
        {"CR CR LF", ends("\r\r\n")},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16LE with a mark", Encoded(withEnds(U"\r\n"), 2, true, true)},
        {"UTF-16BE with a mark", Encoded(withEnds(U"\r\n"), 2, false, true)},
        {"UTF-16LE", Encoded(withEnds(U"\n"), 2, true, false)},
        {"UTF-16BE", Encoded(withEnds(U"\r\n"), 2, false, false)},
        {"UTF-32LE with a mark", Encoded(withEnds(U"\r\n"), 4, true, true)},
        {"UTF-32BE", Encoded(withEnds(U"\n"), 4, false, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh result for each row, so that the count of skipped lines starts at zero.
        vcard::ReadResult r;
        std::vector<vcard::Card> cards = vcard::ReadAll(c.bytes, &r);
        ASSERT_EQ(cards.size(), 1u);
        // The text of the first skipped line is printed on failure, which shows how the reader
        // misread the encoding or the line ends.
        EXPECT_EQ(r.skippedLines, 0) << r.firstSkipped;
        std::optional<VCardContact> contact = ContactOfCard(cards[0]);
        ASSERT_TRUE(contact);
        EXPECT_EQ(contact->name, "Zoë 😀 Ångström");
        EXPECT_EQ(contact->tel, "+41 44");
        EXPECT_EQ(contact->location, 'w');
        EXPECT_EQ(contact->note, "a note folded at the edge");
    }
}

TEST(VCardRead, ALineThatIsNoPropertyIsSkippedAndItsCardKept) {
    struct Case {
        const char* card;
        const char* note;
        int skipped;
        const char* firstSkipped;
    } cases[] = {
        // a comment between properties
        {"BEGIN:VCARD\nVERSION:3.0\n# from PhoneSuite\nFN:A\n#\nNOTE:n\nEND:VCARD", "n", 0, ""},
        // a 2.1 value continued by a backslash at its end; in 3.0 the next line is no property
        {"BEGIN:VCARD\nVERSION:2.1\nFN:A\nNOTE:one\\\ntwo\nEND:VCARD", "one\ntwo", 0, ""},
        {"BEGIN:VCARD\nVERSION:3.0\nFN:A\nNOTE:one\\\ntwo\nEND:VCARD", "one\\", 1,
         "line 5: no colon"},
        // a backslash that ends a Windows path is no continuation before a property
        {"BEGIN:VCARD\nVERSION:2.1\nFN:A\nNOTE:C:\\temp\\\nTEL:1\nEND:VCARD", "C:\\temp\\", 0, ""},
        // a 0x5C that is the second byte of a Shift_JIS character is no continuation either
        {"BEGIN:VCARD\nVERSION:2.1\nFN:A\nNOTE;CHARSET=SHIFT_JIS:\x94\x5C\nX:y\nEND:VCARD", "能", 0,
         ""},
        {"BEGIN:VCARD\nVERSION:3.0\nFN:A\nno colon\n:no name\nNOTE:kept\nEND:VCARD", "kept", 2,
         "line 4: no colon"},
        {"BEGIN:VCARD\nVERSION:3.0\nFN:A\nNOTE:cut short", "cut short", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        vcard::ReadResult r;
        std::vector<vcard::Card> cards = vcard::ReadAll(c.card, &r);
        ASSERT_EQ(cards.size(), 1u);
        // Find gives a pointer, so its result is checked before the lines below use it.
        ASSERT_TRUE(cards[0].Find("NOTE"));
        EXPECT_EQ(cards[0].Find("NOTE")->Text(), c.note);
        EXPECT_EQ(cards[0].Find("FN")->Text(), "A");
        EXPECT_EQ(r.skippedLines, c.skipped);
        EXPECT_EQ(r.firstSkipped, c.firstSkipped);
    }
}

TEST(VCardRead, CardsWithoutEndStayApartAtAnyDepth) {
    std::string bytes;
    // No card is closed before the next one begins, so a reader that takes an inner BEGIN as
    // nesting ends up ten levels deep.
    for (int i = 0; i < 10; i++)
        bytes += "BEGIN:VCARD\nFN:c" + std::to_string(i) + "\nTEL:" + std::to_string(i) + "\n";
    std::vector<vcard::Card> cards = vcard::ReadAll(bytes);
    ASSERT_EQ(cards.size(), 10u);
    std::vector<std::string> seen;
    for (const vcard::Card& card : cards) {
        // Exactly two properties each: a card that took over those of the next one would have
        // more.
        ASSERT_EQ(card.properties.size(), 2u);
        EXPECT_EQ("c" + card.Find("TEL")->Text(), card.Find("FN")->Text());
        seen.push_back(card.Find("FN")->Text());
    }
    // The names are sorted before the comparison, so the test does not fix the order in which
    // unclosed cards are returned.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7",
                                              "c8", "c9"}));
}

using VCardWorldImport = TempFolder;

TEST_F(VCardWorldImport, ExportsOfOtherProgramsGiveTheirContactsAndAnHonestSummary) {
    // Contacts are listed in the order of the book. Their notes have the person's text first and
    // then one line for each detail. The summary has to name what was lost, such as a skipped line
    // or a photo, and must stay at the bare count where nothing was.
    struct Case {
        const char* file;
        std::vector<Contact> contacts;
        const char* summary;
    } cases[] = {
        {"sjis-phone-2.1.vcf",
         {{"能 山田", "090-1234-5678", 'h', "予定表\n能力\nAddress (home): 能登町1-2, 石川県, 927-0492"}},
         "1 contact added."},
        {"ios-crcrlf.vcf",
         {{"Johnny Appleseed", "+1 (408) 555-0100", 'h',
           "A note long enough that the writer folded it at seventy-five octets on the way "
           "out\nEmail (home): johnny@example.com"}},
         "1 contact added."},
        {"windows-utf16.vcf",
         {{"Zoë Ångström", "+41 44 555 12 34", 'w', "Café € 5\nEmail: zoe@example.ch"}},
         "1 contact added."},
        {"bad-lines-2.1.vcf",
         {{"Karin Lindqvist", "+46 70 123 45 67", 'h',
           "Address (home): Storgatan 1, Uppsala, Sweden\nEmail: karin@example.se"}},
         "1 contact added, 1 line skipped (line 8: no colon; the rest of the card was kept)."},
        {"nested-2.1.vcf",
         {{"Anna Berg", "+46 70 555 01 01", 'h', "Email: anna@example.se"},
          {"Olle Assistent", "+46 8 555 01 99", 'w', ""}},
         "2 contacts added."},
        {"eight-kinds-3.0.vcf",
         {{"Maria Garcia", "+34 600 000 001", 'h',
           "Met in Sevilla\nPhone (work): +34 910 000 002\nEmail (work): maria@example.es\n"
           "Address (home): Calle Mayor 5, Madrid, 28013, Spain\nOrganization: Example SL, "
           "Ventas\nTitle: Directora\nBirthday: 1985-06-15\nWeb: https://example.es/maria\n"
           "Groups: Friends, Madrid"}},
         "1 contact added. 1 photo was not kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Data book;
        VCardImport import;
        std::string why;
        ASSERT_TRUE(ImportVCardFile(book, FixturePath(c.file).c_str(), import, why)) << why;
        std::vector<Contact> got = Contents(book);
        // The sizes must agree before the loop indexes both lists.
        ASSERT_EQ(got.size(), c.contacts.size());
        for (size_t i = 0; i < got.size(); i++) {
            // Fields are compared one by one so that a failure names the field and not just the
            // contact.
            EXPECT_EQ(got[i].name, c.contacts[i].name);
            EXPECT_EQ(got[i].tel, c.contacts[i].tel);
            EXPECT_EQ(got[i].location, c.contacts[i].location);
            EXPECT_EQ(got[i].note, c.contacts[i].note);
        }
        EXPECT_EQ(ImportSummary(import), c.summary);
    }
}

TEST_F(VCardWorldImport, TheSummaryTellsOfGuessedAndUnknownCharsets) {
    Data book;
    // The summary counts cards, not values: Jürgen has two undeclared texts but adds one to the
    // two guessed cards. Olé belongs only to the unknown set, and Plain to neither group as it is
    // valid UTF-8. None of the four has a number, and they are added nevertheless.
    VCardImport import = ImportVCards(
        book, "BEGIN:VCARD\nFN:S\xF6ren\nEND:VCARD\nBEGIN:VCARD\nFN:J\xFCrgen\nNOTE:\xE9t\xE9\n"
              "END:VCARD\nBEGIN:VCARD\nFN;CHARSET=X-OLD-PHONE:Ol\xE9\nEND:VCARD\n"
              "BEGIN:VCARD\nFN:Plain\nEND:VCARD\n");
    EXPECT_EQ(Names(book), (std::vector<std::string>{"Jürgen", "Olé", "Plain", "Sören"}));
    EXPECT_EQ(ImportSummary(import),
              "4 contacts added. 2 cards had no character set; read as Windows-1252. 1 card "
              "named a character set Vindara does not know (X-OLD-PHONE); read as UTF-8 or "
              "Windows-1252.");
}

TEST_F(VCardWorldImport, AnEmptyFileHoldsNoContactsAndAnEmptyBookExportsAsOne) {
    Data empty;
    // A book without rows gives an empty text, and the export still succeeds and writes an empty
    // file.
    EXPECT_EQ(BookAsVCards(empty, {}, vcard::Version::V3), "");
    ASSERT_TRUE(ExportVCards(empty, {}, File("empty.vcf").c_str(), vcard::Version::V3));
    EXPECT_EQ(Read(File("empty.vcf")), "");
    // Nothing, blank lines, a lone byte-order mark and blanks all count as a vCard file with no
    // cards, not as a file of the wrong kind. The contact already in the book must stay.
    for (const char* bytes : {"", "\r\n\r\n", "\xEF\xBB\xBF", " \n"}) {
        Data book;
        Add(book, {"Moe", "1"});
        VCardImport r = ImportVCards(book, bytes);
        EXPECT_TRUE(r.isVCard);
        EXPECT_EQ(r.cards, 0);
        EXPECT_EQ(r.added, 0);
        EXPECT_EQ(book.count, 1);
    }
}

// A NUL byte inside a value would end the stored text: an empty number makes a book that no
// longer loads. Imports (vCard and CSV) keep such a byte as a space.
TEST_F(VCardWorldImport, ANulByteInAValueNeverEmptiesAStoredText) {
    // The length 68 is passed because a plain literal would end at the first NUL; it has to be
    // counted again when the card changes. The literal is split before 555 since an octal escape
    // takes up to three digits and would swallow some of them. Each NUL becomes one space, so the
    // number is two spaces and 555.
    Data book;
    std::string card("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Simon\r\nTEL:\0\0" "555\r\n"
                     "NOTE:a\0b\r\nEND:VCARD\r\n", 68);
    ASSERT_EQ(ImportVCards(book, card).added, 1);
    EXPECT_EQ(Contents(book), (std::vector<Contact>{{"Simon", "  555", 'h', "a b"}}));
    // Saving and loading is the real proof, as a text cut short would show only when the file is
    // read again.
    ASSERT_TRUE(PhoneBookFile::Save(book, File("book.pbk").c_str()));
    Data back;
    ASSERT_TRUE(PhoneBookFile::Load(back, File("book.pbk").c_str()));
    EXPECT_EQ(Contents(back), Contents(book));
}

} // namespace

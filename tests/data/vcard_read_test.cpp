// Reading vCards as phones, mail programs and the standard's examples write them, and what
// each card becomes in the phone book.
#include "TempFolder.h"
#include "store_helpers.h"

#include <vcard.h>
#include <vcard_book.h>
#include <vcard_contact.h>

// Takes vCard text, from fixture files or built in place, through three stages and checks each.
// vcard::ReadAll and vcard::Read split it into cards of properties, ContactOfCard reduces a card
// to name, number, location and note, and ImportVCards puts such contacts into a Data store.
// AsContact turns the second stage's result into the type the store helpers use, so one comparison
// covers all four fields. When such a comparison fails, gtest prints the contact through PrintTo,
// with its texts quoted.
static void PrintTo(const Contact& c, std::ostream* os) {
    *os << testing::PrintToString(c.name) << " " << testing::PrintToString(c.tel) << " '"
        << c.location << "' " << testing::PrintToString(c.note);
}

namespace {

// Binary mode hands line ends and 8-bit characters to the reader as they are. A file that cannot
// be opened gives an empty string rather than an error, so it shows up as missing cards.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(VINDARA_VCARD_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The card is a zero-based index into the cards of the file.
struct Expected {
    const char* file;
    size_t card;
    Contact contact;
};

// What the phone book has no field for goes into the note, a labelled line each, behind the card's
// own note text. The third card of mail-3.0.vcf shows the fallbacks: its email address serves as
// the name, and the tel reads "No phone number".
const Expected kExports[] = {
    {"phone-2.1.vcf",
     0,
     {"Jürgen Müller", "+49 30 987654-0", 'w',
      "Erste Zeile\nZweite Zeile mit einem sehr langen Text, der weich umbrochen wird\nDritte\n"
      "Phone (cell): +49 170 1234567\nPhone (work, fax): +49 30 987654-99\n"
      "Email: juergen@example.org"}},
    {"phone-2.1.vcf",
     1,
     {"François Garçon", "01 23 45 67 89", 'h',
      "Address (home): 12 rue de la Paix, Paris, 75002, France"}},
    {"phone-2.1.vcf", 2, {"Seán O’Brien", "555 0001", 'h', "“Quoted” € 5\nPhone (fax): 555 0002"}},
    {"mail-3.0.vcf",
     0,
     {"Anna Smith, PhD", "+1 555 010 0199", 'h',
      "Met at the conference; bring the slides.\nSecond line with a very long text that the "
      "writer folded at seventy-five octets, and a backslash \\ too.\n"
      "Phone (work): +1 (555) 010-0100\nEmail (work): anna@example.com\n"
      "Organization: Example Corp, Research\nTitle: Chief Scientist\n"
      "Web: https://example.com/anna\nBirthday: 1980-04-01"}},
    {"mail-3.0.vcf", 1, {"Acme Plumbing", "555 0100", 'w', "Organization: Acme Plumbing"}},
    {"mail-3.0.vcf",
     2,
     {"nobody@example.net", "No phone number", 'h', "Email: nobody@example.net"}},
    {"mail-3.0.vcf", 3, {"Dr. Wei Zhang", "010 1234 5678", 'h', ""}},
    {"rfc-3.0.vcf",
     0,
     {"Frank Dawson", "+1-919-676-9515", 'w',
      "Organization: Lotus Development Corporation\n"
      "Address (work, postal, parcel): 6544 Battleford Drive, Raleigh, NC, 27613-3502, U.S.A.\n"
      "Phone (fax, work): +1-919-676-9564\nEmail: Frank_Dawson@Lotus.com\n"
      "Email: fdawson@earthlink.net\nWeb: http://home.earthlink.net/~fdawson"}},
    {"rfc-3.0.vcf",
     1,
     {"Tim Howes", "+1-415-937-3419", 'w',
      "Organization: Netscape Communications Corp.\n"
      "Address (work): 501 E. Middlefield Rd., Mountain View, CA, 94043, U.S.A.\n"
      "Phone (fax, work): +1-415-528-4164\nEmail: howes@netscape.com"}},
    {"rfc-4.0.vcf",
     0,
     {"Simon Perreault", "+1-418-262-6501", 'w',
      "Birthday: --0203\nOrganization: Viagenie\n"
      "Address (work): Suite D2-630, 2875 Laurier, Quebec, QC, G1V 2M2, Canada\n"
      "Phone (work): +1-418-656-9254 ext. 102\nEmail (work): simon.perreault@viagenie.ca\n"
      "Web: http://nomis80.org"}},
    {"rfc-4.0.vcf", 1, {"Line Without Colon", "555 0300", 'h', ""}},
    {"rfc-4.0.vcf", 2, {"Padded Name", "+33-1-23-45-67", 'h', ""}},
};

Contact AsContact(const VCardContact& c) {
    return {c.name, c.tel, c.location, c.note};
}

TEST(VCardRead, RealExportsMapToTheirContacts) {
    for (const Expected& e : kExports) {
        SCOPED_TRACE(std::string(e.file) + " card " + std::to_string(e.card));
        std::vector<vcard::Card> cards = vcard::ReadAll(Fixture(e.file));
        // Must stop the test here, since the index below would otherwise run past the end.
        ASSERT_GT(cards.size(), e.card);
        std::optional<VCardContact> c = ContactOfCard(cards[e.card]);
        ASSERT_TRUE(c);
        EXPECT_EQ(AsContact(*c), e.contact);
    }
}

TEST(VCardRead, CountsCardsAndReportsTheFirstSkippedLine) {
    struct Case {
        const char* file;
        int cards, skipped;
        const char* firstSkipped;
    } cases[] = {
        {"phone-2.1.vcf", 3, 0, ""},
        {"mail-3.0.vcf", 4, 0, ""}, // the last card has no END
        {"rfc-4.0.vcf", 3, 1, "line 19: no colon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Read hands each card to the callback and returns the totals, so an empty callback is
        // enough for counting. The report of the first skipped line stays empty when none was
        // skipped.
        vcard::ReadResult r = vcard::Read(Fixture(c.file), [](const vcard::Card&) {});
        EXPECT_TRUE(r.isVCard);
        EXPECT_EQ(r.cards, c.cards);
        EXPECT_EQ(r.skippedLines, c.skipped);
        EXPECT_EQ(r.firstSkipped, c.firstSkipped);
    }
}

TEST(VCardRead, KeepsEveryPropertyAsWrittenAndNeverDecodesBinaries) {
    std::vector<vcard::Card> cards = vcard::ReadAll(Fixture("phone-2.1.vcf"));
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].version, "2.1");
    const vcard::Property* photo = cards[0].Find("PHOTO");
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->IsBinary());
    EXPECT_TRUE(photo->HasType("JPEG"));
    // For a binary property Text gives nothing, while value still holds the base64 characters
    // undecoded.
    EXPECT_EQ(photo->Text(), "");
    EXPECT_EQ(photo->value.substr(0, 12), "AAECAwQFBgcI");
    EXPECT_GT(photo->value.size(), 4000u); // every base64 line, folded or not
    // Properties keep the order of the file, so this index depends on the fixture: adding a line
    // above the number there would shift it.
    const vcard::Property* tel = &cards[0].properties[3];
    EXPECT_EQ(tel->name, "TEL");
    EXPECT_TRUE(tel->HasType("work") && tel->HasType("VOICE") && tel->HasType("pref"));

    std::vector<vcard::Card> mail = vcard::ReadAll(Fixture("mail-3.0.vcf"));
    const vcard::Property& grouped = mail[0].properties[3];
    // The prefix is kept apart from the name, so a grouped number is still a plain TEL to code
    // that looks for one.
    EXPECT_EQ(grouped.group, "item1");
    EXPECT_EQ(grouped.name, "TEL");
    EXPECT_TRUE(grouped.HasType("work") && grouped.HasType("voice"));
    EXPECT_EQ(mail[0].properties[4].name, "X-ABLABEL");
    EXPECT_EQ(mail[3].Find("KEY")->Text(), "");
}

// Covers three layers: quoted-printable bytes, the character set, and backslash escapes. Both \n
// and \N give a line break, and an encoded CR LF becomes a single one. An unknown escape such as
// \t keeps its backslash, so a Windows path survives. The byte 0xA4 is the euro sign in
// ISO-8859-15, and the set's name may be quoted.
TEST(VCardRead, DecodesValuesTheWayWritersEncodeThem) {
    struct Case {
        const char* line;
        const char* text;
    } cases[] = {
        {"NOTE:a\\nb\\Nc\\,d\\;e\\\\f", "a\nb\nc,d;e\\f"},
        {"NOTE;ENCODING=QUOTED-PRINTABLE:caf=C3=A9=0D=0Aend", "café\nend"},
        {"NOTE;QUOTED-PRINTABLE;CHARSET=ISO-8859-1:caf=E9", "café"},
        {"NOTE;CHARSET=windows-1252:\x80\x96\x9F", "€–Ÿ"},
        {"NOTE;CHARSET=\"ISO-8859-15\":\xA4", "€"},
        {"NOTE:C:\\temp stays", "C:\\temp stays"},
        {"NOTE:x\\ry", "x\ry"},
        {"NOTE;ENCODING=b:AAAA", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Every line sits in a 3.0 card, also those with 2.1 style parameters, so decoding must
        // follow the property's own parameters and not the version.
        std::string card = std::string("BEGIN:VCARD\nVERSION:3.0\n") + c.line + "\nEND:VCARD\n";
        std::vector<vcard::Card> cards = vcard::ReadAll(card);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].Find("NOTE")->Text(), c.text);
    }
}

// A fax number loses even to a pager. Among PREF values the lowest wins and a number without one
// comes behind: of 1 (none), 2 (PREF=3) and 3 (PREF=2), the number 3 is taken. The location is 'w'
// when the chosen number is a work one, else 'h'. A tel: prefix is dropped, its percent codes are
// decoded and ext=9 becomes " ext. 9", but VALUE=text keeps the prefix as written.
TEST(VCardRead, ChoosesTheNumberAPersonWouldCall) {
    struct Case {
        const char* tels;
        const char* tel;
        char location;
    } cases[] = {
        {"TEL;TYPE=fax:1\nTEL;TYPE=work:2\n", "2", 'w'},
        {"TEL;TYPE=pager:1\nTEL;TYPE=fax:2\n", "1", 'h'},
        {"TEL:1\nTEL;PREF=3:2\nTEL;PREF=2:3\n", "3", 'h'},
        {"TEL;HOME:1\nTEL;WORK;PREF:2\n", "2", 'w'},
        {"TEL;VALUE=uri:tel:+33-1-23-45-67;phone-context=x;ext=9\n", "+33-1-23-45-67 ext. 9", 'h'},
        {"TEL;VALUE=text:tel:kept\n", "tel:kept", 'h'},
        {"TEL:tel:%2B1-555\n", "+1-555", 'h'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tels);
        // The END line has no line break after it, so the reader must also accept a last line that
        // simply stops.
        std::string card = std::string("BEGIN:VCARD\nVERSION:4.0\nFN:X\n") + c.tels + "END:VCARD";
        std::optional<VCardContact> contact = ContactOfCard(vcard::ReadAll(card).at(0));
        ASSERT_TRUE(contact);
        EXPECT_EQ(contact->tel, c.tel);
        EXPECT_EQ(contact->location, c.location);
    }
}

using VCardImportTest = TempFolder;

TEST_F(VCardImportTest, AddsEachContactOnceAndSaysWhatItSkipped) {
    Data book;
    // Has the name and number of a card in the file but another note, so a duplicate is judged
    // without the note.
    Add(book, {"Anna Smith, PhD", "+1 555 010 0199", 'h', "already here"});
    std::string bytes = Fixture("mail-3.0.vcf") + Fixture("rfc-4.0.vcf") +
                        "BEGIN:VCARD\nVERSION:3.0\nX-ONLY:nothing to show\nEND:VCARD\n";
    // Eight cards go in: four, three and the one built here. Six are added, one is a duplicate and
    // one is empty.
    VCardImport first = ImportVCards(book, bytes);
    EXPECT_TRUE(first.isVCard);
    EXPECT_EQ(first.added, 6);
    EXPECT_EQ(first.duplicates, 1);
    EXPECT_EQ(first.empty, 1);
    EXPECT_EQ(first.skippedLines, 1);
    EXPECT_EQ(ImportSummary(first),
              "6 contacts added, 1 skipped as already in the phone book, 1 card without a name "
              "or number skipped, 1 line skipped (line 50: no colon; the rest of the card was "
              "kept).");
    EXPECT_EQ(book.count, 7);
    for (int32_t i = 1; i < book.count; i++)
        EXPECT_LE(strcmp(book.people[i - 1]->name, book.people[i]->name), 0);

    std::vector<Contact> before = Contents(book);
    // The second run meets the six contacts just added and the one that was there before, hence
    // seven duplicates.
    VCardImport again = ImportVCards(book, bytes);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.duplicates, 7);
    EXPECT_EQ(Contents(book), before);
}

TEST_F(VCardImportTest, RefusesBytesThatAreNoVCardAndChangesNothing) {
    // The last text has vCard lines but no BEGIN:VCARD, so no card ever opens.
    const char* notVCards[] = {"Baker\n555 0199\nh\n\n\n", "\xFF\xD8\xFF\xE0 JFIF",
                               "END:VCARD\nFN:loose\n"};
    for (const char* bytes : notVCards) {
        Data book;
        // A record already in the book shows that a refusal leaves the existing contacts alone.
        Add(book, {"Moe", "1"});
        VCardImport r = ImportVCards(book, bytes);
        EXPECT_FALSE(r.isVCard);
        EXPECT_EQ(r.added, 0);
        EXPECT_EQ(Contents(book), (std::vector<Contact>{{"Moe", "1", 'h', ""}}));
    }
}

TEST_F(VCardImportTest, TextsTakeTheFormTheStoreKeeps) {
    Data book;
    // Two changes follow each other: the reader decodes \n into a line break, then the store turns
    // that break into a space and replaces the ']' of the note. The duplicate check has to compare
    // names and numbers in this kept form, or every later import would add the contact again.
    ImportVCards(book, "BEGIN:VCARD\r\nFN:two\\nlines\r\nTEL:1\\n2\r\nNOTE:a]b\r\nEND:VCARD\r\n");
    ASSERT_EQ(book.count, 1);
    EXPECT_EQ(Contents(book)[0], (Contact{"two lines", "1 2", 'h', "a⁆b"}));
    // Importing again finds it although the card holds line breaks the store does not.
    EXPECT_EQ(ImportVCards(book, "BEGIN:VCARD\nFN:two\\nlines\nTEL:1\\n2\nEND:VCARD").duplicates,
              1);
}

} // namespace

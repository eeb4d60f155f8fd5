// Cards that keep their structure through the phone book: the note's detail lines go back as
// the properties they came from (or that a person typed), texts that are not UTF-8 leave as
// clean UTF-8 and come back as their bytes, and other readers (python3-vobject, khard) read
// the files.
#include "TempFolder.h"
#include "store_helpers.h"

#include <charset.h>
#include <vcard.h>
#include <vcard_book.h>
#include <vcard_contact.h>

#include <cstdio>
#include <filesystem>

namespace {

using VCardStructure = TempFolder;

// The build has to define VINDARA_VCARD_FIXTURES as a string literal with the folder's path.
std::string FixturePath(const std::string& name) {
    return std::string(VINDARA_VCARD_FIXTURES) + "/" + name;
}

// The written line of the property a note line stands for; "" when it is the person's text.
std::string PropertyLineOf(const std::string& line, vcard::Version v = vcard::Version::V3) {
    std::optional<vcard::Property> p = PropertyOfLine(line, v);
    if (!p) return "";
    vcard::Card card;
    card.properties.push_back(*p);
    std::string text = vcard::WriteCard(card);
    return text.substr(13, text.size() - 13 - 11 - 2); // between BEGIN and END, without CR-LF
}

TEST(VCardDetails, ALineTypedTheWayImportWritesItGivesTheSameProperty) {
    // An empty property means the line must stay in the note. The number of address parts decides
    // where they go: one is the street; four are street, town, code and country, with the region
    // left empty; six add the extended address and the region. A number that itself starts with
    // tel: is marked VALUE=text so that it is not taken for a URI, and a leading blank is escaped
    // so that it survives reading.
    struct Case {
        const char* line;
        const char* property;
    } cases[] = {
        {"Phone (cell): +46 70 1", "TEL;TYPE=cell:+46 70 1"},
        {"Phone (work, fax): 555", "TEL;TYPE=work,fax:555"},
        {"Phone: tel:+1 555", "TEL;VALUE=text:tel:+1 555"},
        {"Email: jon@example.org", "EMAIL:jon@example.org"},
        {"Email (work): a@b.c", "EMAIL;TYPE=work:a@b.c"},
        {"Address (home): Calle Mayor 5, Madrid, 28013, Spain",
         "ADR;TYPE=home:;;Calle Mayor 5;Madrid;;28013;Spain"},
        {"Address: Main St 1", "ADR:;;Main St 1;;;;"},
        {"Address (work): Suite 5, 1 Road, Town, ST, 12345, USA",
         "ADR;TYPE=work:;Suite 5;1 Road;Town;ST;12345;USA"},
        {"Organization: Example SL, Ventas", "ORG:Example SL;Ventas"},
        {"Title: Chief; of staff", "TITLE:Chief\\; of staff"},
        {"Title:  spaced", "TITLE:\\ spaced"},
        {"Birthday: 1985-06-15", "BDAY:1985-06-15"},
        {"Birthday: --0203", "BDAY:--0203"},
        {"Web: https://example.org/a,b", "URL:https://example.org/a\\,b"},
        {"Groups: Friends, Madrid", "CATEGORIES:Friends,Madrid"},
        {"Email: j\xF6n@example.org", "EMAIL;X-VINDARA-BYTES=avZuQGV4YW1wbGUub3Jn:jön@example.org"},
        // the person's own text: not as import writes a detail
        {"Phone (pref): 1", ""},
        {"Phone (Work): 1", ""},
        {"phone: 1", ""},
        {"Phone:1", ""},
        {"Web: ", ""},
        {"Birthday: next Tuesday", ""},
        {"Address: a, , b", ""},
        {"Groups: a, , b", ""},
        {"Note: not a detail", ""},
        {"Phone (c\xE9ll): 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(PropertyLineOf(c.line), c.property);
    }
    // In 4.0 even a plain number is marked as text, which is why PropertyLineOf takes the version.
    EXPECT_EQ(PropertyLineOf("Phone (cell): 1", vcard::Version::V4), "TEL;TYPE=cell;VALUE=text:1");
}

TEST_F(VCardStructure, DetailLinesGoBackAsTheirPropertiesWithTypesAndOrder) {
    Data book;
    VCardImport import;
    std::string why;
    ASSERT_TRUE(ImportVCardFile(book, FixturePath("eight-kinds-3.0.vcf").c_str(), import, why));
    ASSERT_EQ(book.count, 1);
    // The export derives the UID from the contact's name and number, so the expected one is
    // computed here and not pasted in.
    std::string uid = StableUid("Maria Garcia", "+34 600 000 001", 0);
    std::string exported = BookAsVCards(book, {}, vcard::Version::V3);
    // The first number comes from the contact's own fields. NOTE holds only the person's text,
    // because each detail line of the stored note has left as its own property.
    EXPECT_EQ(exported,
              "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Vindara//Vindara 1.0//EN\r\nUID:" + uid +
                  "\r\nFN:Maria Garcia\r\nN:Garcia;Maria;;;\r\nTEL;TYPE=home,voice:+34 600 000 001"
                  "\r\nTEL;TYPE=work:+34 910 000 002\r\nEMAIL;TYPE=work:maria@example.es\r\n"
                  "ADR;TYPE=home:;;Calle Mayor 5;Madrid;;28013;Spain\r\nORG:Example SL;Ventas\r\n"
                  "TITLE:Directora\r\nBDAY:1985-06-15\r\nURL:https://example.es/maria\r\n"
                  "CATEGORIES:Friends,Madrid\r\nNOTE:Met in Sevilla\r\nEND:VCARD\r\n");
    Data back;
    ImportVCards(back, exported);
    EXPECT_EQ(Contents(back), Contents(book));
    ASSERT_TRUE(book.Save(File("a.pbk").c_str()));
    ASSERT_TRUE(back.Save(File("b.pbk").c_str()));
    EXPECT_EQ(Read(File("a.pbk")), Read(File("b.pbk")));
}

TEST_F(VCardStructure, DetailLinesAmongThePersonsTextKeepTheirPlaces) {
    struct Case {
        const char* note;
        std::vector<std::string> properties; // the card's lines after TEL, in order
    } cases[] = {
        {"call after 6\nEmail: jon@example.org", {"EMAIL:jon@example.org", "NOTE:call after 6"}},
        {"Email: jon@example.org\ncall after 6",
         {"EMAIL;X-VINDARA-LINE=0:jon@example.org", "NOTE:call after 6"}},
        {"a\nPhone (cell): 1\nb\nWeb: http://x\nEmail: e@x",
         {"TEL;TYPE=cell;X-VINDARA-LINE=1:1", "URL:http://x", "EMAIL:e@x", "NOTE:a\\nb"}},
        {"Email: e@x\n", {"EMAIL;X-VINDARA-LINE=0:e@x", "NOTE:"}},
        {"\nEmail: e@x", {"EMAIL;X-VINDARA-LINE=1:e@x", "NOTE:"}},
        {"Email: e@x\nEmail: e@x", {"EMAIL:e@x", "EMAIL:e@x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::string card = CardOfContact({"N", "9", 'h', c.note}, "u", vcard::Version::V3);
        // 23 is the length of the searched line with its CR-LF, so the search goes on at the first
        // line after the contact's own number.
        size_t from = card.find("TEL;TYPE=home,voice:9\r\n") + 23;
        std::vector<std::string> lines;
        // compare gives 0 at END:VCARD, which ends the loop before that line is collected.
        for (size_t at = card.find("\r\n", from); at != std::string::npos && card.compare(from, 9, "END:VCARD");
             from = at + 2, at = card.find("\r\n", from))
            lines.push_back(card.substr(from, at - from));
        EXPECT_EQ(lines, c.properties);
        std::optional<VCardContact> back = ContactOfCard(vcard::ReadAll(card).at(0));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->note, c.note);
    }
}

// A book whose texts are not UTF-8 (a phone book from an old program): the export is UTF-8
// that every reader takes, and Vindara gets the bytes back.
const Contact kLatin1[] = {
    {"S\xF6ren Lind", "+46 8 555\xA0" "01", 'w', "caf\xE9 at 6\nEmail (work): s\xF6ren@example.se"},
    {"Zo\xEB", "1", 'h', "plain"},
    {"Bob", "2", 'h', "Birthday: 1980-04-01\n\x93quoted\x94"},
};

// The book orders its rows by name, so they come out as Bob, Sören Lind, Zoë and not in the order
// of the table.
void FillLatin1(Data& book) {
    for (const Contact& c : kLatin1)
        Add(book, c);
}

TEST_F(VCardStructure, TextsThatAreNotUtf8LeaveAsWindows1252AndComeBackAsTheirBytes) {
    Data book;
    FillLatin1(book);
    for (vcard::Version v : {vcard::Version::V3, vcard::Version::V4}) {
        std::string exported = BookAsVCards(book, {}, v);
        EXPECT_TRUE(IsValidUtf8(exported));
        // The value shows the name as UTF-8 for other readers, while the parameter keeps the
        // original bytes in base64 for the way back.
        EXPECT_NE(exported.find("FN;X-VINDARA-BYTES=U/ZyZW4gTGluZA==:Sören Lind\r\n"),
                  std::string::npos);
        // Only the end of the line is compared, since the type and the kept bytes stand before the
        // colon.
        EXPECT_NE(exported.find(":sören@example.se\r\n"), std::string::npos) << "e-mail as its own property";
        Data back;
        ImportVCards(back, exported);
        EXPECT_EQ(Contents(back), Contents(book));
    }
    // Edited elsewhere since: the kept bytes no longer read as the text, which is taken.
    std::string edited = "BEGIN:VCARD\r\nFN;X-VINDARA-BYTES=U/ZyZW4=:Sören B\r\nTEL:1\r\nEND:VCARD\r\n";
    // The bytes read as Sören but the text says Sören B, so the parameter is dropped and the name
    // is taken as UTF-8.
    EXPECT_EQ(ContactOfCard(vcard::ReadAll(edited).at(0))->name, "Sören B");
}

// Runs the command through the shell and returns what it prints. The exit status is not looked at,
// so a failing command shows up only as text that differs from the expected output.
std::string Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "cannot run " + command;
    std::string out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST_F(VCardStructure, OtherReadersReadTheExportOfABookThatIsNotUtf8) {
    Data book;
    FillLatin1(book);
    ASSERT_TRUE(ExportVCards(book, {}, File("book.vcf").c_str(), vcard::Version::V3));
    // The script travels in the environment because the shell does not parse an expanded variable
    // again; its quotes and line breaks then need no escaping.
    setenv("VOBJECT_SCRIPT",
           "import sys, vobject\n"
           "for card in vobject.readComponents(open(sys.argv[1], encoding='utf-8')):\n"
           "    emails = [e.value for e in card.contents.get('email', [])]\n"
           "    note = card.note.value if hasattr(card, 'note') else ''\n"
           "    print(card.fn.value, card.tel.value, emails, repr(note), sep='|')\n",
           1);
    EXPECT_EQ(Output("/usr/bin/python3 -c \"$VOBJECT_SCRIPT\" '" + File("book.vcf") + "' 2>&1"),
              "Bob|2|[]|'“quoted”'\n"
              "Sören Lind|+46 8 555\u00A001|['sören@example.se']|'café at 6'\n"
              "Zoë|1|[]|'plain'\n");

    // khard reads a folder of cards, one a file: each row exported on its own.
    std::filesystem::create_directory(File("cards"));
    // A list with one row exports that row alone, whereas an empty list means the whole book.
    for (int32_t i = 0; i < book.count; i++)
        ASSERT_TRUE(ExportVCards(book, {i}, File("cards/" + std::to_string(i) + ".vcf").c_str(),
                                 vcard::Version::V3));
    Write(File("khard.conf"), "[addressbooks]\n[[book]]\npath = " + File("cards") +
                                  "\n[general]\ndefault_action = list\n");
    // HOME points into the test's folder to keep khard away from the settings of whoever runs the
    // test. The blank at the end lets a subcommand be appended.
    std::string khard = "HOME='" + folder.string() + "' khard -c '" + File("khard.conf") + "' ";
    EXPECT_EQ(Output(khard + "list -p | cut -f2 | sort"), "Bob\nSören Lind\nZoë\n");
    // khard prints a progress line that starts with "searching", which is no part of the result.
    EXPECT_EQ(Output(khard + "email -p | grep -v ^searching"), "sören@example.se\tSören Lind\twork\n");
    EXPECT_EQ(Output(khard + "birthdays -p | grep -v ^searching"), "1980.04.01\tBob\n");
}

} // namespace

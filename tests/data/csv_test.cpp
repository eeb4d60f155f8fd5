// Spreadsheet files: the RFC 4180 reader, the texts spreadsheet programs write (byte-order
// marks, UTF-16, Windows-1252), the layouts of Google Contacts, Outlook and this program, and
// exact round trips of any phone book through its own CSV export.
#include "TempFolder.h"
#include "store_helpers.h"

#include <csv.h>
#include <csv_book.h>
#include <phonebook_file.h>

#include <random>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Copies every record out of the callback, so that the rows can be compared after the reader has
// finished.
Rows RowsOf(std::string_view text) {
    Rows rows;
    csv::Read(text, [&](const std::vector<std::string>& fields) { rows.push_back(fields); });
    return rows;
}

// Covers all three line ends, a last record with and without one, and quoted fields that hold
// commas, doubled quotes and line ends. An unclosed quote loses nothing: the rest of the text
// becomes its field.
TEST(Csv, ReadsRecordsAsSpreadsheetProgramsWriteThem) {
    struct Case {
        const char* text;
        Rows rows;
    } cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"\"Smith, Anna\",\"say \"\"hi\"\"\"\r\n", {{"Smith, Anna", "say \"hi\""}}},
        {"\"two\r\nlines\",\"and\nthree\rkinds\"\r\n", {{"two\r\nlines", "and\nthree\rkinds"}}},
        {"a,,\r\n", {{"a", "", ""}}},
        {"\r\n\r\na\r\n\n", {{"a"}}},                       // empty lines are no records
        {"5\" disk,x\r\n", {{"5\" disk", "x"}}},            // a quote inside an unquoted field
        {"\"\",\" \"\r\n", {{"", " "}}},
        {"\"never closed,x\r\ny", {{"never closed,x\r\ny"}}}, // runs to the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsOf(c.text), c.rows) << c.text;
}

// Quotes appear for a comma, a quote, a line end or a space at either edge. Inside them each quote
// is doubled, so 5" disk is written as "5"" disk".
TEST(Csv, WritesAFieldQuotedOnlyWhenItMustBe) {
    EXPECT_EQ(csv::Field("Anna"), "Anna");
    // An empty field needs no quotes, because the reader gives the same empty text for nothing and
    // for a quoted nothing.
    EXPECT_EQ(csv::Field(""), "");
    EXPECT_EQ(csv::Field("Smith, Anna"), "\"Smith, Anna\"");
    EXPECT_EQ(csv::Field("5\" disk"), "\"5\"\" disk\"");
    EXPECT_EQ(csv::Field("a\nb"), "\"a\nb\"");
    EXPECT_EQ(csv::Field(" "), "\" \"");
    EXPECT_EQ(csv::Field("x "), "\"x \"");
    // One text with everything that forces quotes. The empty field written after it shows that the
    // reader finds the true end of the quoted one and still counts a last field with nothing in
    // it.
    std::string odd = " \"a\",\r\n\rb ";
    EXPECT_EQ(RowsOf(csv::Field(odd) + "," + csv::Field("")), (Rows{{odd, ""}}));
}

TEST(Csv, ReadsTheTextsOfEverySpreadsheetProgramAsUtf8) {
    // The two characters beyond ASCII tell the encodings apart. The euro sign is the single byte
    // 80 in Windows-1252 but 20AC in UTF-16, so a reader that took single bytes as Unicode numbers
    // would fail on it.
    std::string zoe = "Zo\xC3\xAB,\xE2\x82\xAC"; // "Zoë,€"
    struct Case {
        const char* what;
        // The UTF-16 texts hold zero bytes, so their lengths are given: five characters of two
        // bytes make 10, and the mark makes 12. Without a length the string would end at the first
        // zero.
        std::string bytes;
    } cases[] = {
        {"UTF-8", zoe},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + zoe},
        {"UTF-16LE with a byte-order mark", std::string("\xFF\xFEZ\0o\0\xEB\0,\0\xAC\x20", 12)},
        {"UTF-16BE with a byte-order mark", std::string("\xFE\xFF\0Z\0o\0\xEB\0,\x20\xAC", 12)},
        {"UTF-16LE without a byte-order mark", std::string("Z\0o\0\xEB\0,\0\xAC\x20", 10)},
        {"Windows-1252", "Zo\xEB,\x80"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8OfSpreadsheet(c.bytes), zoe) << c.what;
    // The choice is made within the text, not once for all of it: C3 AB is valid UTF-8 and stays,
    // the lone F6 is taken as Windows-1252 and becomes C3 B6.
    EXPECT_EQ(Utf8OfSpreadsheet("Zo\xC3\xAB \xF6"), "Zo\xC3\xAB \xC3\xB6") << "UTF-8 and Windows-1252 mixed";
}

// Contacts as a person reads them, whatever their order in the store.
std::vector<Contact> Imported(const std::string& csvText, CsvImport* result = nullptr) {
    // A new store for each call, so contacts from an earlier import cannot count as duplicates.
    Data book;
    CsvImport import = ImportCsv(book, csvText);
    if (result) *result = import;
    return Contents(book);
}

// Column names as Google Contacts exports them (its "Google CSV" layout), two contacts.
const char* kGoogle =
    "Name,Given Name,Additional Name,Family Name,Name Prefix,Name Suffix,Nickname,Birthday,"
    "Location,Notes,Group Membership,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,"
    "Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,Address 1 - Type,Address 1 - Formatted,"
    "Organization 1 - Type,Organization 1 - Name,Organization 1 - Title,Website 1 - Type,"
    "Website 1 - Value\r\n"
    "Anna Smith,Anna,,Smith,,,,1980-02-29,Paris,likes tea,* myContacts ::: Friends,* Home,"
    "anna@example.org,Mobile,+33 6 12 34 56 78,Work,+33 1 23 45 67 89,Home,"
    "\"12 Main St\nSpringfield\",,Acme,Engineer,,https://anna.example.org\r\n"
    ",Bob,,Jones,Dr.,,,,,,,,,Work,+1 555 0100 ::: +1 555 0101,,,,,,,,,\r\n";

// Column names as Outlook exports them (a subset in Outlook's order).
const char* kOutlook =
    "Title,First Name,Middle Name,Last Name,Suffix,Company,Department,Job Title,"
    "Business Street,Business City,Business Postal Code,Business Country/Region,"
    "Business Fax,Business Phone,Home Phone,Mobile Phone,Birthday,Categories,"
    "E-mail Address,E-mail Type,E-mail 2 Address,Notes,Web Page\r\n"
    ",Carla,M.,Diaz,,Globex,Sales,Manager,1 Market Sq,Lyon,69001,France,+33 4 00 00 00 01,"
    "+33 4 00 00 00 02,,+33 6 00 00 00 03,0/0/00,Customers;VIP,carla@globex.example,SMTP,,"
    "\"call\nafter 6\",\r\n"
    ",,,,,Initech,,,,,,,,,,,,,info@initech.example,SMTP,,,\r\n";

// The first phone becomes the number and its type decides the location; further phones go to the
// note, also those joined by ":::" in one field. Bob's empty Name is put together from prefix,
// given and family name. The myContacts group and the Location column's "Paris" leave no trace,
// and the line end in the address becomes a comma.
TEST(CsvImport, ReadsGoogleContactsColumns) {
    CsvImport import;
    std::vector<Contact> got = Imported(kGoogle, &import);
    EXPECT_TRUE(import.isTable);
    EXPECT_EQ(import.added, 2);
    EXPECT_EQ(got, (std::vector<Contact>{
                       {"Anna Smith", "+33 6 12 34 56 78", 'h',
                        "likes tea\nBirthday: 1980-02-29\nGroups: Friends\n"
                        "Email (home): anna@example.org\nPhone (work): +33 1 23 45 67 89\n"
                        "Address (home): 12 Main St, Springfield\nOrganization: Acme\n"
                        "Title: Engineer\nWeb: https://anna.example.org"},
                       {"Dr. Bob Jones", "+1 555 0100", 'w', "Phone (work): +1 555 0101"},
                   }));
}

// Carla's business phone becomes the number although a mobile phone is there too, and so the
// location is work. The birthday 0/0/00 counts as none. The second row has no person's name, so
// the company serves as the name and also stays in the note.
TEST(CsvImport, ReadsOutlookColumns) {
    std::vector<Contact> got = Imported(kOutlook);
    EXPECT_EQ(got, (std::vector<Contact>{
                       {"Carla M. Diaz", "+33 4 00 00 00 02", 'w',
                        "call\nafter 6\nOrganization: Globex\nTitle: Manager\n"
                        "Address (work): 1 Market Sq, Lyon, 69001, France\n"
                        "Phone (work, fax): +33 4 00 00 00 01\nPhone (cell): +33 6 00 00 00 03\n"
                        "Groups: Customers, VIP\nEmail: carla@globex.example"},
                       {"Initech", "No phone number", 'h', "Organization: Initech\nEmail: info@initech.example"},
                   }));
}

// A row of empty fields adds nothing, an empty phone gets the placeholder text, and an empty
// location counts as home. "phone only" stands last because the store orders by byte value,
// capitals before small letters.
TEST(CsvImport, ReadsItsOwnLayoutAsItIsWritten) {
    std::vector<Contact> got = Imported("Name,Phone,Location,Note\r\n"
                                        "\"Smith, Anna\",+1 555,WORK,\"two\r\nlines\"\r\n"
                                        "Bob,,HOME,\r\n"
                                        ",,,\r\n"
                                        "phone only,,,\r\n");
    EXPECT_EQ(got, (std::vector<Contact>{
                       {"Bob", "No phone number", 'h', ""},
                       {"Smith, Anna", "+1 555", 'w', "two\r\nlines"},
                       {"phone only", "No phone number", 'h', ""},
                   }));
}

// Separates a text without known columns, where isTable is false, from a table whose rows have
// neither name nor number, where isTable is true and the row is counted in empty.
TEST(CsvImport, SkipsWhatItCannotUse) {
    CsvImport import;
    EXPECT_TRUE(Imported("Color,Size\r\nred,4\r\n", &import).empty());
    EXPECT_FALSE(import.isTable);
    EXPECT_TRUE(Imported("", &import).empty());
    EXPECT_FALSE(import.isTable);
    EXPECT_TRUE(Imported("First Name,Last Name,Notes\r\n,,only a note\r\n", &import).empty());
    EXPECT_TRUE(import.isTable);
    EXPECT_EQ(import.empty, 1);
    EXPECT_EQ(CsvImportSummary(import), "0 contacts added, 1 row without a name or number skipped.");
}

// Both imports go into the same store, unlike those through Imported, so that the second one meets
// the contacts of the first.
TEST(CsvImport, SkipsContactsTheBookHoldsSoASecondImportAddsNothing) {
    Data book;
    EXPECT_EQ(ImportCsv(book, kGoogle).added, 2);
    CsvImport again = ImportCsv(book, kGoogle);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.duplicates, 2);
    EXPECT_EQ(book.count, 2);
    EXPECT_EQ(CsvImportSummary(again), "0 contacts added, 2 skipped as already in the phone book.");
}

// Rows follow the store's order. The old byte F6 in the second name is written as the UTF-8 pair
// C3 B6, so the export is valid UTF-8 even where the book is not.
TEST(CsvExport, WritesTheOwnLayoutInValidUtf8) {
    Data book;
    Add(book, {"Smith, Anna", "+1 555", 'w', "two\nlines \"quoted\""});
    Add(book, {"S\xF6ren", "1", 'h', ""}); // Windows-1252 bytes, as old books hold them
    // An empty list of places means the whole book; the {0} below selects the first contact alone.
    EXPECT_EQ(BookAsCsv(book, {}), "Name,Phone,Location,Note\r\n"
                                   "\"Smith, Anna\",+1 555,WORK,\"two\nlines \"\"quoted\"\"\"\r\n"
                                   "S\xC3\xB6ren,1,HOME,\r\n");
    EXPECT_EQ(BookAsCsv(book, {0}), "Name,Phone,Location,Note\r\n"
                                    "\"Smith, Anna\",+1 555,WORK,\"two\nlines \"\"quoted\"\"\"\r\n");
}

// Random UTF-8 texts with everything CSV must quote.
std::string RandomText(std::mt19937& random, bool line) {
    // The pieces are whole characters, so any sequence of them is valid UTF-8, and a CR may meet
    // an LF from the next piece.
    static const char* pieces[] = {"a", "Z", " ", ",", "\"", "\r", "\n", "\r\n", "é", "€", "😀",
                                   "0", "+", ";", "\t", "[", "]", "\\"};
    std::string text;
    // Zero pieces are allowed too, so empty names, numbers and notes occur.
    int n = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < n; i++) {
        std::string piece = pieces[random() % std::size(pieces)];
        // A name or number takes exactly one line of the book file, so pieces with a line end are
        // left out and the text gets shorter.
        if (line && (piece.find('\r') != std::string::npos || piece.find('\n') != std::string::npos))
            continue;
        text += piece;
    }
    return text;
}

TEST_F(TempFolder, AnyPhoneBookComesBackByteForByteFromItsCsvExport) {
    std::mt19937 random(20261226);
    for (int round = 0; round < 200; round++) {
        Data book;
        int n = std::uniform_int_distribution<int>(0, 8)(random);
        for (int i = 0; i < n; i++) {
            Contact c{RandomText(random, true), RandomText(random, true), random() % 2 ? 'h' : 'w',
                      RandomText(random, false)};
            // A note is kept up to its first "]" line end in the book file; stay inside that.
            if (c.note.find(']') != std::string::npos) c.note.clear();
            // The store may alter a text as it takes it in. The checks therefore compare two
            // stores with each other and never the result with c.
            Add(book, c);
        }
        Data back;
        // Every row has to arrive: one skipped as empty or as a duplicate would make the number
        // smaller than n.
        ASSERT_EQ(ImportCsv(back, BookAsCsv(book, {})).added, n) << "round " << round;
        // The file text holds all fields and the order of the contacts, so one comparison covers
        // both.
        ASSERT_EQ(PhoneBookFile::Text(back), PhoneBookFile::Text(book)) << "round " << round;
    }
}

} // namespace

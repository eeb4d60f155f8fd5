// Numbers as they leave the book: a contact's other numbers found in its note, and a number
// written as the clean tel: link another program is handed.
#include <gtest/gtest.h>

#include "note_numbers.h"
#include "phone_uri.h"

namespace {

TEST(NumbersInNote, FindsPhoneLinesAsImportWritesThemAndAsAPersonTypesThem) {
    // Six of these lines must give nothing: the e-mail, fair and address lines have no phone word
    // as their label, the fax line has no digits, "Phonebook" only begins like a phone word, and
    // one line lacks the colon.
    const std::string note = "Email (work): ann@example.org\n"
                             "Phone (cell): +33 6 12 34 56 78\n"
                             "Met at the fair: stand 12\n"
                             "mobile:555 0101  \r\n"
                             "TEL: (030) 1234-5\n"
                             "Telephone (home,voice): 0 800 12\n"
                             "Cell phone: 0711 22\n"
                             "Phone (fax): no digits here\n"
                             "Phonebook: 42\n"
                             "Phone 555 7777 (no colon)\n"
                             "Address: 12 Phone Street\n";
    std::vector<NoteNumber> found = NumbersInNote(note);
    // Standard pairs compare and print in gtest as they are, so one check covers labels, numbers
    // and their order.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const NoteNumber& n : found)
        pairs.emplace_back(n.label, n.number);
    // Labels keep their case and brackets, numbers their inner spacing; the blanks and \r after
    // "555 0101" are gone.
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{
                         {"Phone (cell)", "+33 6 12 34 56 78"},
                         {"mobile", "555 0101"},
                         {"TEL", "(030) 1234-5"},
                         {"Telephone (home,voice)", "0 800 12"},
                         {"Cell phone", "0711 22"},
                     }));
}

TEST(NumbersInNote, LeavesOutTheStoredNumberRepeatsProseAndMoreThanItsLimit) {
    // The stored number and a repeat of an earlier line, written another way, are not offered
    // again.
    EXPECT_TRUE(NumbersInNote("Phone: 07-11-22\nMobile: 07 11 22", "07 11 22").empty());
    // Both lines come down to 55501, so the first one stands. The stored "1" hides neither, though
    // both end in it: whole numbers are compared.
    std::vector<NoteNumber> once = NumbersInNote("Phone: 555 01\nMobile: 55501\n", "1");
    ASSERT_EQ(once.size(), 1u);
    EXPECT_EQ(once[0].label, "Phone");

    EXPECT_TRUE(NumbersInNote("").empty());
    // An overlong number or label drops its line whole; nothing is offered shortened.
    EXPECT_TRUE(NumbersInNote("Phone: " + std::string(300, '5')).empty());
    EXPECT_TRUE(NumbersInNote(std::string(300, 'P') + "hone: 555").empty());

    std::string many;
    // Each number differs, so none is lost as a repeat and only the limit can shorten the list.
    for (int i = 0; i < 40; i++)
        many += "Phone: " + std::to_string(1000 + i) + "\n";
    std::vector<NoteNumber> first = NumbersInNote(many);
    ASSERT_EQ(first.size(), kMaxNoteNumbers);
    // The lines kept are the first in the note, so the last has index kMaxNoteNumbers - 1.
    EXPECT_EQ(first.back().number, std::to_string(1000 + kMaxNoteNumbers - 1));
}

TEST(TelUriOf, KeepsOnlyWhatRfc3966AllowsInANumber) {
    const struct {
        const char* number;
        // Empty when the number has no digit, never a bare "tel:". Otherwise a run of blanks and
        // dropped characters between digits leaves one hyphen, and none beside a bracket: "(030)
        // 1234-5" gives "(030)1234-5".
        const char* uri;
    } cases[] = {
        {"+33 1 23 45 67", "tel:+33-1-23-45-67"},
        {"+33 (0)1 23-45.67", "tel:+33(0)1-23-45.67"},
        {"555 0199 ext. 4", "tel:555-0199;ext=4"},
        {"555-0199 Ext=42", "tel:555-0199;ext=42"},
        {"*31#0800", "tel:*31#0800"},
        {"  0711\t22  ", "tel:0711-22"},
        {"1+2", "tel:1-2"}, // a plus only before the first digit
        {"(030) 1234-5", "tel:(030)1234-5"},
        {"112\t\t00-900", "tel:112-00-900"},
        {"555;phone-context=evil.example;rm -rf ~ `id` $(id) |&><'\"\\ 0100",
         "tel:555-0100"},
        {"phone-context 12", "tel:12"},
        {"Zoë 555 é 01", "tel:555-01"},
        {"no digits", ""},
        {"+-()", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Names the input in a failure message, since the cases carry no titles.
        SCOPED_TRACE(c.number);
        EXPECT_EQ(TelUriOf(c.number), c.uri);
    }
}

} // namespace

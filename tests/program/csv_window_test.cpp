// Spreadsheets in the window: File > Import CSV ... adds the rows as one step that Undo takes
// back, and Export CSV ... writes every contact or the selected rows.
#include "ProgramFixture.h"

#include <FilePanel.h>

#include "commands.h"
#include "data.h"
#include <TestingHooks.h>

namespace {

using CsvWindow = RunningProgram;

// Moe has no last name and must come out as "Moe" without a trailing blank, while Zed has a number
// only under Mobile Phone.
const char* const kOutlookRows = "First Name,Last Name,Business Phone,Mobile Phone,E-mail Address\r\n"
                                 "Abe,Alpha,1,+33 6,abe@example.org\r\n"
                                 "Moe,,3,,\r\n"
                                 "Zed,Zulu,,2,\r\n";

TEST_F(CsvWindow, ImportAddsTheRowsWithOneSummaryAndUndoTakesThemBack) {
    // This contact shares name and number with the file's second row but has a note of its own;
    // the row still counts as already present.
    FillStore({{"Moe", "3", 'h', "already here"}});
    std::string path = HomePath("contacts.csv");
    WriteFile(path, kOutlookRows);
    ChooseAndConfirm(MSG_CSV_IMPORT, {path});
    EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_OPEN_PANEL);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "CSV import of contacts.csv:\n2 contacts added, 1 skipped as "
                              "already in the phone book.");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Abe Alpha", "Moe", "Zed Zulu"}));
    // Abe's row has two numbers: the mobile one and the address become labelled lines in the note,
    // and the business number 1 is not repeated there.
    EXPECT_EQ(std::string(database->people[0]->note), "Phone (cell): +33 6\nEmail: abe@example.org");
    EXPECT_EQ(database->people[0]->location, 'w');
    EXPECT_FALSE(Saved);

    // A single undo must remove both added rows and leave the Moe who was there before.
    Send(MSG_UNDO);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Moe"});
}

TEST_F(CsvWindow, AFileThatIsNoListOfContactsChangesNothing) {
    FillStore({{"Moe", "3", 'h', ""}});
    std::string path = HomePath("colors.csv");
    WriteFile(path, "Color,Size\r\nred,4\r\n");
    ChooseAndConfirm(MSG_CSV_IMPORT, {path});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, "colors.csv is not a list of contacts: its first row names no "
                              "column such as Name or Phone.");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Moe"});
    // A refused file must not mark the book as changed.
    EXPECT_TRUE(Saved);
}

TEST_F(CsvWindow, ExportWritesEveryContactOrTheSelectedRows) {
    FillStore({{"Abe", "1", 'h', ""}, {"Bea", "2", 'w', "n"}, {"Cat", "3", 'h', ""}});
    struct Case {
        // Zero-based list rows. One selected row, as in {1}, still exports all three contacts;
        // two, as in {0, 2}, limit the export to themselves.
        std::vector<int32> rows;
        std::string csv;
    } cases[] = {
        {{1}, "Name,Phone,Location,Note\r\nAbe,1,HOME,\r\nBea,2,WORK,n\r\nCat,3,HOME,\r\n"},
        {{0, 2}, "Name,Phone,Location,Note\r\nAbe,1,HOME,\r\nCat,3,HOME,\r\n"},
    };
    for (const Case& c : cases) {
        // The plain click has to drop the selection left by the previous case, or Bea would show
        // up in the second export.
        ClickRow(c.rows[0]);
        for (size_t i = 1; i < c.rows.size(); i++)
            ClickRow(c.rows[i], true);
        // Both cases write to the same path, so the shorter second export must fully replace the
        // first.
        std::string out = HomePath("out.csv");
        ChooseAndConfirm(MSG_CSV_EXPORT, {out});
        EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_SAVE_PANEL);
        EXPECT_EQ(ReadFile(out), c.csv);
    }
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(Saved);
}

} // namespace

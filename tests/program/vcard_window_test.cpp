// vCards in the window: File > Import vCard ... and Export vCard ..., .vcf files dropped on the
// window or opened as documents, and rows dragged out as vCards for other programs.
#include "ProgramFixture.h"

#include <filesystem>

#include <AppDefs.h>
#include <FilePanel.h>
#include <Message.h>
#include <View.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "EventLoop.h"
#include "Item.h"
#include "MyColumnListView.h"
#include "commands.h"
#include "data.h"
#include "vcard.h"
#include "vindara.h"
#include <TestingHooks.h>

namespace {

// The second card has no FN, so its shown name has to be built from N: "Alpha;Abe" is family name,
// then given name, and becomes "Abe Alpha". The two cards also differ in how they mark the number,
// TYPE=work against a bare HOME.
const char* const kCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zed Zulu\r\nTEL;TYPE=work:2\r\n"
                           "EMAIL:zed@example.org\r\nEND:VCARD\r\n"
                           "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Alpha;Abe\r\nTEL;HOME:1\r\n"
                           "END:VCARD\r\n";
const char* const kMoreCards = "begin:vcard\nversion:4.0\nfn:Moe\ntel:3\nend:vcard\n"
                               "BEGIN:VCARD\nFN:Broken\nno colon here\nEND:VCARD\n";

class VCardWindow : public RunningProgram {
protected:
    std::string Home(const std::string& name, const std::string& bytes) {
        std::string path = HomePath(name);
        WriteFile(path, bytes);
        return path;
    }
    // Without an alert this gives an empty text, so a comparison fails cleanly instead of calling
    // back() on an empty vector.
    std::string LastAlert() const { return alerts.empty() ? "" : alerts.back().text; }
};

// Two cards from a.vcf and "Broken" from b.vcf make the 3 added. Moe with number 3 counts as
// already there although the stored note differs. The refused photo.jpg is named in the same alert
// but not counted among the "2 files".
TEST_F(VCardWindow, ImportMenuAddsEveryChosenFileWithOneSummary) {
    FillStore({{"Moe", "3", 'h', "already here"}});
    ASSERT_TRUE(Saved);
    ChooseAndConfirm(MSG_VCARD_IMPORT, {Home("a.vcf", kCards), Home("b.vcf", kMoreCards),
                                        Home("photo.jpg", "\xFF\xD8\xFF")});
    EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_OPEN_PANEL);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(LastAlert(), "vCard import of 2 files:\n3 contacts added, 1 skipped as already in "
                           "the phone book, 1 line skipped (line 8: no colon; the rest of the "
                           "card was kept).\nphoto.jpg is not a vCard file.");
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(RowNames(),
              (std::vector<std::string>{"Abe Alpha", "Broken", "Moe", "Zed Zulu"}));
    // Index 3 is Zed Zulu, last in name order though first in a.vcf. His e-mail address ends up in
    // the note.
    EXPECT_EQ(std::string(database->people[3]->note), "Email: zed@example.org");
    EXPECT_EQ(database->people[3]->location, 'w');
    EXPECT_FALSE(Saved);
}

TEST_F(VCardWindow, AFileThatIsNoVCardIsRefusedAndChangesNothing) {
    FillStore({{"Moe", "3", 'h', ""}});
    // These bytes are the phone book text that another test drops as book.pbk. The .vcf ending
    // alone does not make a file a vCard; its content is checked too.
    ChooseAndConfirm(MSG_VCARD_IMPORT, {Home("book.vcf", "Moe\n3\nh\n\n\n")});
    EXPECT_EQ(LastAlert(), "Nothing was imported.\nbook.vcf is not a vCard file.");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Moe"});
    EXPECT_TRUE(Saved);
}

// Zero bytes are told apart from wrong content: the message speaks of missing contacts, not of a
// file that is no vCard.
TEST_F(VCardWindow, AnEmptyFileIsSaidToHoldNoContacts) {
    FillStore({{"Moe", "3", 'h', ""}});
    ChooseAndConfirm(MSG_VCARD_IMPORT, {Home("empty.vcf", "")});
    EXPECT_EQ(LastAlert(), "Nothing was imported.\nThere are no contacts in empty.vcf.");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Moe"});
    EXPECT_TRUE(Saved);
}

TEST_F(VCardWindow, ExportWritesEveryContactOrTheSelectedRows) {
    FillStore({{"Abe", "1", 'h', ""}, {"Bea", "2", 'w', "n"}, {"Cat", "3", 'h', ""}});
    struct Case {
        std::vector<int32> rows;
        // A single selected row exports the whole book, so row 1 gives all three names. Two
        // selected rows export just themselves: rows 0 and 2 give Abe and Cat.
        std::vector<std::string> names;
    } cases[] = {{{1}, {"Abe", "Bea", "Cat"}}, {{0, 2}, {"Abe", "Cat"}}};
    for (const Case& c : cases) {
        // The plain click starts a new selection, which drops the row left from the round before;
        // the clicks with true add to it.
        ClickRow(c.rows[0]);
        for (size_t i = 1; i < c.rows.size(); i++)
            ClickRow(c.rows[i], true);
        std::string out = HomePath("out.vcf");
        // Both rounds write the same out.vcf, so the second must replace the first's three cards,
        // and without raising an alert.
        ChooseAndConfirm(MSG_VCARD_EXPORT, {out});
        EXPECT_EQ(FilePanelsShownForTesting()[0].mode, B_SAVE_PANEL);
        std::vector<std::string> names;
        for (const vcard::Card& card : vcard::ReadAll(ReadFile(out)))
            names.push_back(card.Find("FN")->Text());
        EXPECT_EQ(names, c.names);
    }
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(Saved);
}

TEST_F(VCardWindow, DroppedVCardsAreImportedBesidePhoneBooks) {
    std::string book = Home("book.pbk", "Moe\n3\nh\n\n\n");
    // The ending is matched in upper case too. The phone book goes its own way: Moe appears in the
    // list, but the summary names a.VCF alone.
    DropFiles({Home("a.VCF", kCards), book});
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(LastAlert(), "vCard import of a.VCF:\n2 contacts added.");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Abe Alpha", "Moe", "Zed Zulu"}));
    EXPECT_FALSE(Saved);
}

TEST_F(VCardWindow, VCardDocumentsAreImportedIntoTheOpenPhoneBook) {
    BMessage refs(B_REFS_RECEIVED);
    // Both files travel in one message and must lead to one alert, not one per file. The store was
    // not filled here, so Moe is added this time instead of skipped.
    for (const std::string& path : {Home("a.vcf", kCards), Home("b.vcf", kMoreCards)}) {
        entry_ref ref(path.c_str());
        refs.AddRef("refs", &ref);
    }
    app->PostMessage(&refs);
    ProcessEvents();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(RowNames(),
              (std::vector<std::string>{"Abe Alpha", "Broken", "Moe", "Zed Zulu"}));
}

class VCardDragOut : public VCardWindow {
protected:
    void SetUp() override {
        VCardWindow::SetUp();
        SetDragRecorderForTesting(
            [this](const DragRecord& record) { drags.push_back(record); });
    }
    void TearDown() override {
        // The recorder captures this, so it is taken out before the fixture goes; a later drag
        // would otherwise call into a dead object.
        SetDragRecorderForTesting({});
        VCardWindow::TearDown();
    }
    // Looks at the first recorded drag only, so a test clears drags before the next one. With no
    // drag recorded, at(0) throws.
    std::string Format(const std::string& type) {
        for (const BView::DragFormat& f : drags.at(0).formats)
            if (f.type == type) return f.bytes;
        return "<none>";
    }
    std::vector<DragRecord> drags;
};

TEST_F(VCardDragOut, RowsTravelAsVCardTextAndAsAFile) {
    FillStore({{"Abe", "1", 'h', ""}, {"Bea Baker", "2", 'w', "desk"}, {"Cat", "3", 'h', ""}});
    ClickRow(1);
    ClickRow(2, true);
    // The drag starts on row 1 but carries the whole selection, rows 1 and 2, in list order.
    DragRow(1);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].message.what, uint32(MSG_DRAG_ADD));
    std::string cards = Format("text/vcard");
    std::vector<vcard::Card> read = vcard::ReadAll(cards);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Find("FN")->Text(), "Bea Baker");
    EXPECT_EQ(read[0].Find("NOTE")->Text(), "desk");
    EXPECT_EQ(read[1].Find("FN")->Text(), "Cat");

    std::string list = Format("text/uri-list");
    ASSERT_EQ(list.substr(0, 7), "file://");
    ASSERT_EQ(list.substr(list.size() - 2), "\r\n");
    std::string path = list.substr(7, list.size() - 9);
    EXPECT_EQ(path.substr(path.size() - 13), "/Contacts.vcf");
    EXPECT_EQ(ReadFile(path), cards);

    // One row: the file is named after the contact, and the previous drag's file is gone.
    drags.clear();
    ClickRow(1);
    DragRow(1);
    std::string one = Format("text/uri-list");
    ASSERT_EQ(one.substr(one.size() - 18), "/Bea%20Baker.vcf\r\n");
    std::string folder = one.substr(7, one.size() - 25);
    EXPECT_EQ(ReadFile(folder + "/Bea Baker.vcf"), Format("text/vcard"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace

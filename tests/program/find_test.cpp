// Find as you type: Ctrl+F or "/" opens the find field, each keystroke narrows the rows (name,
// number or note; case and accents ignored; digits regardless of punctuation), Escape shows
// every contact again with the selection kept in view, and while narrowed every command acts
// on the contacts shown.
#include "ProgramFixture.h"

#include <FilePanel.h>
#include <Message.h>
#include <SerialPort.h>
#include <TextControl.h>
#include <View.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "EditWindow.h"
#include "EventLoop.h"
#include "Item.h"
#include "MainView.h"
#include "MainWindow.h"
#include "MyColumnListView.h"
#include "NoteWindow.h"
#include "PseudoTerminal.h"
#include "commands.h"
#include "confloadsave.h"
#include "contact_search.h"
#include "data.h"
#include "vcard.h"
#include <TestingHooks.h>

namespace {

class Find : public RunningProgram {
protected:
    void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Main()->Widget()->activateWindow();
        ProcessEvents();
        QTest::keyClick(widget, key, modifiers);
        ProcessEvents();
    }
    QLineEdit* Field() { return View()->FindField()->Widget()->findChild<QLineEdit*>(); }
    // Ctrl+F, then the text typed key by key.
    void Type(const std::string& text) {
        if (!View()->Finding()) Press(Main()->Widget(), Qt::Key_F, Qt::ControlModifier);
        for (QChar c : QString::fromStdString(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Field(), &press);
            ProcessEvents();
        }
    }
    std::string SelectedName() {
        int32 row = List()->CurrentSelection(0);
        return row < 0 ? "" : static_cast<Item*>(List()->ItemAt(row))->Text(1);
    }
    bool RowInView(int32 row) {
        BRect frame = List()->ItemFrame(row);
        return frame.top >= 0 && frame.bottom <= List()->Bounds().bottom;
    }
    void ClearField() {
        QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Field(), Qt::Key_Backspace);
        ProcessEvents();
    }

    const std::vector<Contact> kBook = {
        {"Ánna Smith", "555 0100", 'h', ""},     {"Bob Stone", "555 0199", 'w', "Banana bread"},
        {"Jeanne Doe", "07 11 22", 'h', "work"}, {"Zoë Keller", "+33 1 23 45", 'w', "ÉCOLE"},
        {"chris", "no number", 'h', ""},
    };
};

TEST_F(Find, EachKeystrokeNarrowsByNameNumberOrNoteIgnoringCaseAndAccents) {
    FillStore(kBook);
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    } cases[] = {
        {"an", {"Bob Stone", "Jeanne Doe", "Ánna Smith"}},
        {"ANNA", {"Ánna Smith"}},
        {"zoe", {"Zoë Keller"}},
        {"école", {"Zoë Keller"}},
        {"12345", {"Zoë Keller"}},
        {"1 23", {"Zoë Keller"}},
        {"0711", {"Jeanne Doe"}},
        {"555 01", {"Bob Stone", "Ánna Smith"}},
        {"qqq", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(RowNames(), c.rows);
        ClearField();
        EXPECT_EQ(RowNames().size(), kBook.size()) << "an empty field shows every contact";
    }
}

TEST_F(Find, EveryWordMustMatchSomewhereInAnyOrder) {
    FillStore({{"Anna Bernard", "0000179", 'h', ""},
               {"Anna Lind", "0000180", 'w', "met at the bakery"},
               {"Bernard Anton", "+33 1 23 45", 'h', "cousin of anna"},
               {"Carl", "0000179 2", 'h', ""}});
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
        bool noticeShown;
    } cases[] = {
        {"anna 0000179", {"Anna Bernard"}, false},
        {"0000179 ANNA", {"Anna Bernard"}, false},
        {"  bernard   anna ", {"Anna Bernard", "Bernard Anton"}, false},
        // A word may be in the note, another in the name or the number.
        {"bakery lind", {"Anna Lind"}, false},
        {"cousin 12345", {"Bernard Anton"}, false},
        {"anna 1 23", {"Bernard Anton"}, false},
        // Each part of a number typed with spaces is a word of its own.
        {"0000179 2", {"Carl"}, false},
        {"anna zebra", {}, true},
        {"qqq", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(RowNames(), c.rows);
        ASSERT_NE(View()->NoMatchNotice(), nullptr);
        EXPECT_EQ(!View()->NoMatchNotice()->IsHidden(), c.noticeShown);
        ClearField();
        EXPECT_TRUE(View()->NoMatchNotice()->IsHidden()) << "an empty field shows every contact";
    }
    // The notice sits over the list's rows, and goes with the find.
    Type("zebra");
    EXPECT_FALSE(View()->NoMatchNotice()->IsHidden());
    EXPECT_EQ(View()->NoMatchNotice()->Parent(), List());
    EXPECT_STREQ(View()->NoMatchNotice()->Name(), "NoMatch");
    Press(Field(), Qt::Key_Escape);
    EXPECT_TRUE(View()->NoMatchNotice()->IsHidden());
}

// The rows change in place as the text does: a key typed at the end keeps the rows still
// found, Backspace and a change inside the text bring rows back; every row shows the contact
// the list says it shows, and the contact selected stays selected while it is shown.
TEST_F(Find, BackspaceAndChangesInsideTheTextShowWhatTheTextFinds) {
    FillStore({{"Anna Bernard", "0000179", 'h', ""},
               {"Anna Lind", "0000180", 'w', "met at the bakery"},
               {"Bernard Anton", "+33 1 23 45", 'h', "cousin of anna"},
               {"Carl", "0000179 2", 'h', ""}});
    auto rowsMatchTheStore = [&] {
        for (int32 row = 0; row < List()->CountItems(); row++) {
            int32 index = List()->StoreIndex(row);
            if (index < 0 || static_cast<Item*>(List()->ItemAt(row))->Text(1) !=
                                 std::string(database->people[index]->name))
                return false;
        }
        return true;
    };
    Type("anna 0000179");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Anna Bernard"}));
    for (int i = 0; i < 8; i++)
        QTest::keyClick(Field(), Qt::Key_Backspace);
    ProcessEvents();
    EXPECT_EQ(Field()->text(), "anna");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Anna Bernard", "Anna Lind", "Bernard Anton"}));
    EXPECT_TRUE(rowsMatchTheStore());
    EXPECT_EQ(SelectedName(), "Anna Bernard") << "the contact selected is still selected";
    Type(" ber");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Anna Bernard", "Bernard Anton"}));
    // "anna ber" becomes "carl ber": rows go and come at once.
    QTest::keyClick(Field(), Qt::Key_Home);
    for (int i = 0; i < 4; i++)
        QTest::keyClick(Field(), Qt::Key_Delete);
    ProcessEvents();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Anna Bernard", "Bernard Anton"}))
        << "\" ber\" finds them";
    QTest::keyClicks(Field(), "0000179");
    ProcessEvents();
    EXPECT_EQ(Field()->text(), "0000179 ber");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Anna Bernard"}));
    QTest::keyClick(Field(), Qt::Key_End);
    for (int i = 0; i < 4; i++)
        QTest::keyClick(Field(), Qt::Key_Backspace);
    ProcessEvents();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Anna Bernard", "Carl"}));
    EXPECT_TRUE(rowsMatchTheStore());
    // A row brought back is drawn and chosen like any other.
    List()->Select(1);
    EXPECT_EQ(SelectedName(), "Carl");
    ClearField();
    EXPECT_EQ(RowNames().size(), 4u);
    EXPECT_TRUE(rowsMatchTheStore());
    EXPECT_EQ(SelectedName(), "Carl");
}

TEST_F(Find, SlashInTheListOpensTheFieldAndEscapeKeepsTheSelectionInView) {
    std::vector<Contact> many;
    for (int i = 0; i < 300; i++)
        many.push_back({"Person " + std::to_string(1000 + i), std::to_string(i), 'h', ""});
    FillStore(many);
    Press(List()->Widget(), Qt::Key_Slash);
    ASSERT_TRUE(View()->Finding());
    EXPECT_FALSE(View()->FindField()->IsHidden());
    EXPECT_TRUE(Field()->hasFocus());
    EXPECT_EQ(Field()->text(), "");
    Type("12");
    // "Person 1012", "Person 1120" .. "Person 1129", "Person 1212": and the numbers 12, 112 ..
    ASSERT_GT(List()->CountItems(), 5);
    int32 last = List()->CountItems() - 1;
    List()->Select(last, false);
    std::string chosen = SelectedName();
    Press(Field(), Qt::Key_Escape);
    EXPECT_FALSE(View()->Finding());
    EXPECT_TRUE(View()->FindField()->IsHidden());
    EXPECT_EQ(List()->CountItems(), 300);
    EXPECT_EQ(SelectedName(), chosen);
    EXPECT_TRUE(RowInView(List()->CurrentSelection(0)));
    EXPECT_EQ(List()->StoreIndex(List()->CurrentSelection(0)), List()->CurrentSelection(0));
}

TEST_F(Find, CommandsActOnTheContactsShown) {
    FillStore(kBook);
    PseudoTerminal modem(kModemOk);
    ASSERT_TRUE(modem.IsOpen());
    Type("oe"); // Jeanne Doe and Zoë Keller: store indexes 1 and 2
    ASSERT_EQ(RowNames(), (std::vector<std::string>{"Jeanne Doe", "Zoë Keller"}));
    List()->Select(0); // row 0 of the whole book is Bob Stone
    ASSERT_EQ(SelectedName(), "Jeanne Doe");

    Send(MSG_NOTE);
    NoteWindow* note = Newest<NoteWindow>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(std::string(note->Title()), "Note for Jeanne Doe");

    Send(MSG_EDIT);
    EditWindow* edit = Newest<EditWindow>();
    ASSERT_NE(edit, nullptr);
    auto* name = dynamic_cast<BTextControl*>(edit->FindView("Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->Text(), "Jeanne Doe");

    COM = modem.Path().c_str();
    alerts.clear();
    Send(MSG_DIAL);
    EXPECT_EQ(modem.Read(14), "AT\rATDT071122\r");
    ASSERT_TRUE(WaitUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(modem.Read(5), "ATH0\r");

    // The letter key looks among the rows shown: Zoë is row 1 here, contact 2 of the store.
    Press(List()->Widget(), Qt::Key_Z);
    EXPECT_EQ(SelectedName(), "Zoë Keller");
    EXPECT_EQ(List()->CurrentSelection(0), 1);

    // Export of several selected rows writes those contacts.
    List()->Select(0);
    List()->Select(1, true);
    ClearFilePanelsShownForTesting();
    Send(MSG_VCARD_EXPORT);
    ASSERT_TRUE(ConfirmNewestFilePanelForTesting({HomePath("shown.vcf")}));
    ProcessEvents();
    std::vector<std::string> exported;
    for (const vcard::Card& card : vcard::ReadAll(ReadFile(HomePath("shown.vcf"))))
        exported.push_back(card.Find("FN")->Text());
    EXPECT_EQ(exported, (std::vector<std::string>{"Jeanne Doe", "Zoë Keller"}));

    // Delete takes the selected contacts out of the store, and the rows stay in step.
    Send(MSG_DELETE);
    EXPECT_EQ(RowNames(), std::vector<std::string>{});
    std::vector<std::string> names;
    for (int32 i = 0; i < database->count; i++)
        names.push_back(database->people[i]->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bob Stone", "chris", "Ánna Smith"}));
    ClearField(); // the find reads the changed store
    EXPECT_EQ(RowNames(), names);
    Type("o");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Bob Stone", "chris"}));
    List()->Select(1);
    Send(MSG_DELETE);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Bob Stone"});
    EXPECT_EQ(database->count, 2);
    EXPECT_EQ(List()->StoreIndex(0), 0);
}

TEST_F(Find, DraggedRowsCarryTheContactsShown) {
    FillStore(kBook);
    std::vector<DragRecord> drags;
    SetDragRecorderForTesting([&](const DragRecord& r) { drags.push_back(r); });
    Type("oe"); // Jeanne Doe and Zoë Keller, rows 0 and 1, store indexes 1 and 2
    List()->Select(0);
    List()->Select(1, true);
    DragRow(1);
    SetDragRecorderForTesting({});
    ASSERT_EQ(drags.size(), 1u);
    std::vector<std::string> names;
    const char* name = nullptr;
    for (int32 i = 0; drags[0].message.FindString("Name", i, &name) == B_OK; i++)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Jeanne Doe", "Zoë Keller"}));
    std::vector<std::string> cards;
    for (const BView::DragFormat& f : drags[0].formats)
        if (f.type == "text/vcard")
            for (const vcard::Card& card : vcard::ReadAll(f.bytes))
                cards.push_back(card.Find("FN")->Text());
    EXPECT_EQ(cards, names);
}

TEST_F(Find, AContactSelectedThatTheFindHidesEndsTheFind) {
    FillStore(kBook);
    Type("bob");
    ASSERT_EQ(RowNames(), std::vector<std::string>{"Bob Stone"});
    BMessage select(MSG_INDEX);
    select.AddInt32("index", 2); // Zoë, as an add or edit window asks after a change
    Send(select);
    EXPECT_FALSE(View()->Finding());
    EXPECT_EQ(SelectedName(), "Zoë Keller");
}

TEST(FindFolding, LettersLoseCaseAndAccentsAndControlBytesBecomeSpaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"ÀÉÎÕÜ àéîõü Çç Ññ", "aeiou aeiou cc nn"},
        {"Straße Æther Œuvre", "strasse aether oeuvre"},
        {"Łódź Škoda Ÿ", "lodz skoda y"},
        {"a\nb\tc\x7f", "a b c "},
        {"×÷ \xFF\xC3", "×÷ \xFF\xC3"},
        {"Ωμέγα ΟΔΥΣΣΕΥΣ Ϊ ΰ", "ωμεγα οδυσσευσ ι υ"},
        {"ПЕТРОВ Ёлка Їжак", "петров елка їжак"},
        {"\xCE\xFF \xD3", "\xCE\xFF \xD3"},
    };
    for (auto [text, folded] : cases)
        EXPECT_EQ(FoldForSearch(text), folded) << text;
}

} // namespace

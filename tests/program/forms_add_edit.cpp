// The add and edit windows, driven through the running program: the form as it opens, typing
// and confirming, the missing-field alert, capitalisation, Cancel and the close box, and an
// edit window whose contact moved or went away while it was open.
#include "ProgramFixture.h"

#include "data.h"

#include <filesystem>
#include <string>
#include <vector>

#include <AppDefs.h>
#include <Button.h>
#include <Message.h>
#include <RadioButton.h>
#include <ScrollView.h>
#include <StringView.h>
#include <TextControl.h>
#include <TextView.h>
#include <Window.h>

#include "AddWindow.h"
#include "EditWindow.h"
#include "EventLoop.h"
#include "MyColumnListView.h"
#include "Skin.h"
#include "commands.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace {

// The tests compare these three texts with the whole alert, so the space after the line break in
// the first two counts as well.
const char* kAddMissing = "To Add a Person,\n You Must enter a Name and a Phone Number";
const char* kEditMissing = "To Edit a Person,\n You Must enter a Name and a Phone Number";
const char* kGone = "This contact is no longer in the phone book:\nnothing was changed.";

// A contact copied out of the store. It owns its strings, so a list taken before an action can
// still be compared after the store has changed or freed the contact. Equality goes field by
// field.
struct Stored {
    std::string name, tel;
    char location;
    std::string note;
    bool operator==(const Stored&) const = default;
};

// googletest finds this by argument lookup and uses it to print a Stored when a comparison fails,
// so it has to stay in the namespace of Stored.
void PrintTo(const Stored& s, std::ostream* os) {
    *os << '{' << s.name << ", " << s.tel << ", " << s.location << ", " << s.note << '}';
}

// Copies the contacts in store order, so comparing two results checks the sorting as well as the
// contents. Building a std::string from a null pointer is not allowed, so each contact needs a
// name, number and note that are at least empty texts.
std::vector<Stored> StoreContents() {
    std::vector<Stored> out;
    for (int32 i = 0; i < database->count; i++) {
        const Person* p = database->people[i];
        out.push_back({p->name, p->tel, p->location, p->note});
    }
    return out;
}

// Gives null both when no view has this name and when the view is of another type. The layout
// checks test for that; the typing helpers use the result directly and so need a field that
// exists.
template <typename T> T* Find(BWindow* window, const char* name) {
    return dynamic_cast<T*>(window->FindView(name));
}

// Key events have to reach the Qt line edit inside the control, not the widget that also holds the
// label, so the tests type into this one.
QLineEdit* LineOf(BTextControl* control) {
    return control->Widget()->findChild<QLineEdit*>();
}

class Forms : public RunningProgram {
protected:
    // The form is picked up as the newest AddWindow right after the command, so with several open
    // each call gives the one it has just opened.
    AddWindow* OpenAdd() {
        Send(MSG_ADD);
        return Newest<AddWindow>();
    }
    // Selects the row and presses the main window's Edit button.
    EditWindow* OpenEdit(int32 row) {
        // The edit command takes its contact from the list's selection, so the row must be
        // selected before the command is sent. The selection stays there afterwards: a test that
        // looks at the selection later has to allow for this call having moved it.
        List()->Select(row);
        ProcessEvents();
        Send(MSG_EDIT);
        return Newest<EditWindow>();
    }
    // Only compares addresses and never looks into the window, so it can be asked about a window
    // that has already closed and been destroyed.
    bool IsOpen(BWindow* window) const {
        for (BWindow* w : OtherWindows())
            if (w == window) return true;
        return false;
    }
    // Replaces a field's text as the user would: select all, then type.
    static void Type(BWindow* window, const char* field, const std::string& text) {
        QLineEdit* line = LineOf(Find<BTextControl>(window, field));
        // The old text is deleted in a step of its own so that an empty text clears the field.
        // Typing over the selection alone would leave the old text in place when there is nothing
        // to type, and the missing-field tests depend on the field being emptied.
        line->selectAll();
        line->del();
        TypeInto(line, text);
    }
    // Types each character; letters beyond ASCII arrive as typed text, as an input method
    // sends them.
    static void TypeInto(QWidget* widget, const std::string& text) {
        // The text is decoded first, so "é", two bytes in UTF-8, becomes one QChar and one key
        // event. A character outside the basic plane would arrive as two halves.
        for (QChar c : QString::fromUtf8(text.c_str())) {
            // QTest can turn an ASCII character into a key code by itself. Other letters have no
            // such code here, so they go as an unknown key that carries the text.
            if (c.unicode() < 128)
                QTest::keyClick(widget, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    // Replaces the whole note. An empty text splits into one empty line, so nothing is typed after
    // the deletion and the note stays empty.
    static void TypeNote(BWindow* window, const std::string& text) {
        QTextEdit* editor = Find<BTextView>(window, "Note")->Editor();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        for (QString line : QString::fromUtf8(text.c_str()).split('\n')) {
            // Return goes between lines, not before the first one: the cursor is at 0 when typing
            // starts. For "a\nb" it is at 0 before "a" and at 1 before "b", so Return is pressed
            // once. A line feed at the very start of the text therefore types nothing.
            if (editor->textCursor().position() > 0) QTest::keyClick(editor, Qt::Key_Return);
            TypeInto(editor, line.toStdString());
        }
    }
    // Clicks a radio button on its round mark, where a person aims.
    static void ClickRadio(BWindow* window, const char* name) {
        QWidget* radio = window->FindView(name)->Widget();
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        ProcessEvents();
    }
    static std::string TextOf(BWindow* window, const char* field) {
        return Find<BTextControl>(window, field)->Text();
    }
    // The button is looked up by its view name, not its label: the edit form's confirm button is
    // named "Edit" although it reads "Ok".
    void Press(BWindow* window, const char* button) {
        Click(window->FindView(button));
        ProcessEvents();
    }
    // The names are already in sorted order, so Anna, Bob and Carl are store entries and list rows
    // 0, 1 and 2. Bob is the one with a work number and a note, which makes him differ from an
    // empty form in every field.
    void FillThree() {
        FillStore({{"Anna", "111", 'h', ""},
                   {"Bob", "222", 'w', "bob's note"},
                   {"Carl", "333", 'h', ""}});
    }
};

// ---- The form as it opens ----

struct ControlSpec {
    // What one control of the form should look like. For the two text fields the command is 0 and
    // is not compared, as they are expected to have no message at all.
    const char* name;
    const char* label;
    BRect frame; // left, top and right as laid out; the height is the font's
    uint32 what;
};

// Checks shared by both forms, which differ in the name, label and command of the confirm button.
// A failed ASSERT leaves this function only; the calling test goes on with its own checks.
void ExpectFormLayout(BWindow* window, const char* confirmName, const char* confirmLabel,
                      uint32 confirmWhat) {
    BView* form = window->FindView("MainView");
    ASSERT_NE(form, nullptr);
    // The form fills the window when it opens, and following all four sides keeps it so when the
    // window is resized.
    EXPECT_EQ(form->Frame(), window->Bounds());
    EXPECT_EQ(form->ResizingMode(), uint32(B_FOLLOW_ALL));
    EXPECT_EQ(form->ViewColor(), color);

    for (const ControlSpec& spec :
         {ControlSpec{"Name", "Name :", BRect(10, 10, 290, 20), 0},
          ControlSpec{"Telephone", "Phone Number :", BRect(10, 40, 290, 50), 0}}) {
        auto* field = Find<BTextControl>(window, spec.name);
        ASSERT_NE(field, nullptr) << spec.name;
        EXPECT_STREQ(field->Label(), spec.label);
        EXPECT_EQ(field->Divider(), 100);
        EXPECT_EQ(field->Frame().LeftTop(), spec.frame.LeftTop());
        EXPECT_EQ(field->Frame().right, spec.frame.right);
        EXPECT_EQ(field->Message(), nullptr);
    }
    for (const ControlSpec& spec :
         {ControlSpec{"Home", "Home", BRect(70, 80, 350, 90), MSG_HOME},
          ControlSpec{"Work", "Work", BRect(70, 100, 350, 110), MSG_WORK},
          ControlSpec{confirmName, confirmLabel, BRect(10, 300, 110, 330), confirmWhat},
          ControlSpec{"Cancel", "Cancel", BRect(190, 300, 290, 330), MSG_CANCEL}}) {
        // BControl is the common base of the radio buttons and the push buttons, so one loop can
        // check them all.
        auto* control = dynamic_cast<BControl*>(window->FindView(spec.name));
        ASSERT_NE(control, nullptr) << spec.name;
        EXPECT_STREQ(control->Label(), spec.label);
        EXPECT_EQ(control->Frame().LeftTop(), spec.frame.LeftTop()) << spec.name;
        EXPECT_EQ(control->Command(), spec.what) << spec.name;
        // The target matters because MSG_ADD and MSG_EDIT are also the commands that open these
        // forms from the main window. Sent to the form itself they confirm it.
        EXPECT_EQ(control->Target(), window) << spec.name;
    }
    auto* scroll = Find<BScrollView>(window, "scroll text");
    auto* note = Find<BTextView>(window, "Note");
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Parent(), scroll);
    // The note at 12, 150 to 272, 260 of the form, inside a one-pixel border and a bar.
    EXPECT_EQ(scroll->Frame(), BRect(11, 149, 273 + B_V_SCROLL_BAR_WIDTH, 261));
    // The note's frame is relative to the scroll view, which starts at 11, 149: 12 - 11 and 150 -
    // 149 give 1, 1, and 272 - 11 and 260 - 149 give 261, 111.
    EXPECT_EQ(note->Frame(), BRect(1, 1, 261, 111));
    EXPECT_EQ(scroll->Border(), B_PLAIN_BORDER);
    EXPECT_NE(scroll->VerticalBar(), nullptr);
    EXPECT_TRUE(note->IsEditable());

    // The children in the order of the form (also the order Tab follows).
    std::vector<std::string> order;
    for (int32 i = 0; i < form->CountChildren(); i++)
        order.push_back(form->ChildAt(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Name", "Telephone", "", "Home", "Work", "",
                                               "scroll text", confirmName, "Cancel"}));
    // The two labels are reached by their place among the children. A control added or moved in
    // the form shifts these indexes, and also the 3 and 4 that are skipped further down.
    auto* location = dynamic_cast<BStringView*>(form->ChildAt(2));
    auto* noteLabel = dynamic_cast<BStringView*>(form->ChildAt(5));
    ASSERT_NE(location, nullptr);
    ASSERT_NE(noteLabel, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(location->Widget())->text(), "Location :");
    EXPECT_EQ(qobject_cast<QLabel*>(noteLabel->Widget())->text(), "Note :");

    // Every control fits the window and none covers another.
    QRect inside = window->Widget()->rect();
    std::vector<QWidget*> widgets;
    for (int32 i = 0; i < form->CountChildren(); i++) {
        QWidget* w = form->ChildAt(i)->Widget();
        EXPECT_TRUE(w->isVisible()) << form->ChildAt(i)->Name();
        // Their frames end at 350 in a window 300 wide. Skipping them here also keeps them out of
        // the overlap check below, though they are still checked for being visible.
        if (i == 3 || i == 4) continue; // the radio buttons reach past the right edge
        EXPECT_TRUE(inside.contains(w->geometry())) << form->ChildAt(i)->Name();
        widgets.push_back(w);
    }
    // Each pair is tried once: seven widgets remain of the nine children, which makes 21 pairs.
    // The numbers printed on failure count in this shortened list, where 3 is the note's label,
    // child 5 of the form.
    for (size_t a = 0; a < widgets.size(); a++)
        for (size_t b = a + 1; b < widgets.size(); b++)
            EXPECT_FALSE(widgets[a]->geometry().intersects(widgets[b]->geometry()))
                << a << " and " << b;
}

TEST_F(Forms, AddFormHasEveryControlAndOpensOnTheNameWithHome) {
    AddWindow* add = OpenAdd();
    ASSERT_NE(add, nullptr);
    EXPECT_STREQ(add->Title(), "Add");
    EXPECT_EQ(add->Bounds(), BRect(0, 0, 300, 350));
    ExpectFormLayout(add, "Add", "Add", MSG_ADD);
    EXPECT_EQ(Find<BRadioButton>(add, "Home")->Value(), B_CONTROL_ON);
    EXPECT_EQ(Find<BRadioButton>(add, "Work")->Value(), B_CONTROL_OFF);
    EXPECT_EQ(TextOf(add, "Name"), "");
    EXPECT_EQ(TextOf(add, "Telephone"), "");
    EXPECT_STREQ(Find<BTextView>(add, "Note")->Text(), "");
    EXPECT_TRUE(Find<BTextControl>(add, "Name")->IsFocus());
    // Enter in a field confirms, as Add does: without a number the form says so and stays.
    QTest::keyClicks(LineOf(Find<BTextControl>(add, "Name")), "x");
    // The number is still empty at this point, so confirming has to end in the alert. That alert
    // shows that Enter reached the confirm action without storing anything.
    QTest::keyClick(LineOf(Find<BTextControl>(add, "Name")), Qt::Key_Return);
    ProcessEvents();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kAddMissing);
    EXPECT_TRUE(IsOpen(add));
    EXPECT_EQ(database->count, 0);
}

TEST_F(Forms, EditFormIsFilledFromTheContact) {
    FillThree();
    // Bob is used because his work location and his note cannot be mistaken for the values an
    // empty form opens with.
    EditWindow* edit = OpenEdit(1);
    ASSERT_NE(edit, nullptr);
    EXPECT_STREQ(edit->Title(), "Edit");
    ExpectFormLayout(edit, "Edit", "Ok", MSG_EDIT);
    EXPECT_EQ(TextOf(edit, "Name"), "Bob");
    EXPECT_EQ(TextOf(edit, "Telephone"), "222");
    EXPECT_STREQ(Find<BTextView>(edit, "Note")->Text(), "bob's note");
    EXPECT_EQ(Find<BRadioButton>(edit, "Home")->Value(), B_CONTROL_OFF);
    EXPECT_EQ(Find<BRadioButton>(edit, "Work")->Value(), B_CONTROL_ON);
    EXPECT_TRUE(Find<BTextControl>(edit, "Name")->IsFocus());
}

TEST_F(Forms, EditOfALongNameAndNumberShowsTheirStart) {
    FillStore({{"Bartholomew " + std::string(60, 'x') + " Zebedee",
                "+44 " + std::string(60, '1') + " 99", 'h', ""}});
    EditWindow* edit = OpenEdit(0);
    ASSERT_NE(edit, nullptr);
    for (const char* field : {"Name", "Telephone"}) {
        QLineEdit* line = LineOf(Find<BTextControl>(edit, field));
        // Makes sure that the text really is wider than the field. If it fitted, its start would
        // be visible wherever the cursor stood and the checks below would prove nothing.
        ASSERT_GT(line->fontMetrics().horizontalAdvance(line->text()), line->width()) << field;
        EXPECT_EQ(line->cursorPosition(), 0) << field;
        // The cursor, always kept in view, stands before the first letter at the field's left.
        EXPECT_LT(line->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), line->width() / 4)
            << field;
    }
}

TEST_F(Forms, TabLeavesTheNoteForTheNextControlAndCtrlTabTypesATab) {
    AddWindow* add = OpenAdd();
    ASSERT_NE(add, nullptr);
    BTextView* note = Find<BTextView>(add, "Note");
    note->MakeFocus(true);
    TypeNote(add, "a");
    // Control makes the difference: the tab becomes part of the note and the focus stays, as the
    // "b" typed next shows.
    QTest::keyClick(note->Editor(), Qt::Key_Tab, Qt::ControlModifier);
    TypeInto(note->Editor(), "b");
    EXPECT_STREQ(note->Text(), "a\tb");
    EXPECT_TRUE(note->IsFocus());

    // Plain Tab moves on to the confirm button, which follows the scroll view in the order of the
    // form, and must leave the text as it was.
    QTest::keyClick(note->Editor(), Qt::Key_Tab);
    EXPECT_STREQ(note->Text(), "a\tb");
    EXPECT_FALSE(note->IsFocus());
    EXPECT_TRUE(add->FindView("Add")->IsFocus());
    // Shift+Tab comes back to the note.
    QTest::keyClick(add->FindView("Add")->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(note->IsFocus());
    EXPECT_STREQ(note->Text(), "a\tb");
}

// ---- Adding ----

struct Capitalised {
    // A name as typed into the add form, and the name the store should then hold.
    const char* typed;
    const char* stored;
};

class AddCapitalises : public Forms, public ::testing::WithParamInterface<Capitalised> {};

TEST_P(AddCapitalises, StoresTheNameCapitalisedAndSelectsIt) {
    // Two neighbours for the new contact to be sorted between or after, so that a contact simply
    // put at the front would be noticed.
    FillStore({{"Adam", "1", 'h', ""}, {"Zed", "2", 'h', ""}});
    AddWindow* add = OpenAdd();
    Type(add, "Name", GetParam().typed);
    Type(add, "Telephone", "555 0101");
    Press(add, "Add");

    EXPECT_FALSE(IsOpen(add));
    // Saved goes false when a confirmed form has changed the store. The tests for Cancel and for a
    // missing field check the opposite, that it stays true.
    EXPECT_FALSE(Saved);
    // Byte order: "Éric" comes after "Zed".
    int32 at = std::string(GetParam().stored) < "Zed" ? 1 : 2;
    std::vector<Stored> expected{{"Adam", "1", 'h', ""}, {"Zed", "2", 'h', ""}};
    // "John Smith" sorts before "Zed" and goes in at 1. "Éric" starts with byte 0xC3, which is
    // above the 0x5A of "Z", so it goes in at 2.
    expected.insert(expected.begin() + at, {GetParam().stored, "555 0101", 'h', ""});
    EXPECT_EQ(StoreContents(), expected);
    EXPECT_EQ(List()->CountItems(), 3);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{at});
    ASSERT_NE(database->people[at]->note, nullptr); // an empty note is an empty text
    EXPECT_STREQ(database->people[at]->note, "");
}

// The second name shows that the letters after the first are made small, not just left alone. The
// last shows that a hyphen and an apostrophe start a new capital as a space does.
INSTANTIATE_TEST_SUITE_P(Names, AddCapitalises,
                         ::testing::Values(Capitalised{"john smith", "John Smith"},
                                           Capitalised{"JOHN SMITH", "John Smith"},
                                           Capitalised{"éric", "Éric"},
                                           Capitalised{"jean-paul o'neil", "Jean-Paul O'Neil"}));

// Only the name is rewritten, "dora" to "Dora". The brackets, plus sign and dash of the number are
// stored as typed.
TEST_F(Forms, AddStoresWorkNoteAndNumberAsTyped) {
    AddWindow* add = OpenAdd();
    Type(add, "Name", "dora");
    Type(add, "Telephone", "+33 (0)1-23");
    ClickRadio(add, "Work");
    TypeNote(add, "Office on the 3rd floor");
    Press(add, "Add");
    EXPECT_EQ(StoreContents(),
              (std::vector<Stored>{{"Dora", "+33 (0)1-23", 'w', "Office on the 3rd floor"}}));
}

// A field counts as missing only when it is empty: three spaces are a name, and the number is not
// checked for digits.
TEST_F(Forms, BlankNameAndLettersForNumberAreAccepted) {
    AddWindow* add = OpenAdd();
    Type(add, "Name", "   ");
    Type(add, "Telephone", "abc");
    Press(add, "Add");
    EXPECT_FALSE(IsOpen(add));
    EXPECT_EQ(StoreContents(), (std::vector<Stored>{{"   ", "abc", 'h', ""}}));
    EXPECT_TRUE(alerts.empty());
}

// ---- A missing name or number ----

struct Missing {
    // What is typed into the form, where an empty text leaves that field blank. The same texts are
    // expected to be still there after the alert.
    const char* name;
    const char* tel;
};

class MissingField : public Forms, public ::testing::WithParamInterface<Missing> {
protected:
    // The list's selection is moved off row 0, so that a 'refr' (which selects row 0) or an
    // 'indx' would show.
    void Prepare() {
        FillThree();
        List()->Select(2);
        ProcessEvents();
        // Set last, after the store has been filled and a row selected, so that a false seen later
        // can only come from the form under test.
        Saved = true;
    }
    void ExpectNothingChanged(BWindow* window, const char* alertText,
                              const std::vector<Stored>& before) {
        ProcessEvents();
        // This has to stop the helper on failure, since the lines below read the first alert and
        // there might be none.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].text, alertText);
        EXPECT_EQ(alerts[0].title, "");
        EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
        EXPECT_EQ(alerts[0].type, B_INFO_ALERT);
        EXPECT_TRUE(IsOpen(window));
        // The name is compared as typed, so "someone" must still begin with a small letter: a
        // refused form is not capitalised on the way.
        EXPECT_EQ(TextOf(window, "Name"), GetParam().name);
        EXPECT_EQ(TextOf(window, "Telephone"), GetParam().tel);
        EXPECT_EQ(StoreContents(), before);
        EXPECT_TRUE(Saved);
        EXPECT_EQ(SelectedRows(), std::vector<int32>{2}); // nothing was posted
    }
};

TEST_P(MissingField, AddShowsTheAlertAndKeepsTheForm) {
    Prepare();
    std::vector<Stored> before = StoreContents();
    AddWindow* add = OpenAdd();
    Type(add, "Name", GetParam().name);
    Type(add, "Telephone", GetParam().tel);
    Press(add, "Add");
    ExpectNothingChanged(add, kAddMissing, before);
}

TEST_P(MissingField, EditShowsTheAlertAndKeepsTheForm) {
    Prepare();
    std::vector<Stored> before = StoreContents();
    // Row 2 is the row Prepare selected, so opening the edit window leaves the selection where the
    // final check expects it.
    EditWindow* edit = OpenEdit(2);
    Type(edit, "Name", GetParam().name);
    Type(edit, "Telephone", GetParam().tel);
    Press(edit, "Edit");
    ExpectNothingChanged(edit, kEditMissing, before);
}

INSTANTIATE_TEST_SUITE_P(Fields, MissingField,
                         ::testing::Values(Missing{"", "555"}, Missing{"someone", ""},
                                           Missing{"", ""}));

// ---- Editing ----

TEST_F(Forms, EditOfAWorkOrOtherLetterContactOpensWithWorkAndStoresW) {
    // Any letter other than 'h' counts as work, shown here with 'x'. Confirming writes what the
    // radio buttons say, so the 'x' becomes 'w' although nothing was clicked.
    for (char location : {'w', 'x'}) {
        // Empties the store before each pass, so that row 0 is this pass's contact.
        database->New();
        FillStore({{"Anna", "111", location, ""}});
        EditWindow* edit = OpenEdit(0);
        EXPECT_EQ(Find<BRadioButton>(edit, "Work")->Value(), B_CONTROL_ON) << location;
        EXPECT_EQ(Find<BRadioButton>(edit, "Home")->Value(), B_CONTROL_OFF) << location;
        Press(edit, "Edit");
        EXPECT_EQ(database->people[0]->location, 'w') << location;
    }
}

TEST_F(Forms, EditOfAHomeContactOpensWithHomeAndCanSwitchToWork) {
    FillThree();
    EditWindow* edit = OpenEdit(0);
    EXPECT_EQ(Find<BRadioButton>(edit, "Home")->Value(), B_CONTROL_ON);
    ClickRadio(edit, "Work");
    Press(edit, "Edit");
    EXPECT_EQ(database->people[0]->location, 'w');
}

TEST_F(Forms, EditThatRenamesMovesTheContactAndSelectsItsNewRow) {
    FillThree();
    EditWindow* edit = OpenEdit(0);
    // The typed name is stored as "Zoe Adams", which sorts after Carl, so the contact goes from
    // row 0 to row 2 and the selection has to follow it.
    Type(edit, "Name", "zoe adams");
    Press(edit, "Edit");
    EXPECT_FALSE(IsOpen(edit));
    EXPECT_EQ(StoreContents(), (std::vector<Stored>{{"Bob", "222", 'w', "bob's note"},
                                                    {"Carl", "333", 'h', ""},
                                                    {"Zoe Adams", "111", 'h', ""}}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{2});
    EXPECT_FALSE(Saved);
}

TEST_F(Forms, EditConfirmedWithoutChangeStillMarksUnsavedAndSelects) {
    FillThree();
    std::vector<Stored> before = StoreContents();
    EditWindow* edit = OpenEdit(1);
    List()->Select(0); // the confirmation's 'indx' brings the selection back
    ProcessEvents();
    // Set after the window is open and the selection has moved, so the false expected below is the
    // work of the confirmation alone.
    Saved = true;
    Press(edit, "Edit");
    EXPECT_EQ(StoreContents(), before);
    EXPECT_FALSE(Saved);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
}

// An Edit confirmed without a change gives the store back exactly what it held: no character
// of the note is turned into another, and the name is not capitalised anew.
TEST_F(Forms, EditConfirmedWithoutChangeKeepsEveryByte) {
    // The literals are split because a hex escape takes in every hex digit that follows: the "c"
    // of "caf" and the "e" of "end" would become part of the number. The lone 0xE9 is not valid
    // UTF-8 and would be lost in a QString, and a Qt text editor gives back a no-break space as a
    // plain space and a line separator as a line feed. Storing what the controls return would
    // therefore change these bytes. "McDonald" would lose its inner capital if capitalised again.
    const Contact touchy{"McDonald\xC2\xA0"
                         "caf\xE9",
                         "555\t1", 'w',
                         "nbsp\xC2\xA0"
                         "cr\rsep\xE2\x80\xA8"
                         "end\nlast"};
    FillStore({touchy});
    std::vector<Stored> before = StoreContents();
    Press(OpenEdit(0), "Edit");
    EXPECT_EQ(StoreContents(), before);
}

TEST_F(Forms, EditNoteAndNumber) {
    FillThree();
    EditWindow* edit = OpenEdit(1);
    Type(edit, "Telephone", "999");
    // Typing an empty text clears the note, and the store must then hold an empty note, not the
    // old one.
    TypeNote(edit, "");
    Press(edit, "Edit");
    EXPECT_EQ(StoreContents()[1], (Stored{"Bob", "999", 'w', ""}));
}

// ---- Cancel and the close box ----

TEST_F(Forms, CancelAndCloseBoxChangeNothing) {
    FillThree();
    List()->Select(2);
    ProcessEvents();
    std::vector<Stored> before = StoreContents();
    for (bool closeBox : {false, true}) {
        AddWindow* add = OpenAdd();
        // This selects row 2 again on each pass, the row already selected before the loop, so the
        // selection check at the end of the pass holds if neither form moves it.
        EditWindow* edit = OpenEdit(2);
        for (BWindow* window : {static_cast<BWindow*>(add), static_cast<BWindow*>(edit)}) {
            Type(window, "Name", "changed");
            Type(window, "Telephone", "000");
            if (closeBox)
                window->Widget()->close();
            else
                Click(window->FindView("Cancel"));
            ProcessEvents();
            EXPECT_FALSE(IsOpen(window)) << closeBox;
        }
        EXPECT_EQ(StoreContents(), before);
        EXPECT_TRUE(Saved);
        EXPECT_EQ(SelectedRows(), std::vector<int32>{2});
    }
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Forms, SeveralFormsCanBeOpenAtOnce) {
    AddWindow* first = OpenAdd();
    AddWindow* second = OpenAdd();
    ASSERT_NE(first, second);
    Type(first, "Name", "anna");
    Type(first, "Telephone", "1");
    Type(second, "Name", "bob");
    Type(second, "Telephone", "2");
    // Confirmed in the opposite order to opening. The contacts still end up sorted by name, and
    // Anna's row 0 is selected because her form was confirmed last.
    Press(second, "Add");
    Press(first, "Add");
    EXPECT_EQ(StoreContents(),
              (std::vector<Stored>{{"Anna", "1", 'h', ""}, {"Bob", "2", 'h', ""}}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{0});
}

// ---- The contact moved or went away while the edit window was open ----

TEST_F(Forms, EditChangesItsContactWhereItNowStandsAfterAnAdd) {
    FillThree();
    EditWindow* edit = OpenEdit(1); // Bob
    AddWindow* add = OpenAdd();
    Type(add, "Name", "aaron");
    Type(add, "Telephone", "000");
    Press(add, "Add"); // Bob is now row 2
    // The window has to follow its contact, not its row: row 1 is Anna by now, and an edit by the
    // old row would give her Bob's name and number.
    Type(edit, "Telephone", "222-new");
    Press(edit, "Edit");
    EXPECT_EQ(StoreContents(), (std::vector<Stored>{{"Aaron", "000", 'h', ""},
                                                    {"Anna", "111", 'h', ""},
                                                    {"Bob", "222-new", 'w', "bob's note"},
                                                    {"Carl", "333", 'h', ""}}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{2});
    EXPECT_TRUE(alerts.empty());
}

TEST_F(Forms, EditChangesItsContactAfterAnotherWasDeleted) {
    FillThree();
    EditWindow* edit = OpenEdit(2); // Carl
    List()->Select(0);
    Send(MSG_DELETE); // Anna goes, Carl moves to row 1
    // The row the window was opened on, 2, no longer exists with two contacts left. "Carla" still
    // sorts after Bob, so the contact stays at row 1.
    Type(edit, "Name", "carla");
    Press(edit, "Edit");
    EXPECT_EQ(StoreContents(),
              (std::vector<Stored>{{"Bob", "222", 'w', "bob's note"}, {"Carla", "333", 'h', ""}}));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
}

TEST_F(Forms, EditChangesItsContactAfterAnotherEditMovedIt) {
    FillThree();
    EditWindow* first = OpenEdit(0);  // Anna
    EditWindow* second = OpenEdit(0); // Anna too
    Type(second, "Name", "zelda");
    Press(second, "Edit"); // Anna is now Zelda at row 2
    // Only the number is typed, but confirming writes the whole form. Its name field still holds
    // "Anna", so the contact gets its old name back and returns from row 2 to row 0.
    Type(first, "Telephone", "111-new");
    Press(first, "Edit");
    // The same contact: the first window's form wins as it was confirmed last.
    EXPECT_EQ(StoreContents(), (std::vector<Stored>{{"Anna", "111-new", 'h', ""},
                                                    {"Bob", "222", 'w', "bob's note"},
                                                    {"Carl", "333", 'h', ""}}));
}

TEST_F(Forms, EditOfADeletedContactSaysSoAndChangesNothing) {
    FillThree();
    EditWindow* edit = OpenEdit(1); // Bob
    List()->Select(1);
    Send(MSG_DELETE);
    std::vector<Stored> before = StoreContents();
    // Set after the delete, so that a false afterwards could only come from confirming the edit.
    Saved = true;
    Type(edit, "Name", "robert");
    Press(edit, "Edit");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kGone);
    EXPECT_EQ(alerts[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(StoreContents(), before);
    EXPECT_TRUE(Saved);
    // With the contact gone the form closes after its alert, unlike the missing-field case, where
    // it stays open to be completed.
    EXPECT_FALSE(IsOpen(edit));
}

TEST_F(Forms, EditAfterANewPhoneBookWasLoadedChangesNothing) {
    FillThree();
    EditWindow* edit = OpenEdit(0); // Anna
    // Another phone book with an Anna of its own, loaded meanwhile.
    std::string file = HomePath("other.pbk");
    // One contact with name, number, location letter and note each on a line of its own, the note
    // being empty.
    WriteFile(file, "Anna\n999\nh\n\n");
    ASSERT_TRUE(database->Load(file.c_str()));
    Send(MSG_REFRESH);
    Saved = true;
    // The loaded book has an Anna at row 0 too, so neither the name nor the row is enough to
    // recognise the contact. Her number must stay 999.
    Type(edit, "Telephone", "111-new");
    Press(edit, "Edit");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, kGone);
    EXPECT_EQ(StoreContents(), (std::vector<Stored>{{"Anna", "999", 'h', ""}}));
    EXPECT_TRUE(Saved);

    // After New, the window's contact is gone as well.
    EditWindow* again = OpenEdit(0);
    Send(MSG_NEW);
    // Confirming without having typed anything gives the alert as well. Alerts add up over the
    // test, hence two.
    Press(again, "Edit");
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_EQ(database->count, 0);
}

// ---- What a form stores, the phone book file keeps ----

TEST_F(Forms, ContactTypedWithABracketAndALineFeedSavesAndLoadsBackIntact) {
    AddWindow* add = OpenAdd();
    // A name with a line feed, pasted in as a user would.
    QApplication::clipboard()->setText("anna\nlee");
    QLineEdit* name = LineOf(Find<BTextControl>(add, "Name"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    // Set directly on the control, so this line feed comes neither by typing nor by pasting, and
    // the form still has to keep it out of the store.
    Find<BTextControl>(add, "Telephone")->SetText("12\n34");
    TypeNote(add, "See [work] file]\nsecond line");
    Press(add, "Add");
    ASSERT_EQ(database->count, 1);

    AddWindow* other = OpenAdd();
    Type(other, "Name", "bob");
    Type(other, "Telephone", "5");
    // A note of nothing but the bracket, which leaves no other text around it.
    TypeNote(other, "]");
    Press(other, "Add");

    std::vector<Stored> stored = StoreContents();
    // The file gives the name and the number a line each, so a line feed inside one would push the
    // rest of the contact out of place. The closing bracket must not reach a stored note either.
    for (const Stored& s : stored) {
        EXPECT_EQ(s.name.find('\n'), std::string::npos);
        EXPECT_EQ(s.tel.find('\n'), std::string::npos);
        EXPECT_EQ(s.note.find(']'), std::string::npos);
    }
    std::string file = HomePath("book.pbk");
    ASSERT_TRUE(database->Save(file.c_str()));
    // Loading replaces what the store holds, so the comparison below is with what was read back
    // from the file.
    ASSERT_TRUE(database->Load(file.c_str()));
    EXPECT_EQ(StoreContents(), stored);
    // Entry 0 is Anna's, sorted before Bob's. Finding the second line shows that the note was not
    // cut short at a bracket or at its line feed.
    EXPECT_NE(stored[0].note.find("second line"), std::string::npos);
}

} // namespace

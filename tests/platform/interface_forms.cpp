// The form controls: the labelled text field, the text box, radio buttons, labels and push
// buttons, each in a real window, operated with the mouse and the keyboard.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "EventLoop.h"
#include <Button.h>
#include <Message.h>
#include <RadioButton.h>
#include <StringView.h>
#include <TextControl.h>
#include <TextView.h>
#include <View.h>
#include <Window.h>

namespace {

// Drives form controls inside a real window and checks both the toolkit-side state and the Qt
// widget underneath. The fixture makes one window per test; tests add controls to its form view,
// show it, act on the inner Qt widgets with synthetic mouse and key events, then compare. Messages
// are posted rather than delivered at once, so a test runs ProcessEvents before it reads the
// window's record of codes. These three codes tell the senders apart in that record.
constexpr uint32 kHome = 'Home';
constexpr uint32 kWork = 'Work';
constexpr uint32 kPress = 'Prss';

// A window that records the codes of the messages that reach it.
class FormWindow : public BWindow {
public:
    // The frame's edges are inclusive, so 100 to 400 gives 301 pixels across. The form view takes
    // Bounds() and so starts at the window's own 0,0, which lets a child's position in the form
    // serve as a position in the window.
    FormWindow() : BWindow(BRect(100, 100, 400, 450), "Form", B_TITLED_WINDOW, B_NOT_RESIZABLE) {
        form = new BView(Bounds(), "MainView", B_FOLLOW_ALL, B_WILL_DRAW);
        form->SetViewColor(200, 220, 120);
        AddChild(form);
    }
    void MessageReceived(BMessage* message) override { received.push_back(message->what); }

    BView* form;
    std::vector<uint32> received;
};

class Forms : public ::testing::Test {
protected:
    // Each test gets a fresh window, so codes recorded by one test cannot reach another. The
    // window is not shown here: tests add their controls first and call Show themselves.
    void SetUp() override { window = new FormWindow; }
    // The fixture never deletes the window itself; it ends it through Quit and then runs the event
    // loop, so that work still queued is done before the next test starts.
    void TearDown() override {
        window->Quit();
        ProcessEvents();
    }
    void Show() {
        window->Show();
        ProcessEvents();
    }
    // Hands back the pointer with its own type, so a test can build a control, attach it and keep
    // using it in one expression. T has to be a kind of BView for AddChild to accept it.
    template <typename T> T* Add(T* view) {
        window->form->AddChild(view);
        return view;
    }

    FormWindow* window;
};

// findChild searches all the descendants by type and gives null when there is none. The tests use
// the result unchecked, so a control built without a QLineEdit inside would crash them rather than
// fail an expectation.
QLineEdit* FieldOf(BTextControl* control) {
    return control->Widget()->findChild<QLineEdit*>();
}

QLabel* LabelOf(BTextControl* control) {
    return control->Widget()->findChild<QLabel*>();
}

// ---- BTextControl ----

TEST_F(Forms, TextControlShowsLabelBeforeTheDividerAndFieldAfterIt) {
    auto* name = Add(new BTextControl(BRect(10, 10, 290, 20), "Name", "Name :", "", nullptr));
    name->SetDivider(100);
    Show();
    EXPECT_EQ(LabelOf(name)->text(), "Name :");
    EXPECT_TRUE(LabelOf(name)->isVisible());
    EXPECT_EQ(FieldOf(name)->x(), 100);
    // The frame runs from 10 to 290 inclusive, which is 290 - 10 + 1 = 281 pixels. The field
    // starts at the divider, 100, and so has to be 181 wide to end where the control does.
    EXPECT_EQ(FieldOf(name)->x() + FieldOf(name)->width(), 281); // to the frame's right edge
    // The frame's 10-pixel height would cut the text: the control takes what its font needs.
    EXPECT_GE(name->Widget()->height(), FieldOf(name)->sizeHint().height());
    // Height() is the distance between the edges, one less than the number of pixel rows. The
    // check shows that the frame was updated to the grown widget and does not still report the 10
    // it was given.
    EXPECT_EQ(name->Frame().Height() + 1, name->Widget()->height());
}

TEST_F(Forms, TextControlTextIsWhatWasSetOrTyped) {
    auto* name = Add(new BTextControl(BRect(10, 10, 290, 20), "Name", "Name :", "", nullptr));
    Show();
    EXPECT_STREQ(name->Text(), "");
    name->SetText("Éric Dupont");
    EXPECT_STREQ(name->Text(), "Éric Dupont");
    EXPECT_EQ(FieldOf(name)->text(), QString::fromUtf8("Éric Dupont"));

    // Clearing the field directly, not through SetText, makes the later Text() prove that it
    // follows the field's present content and not the last string set.
    FieldOf(name)->clear();
    QTest::keyClicks(FieldOf(name), "john smith");
    EXPECT_STREQ(name->Text(), "john smith");
}

// Texts the widgets would otherwise change on the way back: a non-breaking space, CR, a line
// separator, bytes that are not UTF-8, a tab.
const std::string kTouchyTexts[] = {"a\xC2\xA0"
                                    "b",
                                    "line\rreturn",
                                    "crlf\r\nend",
                                    "sep\xE2\x80\xA8"
                                    "arator",
                                    "caf\xE9",
                                    "tab\there",
                                    "",
                                    "plain"};

TEST_F(Forms, TextControlGivesBackWhatWasSetByteForByte) {
    auto* name = Add(new BTextControl(BRect(10, 10, 290, 20), "Name", "Name :", "", nullptr));
    Show();
    // The same control takes each text in turn, so a value remembered from the previous pass would
    // show. The lone \xE9 is the hardest: decoded as UTF-8 it becomes the replacement character,
    // which would come back as three other bytes. None of the texts holds a zero byte, so c_str()
    // carries them whole.
    for (const std::string& text : kTouchyTexts) {
        name->SetText(text.c_str());
        EXPECT_EQ(name->Text(), text);
    }
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // together, \xA0b would be read as a single escape.
    name->SetText("a\xC2\xA0"
                  "b");
    // End puts the cursor after the last character, so the typed letter is appended. The result
    // then has to be built from the field, and the non-breaking space must still come out as C2
    // A0.
    QTest::keyClick(FieldOf(name), Qt::Key_End);
    QTest::keyClicks(FieldOf(name), "c"); // changed: what the field now holds
    EXPECT_EQ(std::string(name->Text()), "a\xC2\xA0"
                                         "bc");
}

TEST_F(Forms, TextControlFocusPutsTheCursorInTheField) {
    auto* name = Add(new BTextControl(BRect(10, 10, 290, 20), "Name", "Name :", "", nullptr));
    auto* tel = Add(new BTextControl(BRect(10, 40, 290, 50), "Telephone", "Phone :", "", nullptr));
    // Focus is requested before the window is shown and has to survive the showing. focusWidget()
    // names the child that last took focus in this window, whether or not the window is the active
    // one.
    tel->MakeFocus(true);
    Show();
    EXPECT_EQ(window->Widget()->focusWidget(), FieldOf(tel));
    EXPECT_TRUE(tel->IsFocus());
    name->MakeFocus(true);
    EXPECT_EQ(window->Widget()->focusWidget(), FieldOf(name));
    EXPECT_TRUE(name->IsFocus());
    EXPECT_FALSE(tel->IsFocus());
}

TEST_F(Forms, TextControlSendsNothingWhileTyping) {
    // The control is given a message on purpose: with a null one the empty record at the end would
    // prove nothing.
    auto* name =
        Add(new BTextControl(BRect(10, 10, 290, 20), "Name", "Name :", "", new BMessage(kPress)));
    Show();
    QTest::keyClicks(FieldOf(name), "abc");
    QTest::keyClick(FieldOf(name), Qt::Key_Return);
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
}

// ---- BTextView ----

BTextView* NoteView(BRect frame, BRect textRect, uint32 flags = B_WILL_DRAW | B_NAVIGABLE) {
    return new BTextView(frame, "Note", textRect, 0, flags);
}

// A block is one paragraph, and its layout holds one line for each wrapped row, so the sum is the
// number of rows on screen. A block that is not laid out yet counts 0 lines, which is why callers
// show the window first.
int LinesOf(BTextView* view) {
    int lines = 0;
    for (QTextBlock b = view->Editor()->document()->begin(); b.isValid(); b = b.next())
        lines += b.layout()->lineCount();
    return lines;
}

TEST_F(Forms, TextViewTextAndLengthAreUtf8) {
    auto* note = Add(NoteView(BRect(12, 150, 272, 260), BRect(0, 0, 260, 110)));
    Show();
    EXPECT_STREQ(note->Text(), "");
    EXPECT_EQ(note->TextLength(), 0);
    note->SetText("Café\nsecond line");
    EXPECT_STREQ(note->Text(), "Café\nsecond line");
    // "Café" takes 5 bytes, the line feed 1 and "second line" 11, which makes 17. Counting
    // characters would give 16.
    EXPECT_EQ(note->TextLength(), 17); // é is two bytes
}

TEST_F(Forms, TextViewGivesBackWhatWasSetByteForByte) {
    auto* note = Add(NoteView(BRect(12, 150, 272, 260), BRect(0, 0, 260, 110)));
    Show();
    for (const std::string& text : kTouchyTexts) {
        note->SetText(text.c_str());
        EXPECT_EQ(note->Text(), text);
        EXPECT_EQ(note->TextLength(), int32(text.size()));
    }
    // Once changed, paragraphs end in LF and the other characters stay as they are.
    note->SetText("a\xC2\xA0"
                  "b\nsep\xE2\x80\xA8"
                  "x");
    // Typing at the end forces the text to be read from the editor. QTextEdit's plain text turns a
    // non-breaking space into a space and U+2028 into a line feed, so a direct read would lose
    // both.
    note->Editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(note->Editor(), "y");
    EXPECT_EQ(std::string(note->Text()), "a\xC2\xA0"
                                         "b\nsep\xE2\x80\xA8"
                                         "xy");
}

TEST_F(Forms, EditableTextViewTakesTypingReadOnlyDoesNot) {
    auto* note = Add(NoteView(BRect(12, 150, 272, 260), BRect(0, 0, 260, 110)));
    Show();
    EXPECT_TRUE(note->IsEditable());
    QTest::keyClicks(note->Editor(), "hello");
    // Return starts a new paragraph in the editor, and Text() has to give it back as a single line
    // feed.
    QTest::keyClick(note->Editor(), Qt::Key_Return);
    QTest::keyClicks(note->Editor(), "world");
    EXPECT_STREQ(note->Text(), "hello\nworld");

    note->MakeEditable(false);
    EXPECT_FALSE(note->IsEditable());
    QTest::keyClicks(note->Editor(), "more");
    QTest::keyClick(note->Editor(), Qt::Key_Backspace);
    EXPECT_STREQ(note->Text(), "hello\nworld");
}

TEST_F(Forms, ReadOnlyTextCanBeSelectedAndCopiedWithCtrlC) {
    auto* note = Add(NoteView(BRect(0, 0, 285, 200), BRect(0, 0, 300, 200), B_WILL_DRAW));
    note->SetText("Call after 6 pm");
    note->MakeEditable(false);
    note->MakeSelectable(true);
    Show();
    // The clipboard is shared by the whole application. Emptying it first means that whatever is
    // found afterwards came from this copy.
    QApplication::clipboard()->clear();
    note->Editor()->setFocus();
    QTest::keyClick(note->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(note->Editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Call after 6 pm");
    EXPECT_STREQ(note->Text(), "Call after 6 pm");

    // Not selectable: nothing to copy.
    note->MakeSelectable(false);
    // Without this the text copied above would still be there and the last check would fail.
    QApplication::clipboard()->clear();
    QTest::keyClick(note->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(note->Editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(Forms, TextViewWrapsAtTheTextRectangleWidth) {
    const char* line = "one two three four five six seven eight nine ten eleven twelve";
    auto* narrow = Add(NoteView(BRect(0, 0, 280, 100), BRect(0, 0, 100, 100)));
    auto* wide = Add(NoteView(BRect(0, 110, 280, 210), BRect(0, 0, 280, 100)));
    narrow->SetText(line);
    wide->SetText(line);
    Show();
    // Edges 0 to 100 inclusive make 101 pixels, so the wrap width is one more than the rectangle's
    // Width().
    EXPECT_EQ(narrow->Editor()->lineWrapColumnOrWidth(), 101);
    EXPECT_LE(narrow->Editor()->document()->size().width(), 101);
    EXPECT_GT(LinesOf(narrow), LinesOf(wide));
    // Guards the comparison above, which a wide view with no layout and a count of 0 would also
    // satisfy.
    EXPECT_GE(LinesOf(wide), 1);
    EXPECT_EQ(narrow->Editor()->horizontalScrollBar()->maximum(), 0); // nothing off to the side
}

// A text rectangle wider than what shows would lay text out under the right edge; it wraps at
// the visible width instead, so every word can be read.
TEST_F(Forms, TextRectangleWiderThanTheViewWrapsAtTheVisibleWidth) {
    auto* note = Add(NoteView(BRect(0, 0, 200, 100), BRect(0, 0, 400, 100), B_WILL_DRAW));
    note->SetText("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
    Show();
    // The viewport is the area inside the editor's borders and scroll bars. It is measured after
    // showing, since its size is settled only then, and the 401-pixel text rectangle must give way
    // to it.
    int visible = note->Editor()->viewport()->width();
    EXPECT_LE(note->Editor()->lineWrapColumnOrWidth(), visible);
    EXPECT_LE(note->Editor()->document()->size().width(), visible);
    EXPECT_GT(LinesOf(note), 1);
}

TEST_F(Forms, PastedRichTextArrivesAsPlainText) {
    auto* note = Add(NoteView(BRect(12, 150, 272, 260), BRect(0, 0, 260, 110)));
    Show();
    // Offers the same words as HTML and as plain text, so the editor has a choice to make. The
    // clipboard takes ownership of the object in setMimeData, so the test must not delete it.
    auto* mime = new QMimeData;
    mime->setHtml("<b>bold</b> <i>words</i>");
    mime->setText("bold words");
    QApplication::clipboard()->setMimeData(mime);
    note->Editor()->setFocus();
    QTest::keyClick(note->Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_STREQ(note->Text(), "bold words");
    QTextCursor cursor(note->Editor()->document());
    // charFormat() describes the character before the cursor. At position 2 that is the "o" of
    // "bold", which pasted HTML would have made bold.
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_FALSE(cursor.charFormat().fontItalic());
}

// ---- BRadioButton ----

TEST_F(Forms, SwitchingOneRadioButtonOnSwitchesItsSiblingOff) {
    auto* home = Add(new BRadioButton(BRect(70, 80, 350, 90), "Home", "Home", new BMessage(kHome)));
    auto* work =
        Add(new BRadioButton(BRect(70, 100, 350, 110), "Work", "Work", new BMessage(kWork)));
    home->SetValue(B_CONTROL_ON);
    Show();
    EXPECT_EQ(home->Value(), B_CONTROL_ON);
    EXPECT_EQ(work->Value(), B_CONTROL_OFF);
    work->SetValue(B_CONTROL_ON);
    EXPECT_EQ(home->Value(), B_CONTROL_OFF);
    EXPECT_EQ(work->Value(), B_CONTROL_ON);
    // Switching one off by itself leaves none on.
    work->SetValue(B_CONTROL_OFF);
    EXPECT_EQ(work->Value(), B_CONTROL_OFF);
    EXPECT_EQ(home->Value(), B_CONTROL_OFF);
    // Setting a value does not send the message: only the user's click does.
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
}

TEST_F(Forms, ClickingARadioButtonSwitchesItOnAndPostsItsMessage) {
    auto* home = Add(new BRadioButton(BRect(70, 80, 350, 90), "Home", "Home", new BMessage(kHome)));
    auto* work =
        Add(new BRadioButton(BRect(70, 100, 350, 110), "Work", "Work", new BMessage(kWork)));
    home->SetValue(B_CONTROL_ON);
    Show();
    // Clicks near the left edge, on the round indicator. The default point is the widget's centre,
    // about 140 pixels in, and a radio button reacts only over its indicator and label, which a
    // short word like "Work" need not reach.
    QTest::mouseClick(work->Widget(), Qt::LeftButton, {}, QPoint(8, work->Widget()->height() / 2));
    ProcessEvents();
    EXPECT_EQ(work->Value(), B_CONTROL_ON);
    EXPECT_EQ(home->Value(), B_CONTROL_OFF);
    // Exactly one code: "Home" was switched off by the same click and must not post its own
    // message.
    EXPECT_EQ(window->received, std::vector<uint32>{kWork});
    EXPECT_GE(work->Widget()->height(), work->Widget()->sizeHint().height());
}

TEST_F(Forms, RadioButtonsUnderAnotherParentAreIndependent) {
    auto* home = Add(new BRadioButton(BRect(10, 10, 150, 30), "Home", "Home", new BMessage(kHome)));
    // The view in between gives the second button a different parent. Exclusion goes by parent, so
    // both buttons can be on together.
    auto* box = Add(new BView(BRect(10, 50, 200, 150), "box", B_FOLLOW_NONE, B_WILL_DRAW));
    auto* other = new BRadioButton(BRect(0, 0, 150, 20), "Other", "Other", new BMessage(kWork));
    box->AddChild(other);
    home->SetValue(B_CONTROL_ON);
    other->SetValue(B_CONTROL_ON);
    Show();
    EXPECT_EQ(home->Value(), B_CONTROL_ON);
    EXPECT_EQ(other->Value(), B_CONTROL_ON);
}

// ---- BStringView ----

TEST_F(Forms, StringViewShowsItsTextOverTheParentsColour) {
    auto* label = Add(new BStringView(BRect(10, 85, 70, 95), "", "Location :"));
    Show();
    auto* qlabel = qobject_cast<QLabel*>(label->Widget());
    ASSERT_NE(qlabel, nullptr);
    EXPECT_EQ(qlabel->text(), "Location :");
    EXPECT_GE(qlabel->height(), qlabel->sizeHint().height()); // the text is not cut
    // Grabs the whole window and not just the label, so the picture includes what the form paints
    // behind the text.
    QImage image = window->Widget()->grab().toImage();
    // Past the text's end, inside the label, the form's colour shows.
    QPoint inside = qlabel->geometry().bottomRight() - QPoint(1, 1);
    // The label's geometry is relative to the form, which starts at the window's 0,0, so the point
    // can be used directly in the window's image.
    EXPECT_EQ(image.pixelColor(inside), QColor(200, 220, 120));
}

// ---- BButton ----

TEST_F(Forms, ClickingAButtonPostsItsMessageOnce) {
    auto* button = Add(new BButton(BRect(10, 300, 110, 330), "Add", "Add", new BMessage(kPress)));
    Show();
    auto* qbutton = qobject_cast<QPushButton*>(button->Widget());
    ASSERT_NE(qbutton, nullptr);
    EXPECT_EQ(qbutton->text(), "Add");
    // Inclusive edges again: 10 to 110 is 101 pixels and 300 to 330 is 31.
    EXPECT_EQ(qbutton->size(), QSize(101, 31));
    QTest::mouseClick(qbutton, Qt::LeftButton);
    ProcessEvents();
    EXPECT_EQ(window->received, std::vector<uint32>{kPress});
}

TEST_F(Forms, EnterInATextFieldDoesNotPressAnyButton) {
    // This control has a null message, so a code in the record could only have come from one of
    // the two buttons. Both buttons carry messages, so pressing either would show.
    auto* name = Add(new BTextControl(BRect(10, 10, 290, 20), "Name", "Name :", "", nullptr));
    Add(new BButton(BRect(10, 300, 110, 330), "Add", "Add", new BMessage(kPress)));
    Add(new BButton(BRect(190, 300, 290, 330), "Cancel", "Cancel", new BMessage(kWork)));
    Show();
    name->MakeFocus(true);
    QTest::keyClicks(FieldOf(name), "x");
    QTest::keyClick(FieldOf(name), Qt::Key_Return);
    // Qt reports the main Return key and the keypad's Enter as different keys, so both are tried.
    QTest::keyClick(FieldOf(name), Qt::Key_Enter);
    ProcessEvents();
    EXPECT_TRUE(window->received.empty());
}

} // namespace

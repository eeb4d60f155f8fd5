// The note window and the about window, opened through the running program's commands.
#include "ProgramFixture.h"

#include "data.h"

#include <filesystem>
#include <string>

#include <Message.h>
#include <ScrollView.h>
#include <TextView.h>
#include <Window.h>

#include "AboutView.h"
#include "AboutWindow.h"
#include "EventLoop.h"
#include "MyColumnListView.h"
#include "NoteWindow.h"
#include "commands.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Opens the note and about windows by sending their commands, then inspects them through both the
// Be-style view classes and the Qt widgets underneath. The helpers return the newest window of the
// wanted type, or null when there is none, so the tests assert on the pointer before using it.
// Text and layout are read from the note's editor. The about window is grabbed as an image and
// judged by its pixels, with about.jpg in the program folder written or removed before the window
// opens.
class Windows : public RunningProgram {
protected:
    // The selection is processed before the command is sent, because the command works on the
    // selected row. Returns null if no note window appeared, which the empty note test relies on.
    NoteWindow* OpenNote(int32 row) {
        List()->Select(row);
        ProcessEvents();
        Send(MSG_NOTE);
        return Newest<NoteWindow>();
    }
    AboutWindow* OpenAbout() {
        Send(MSG_ABOUT);
        return Newest<AboutWindow>();
    }
    // Compares addresses and never dereferences the argument, so it can be asked about a window
    // that has just been closed.
    bool IsOpen(BWindow* window) const {
        for (BWindow* w : OtherWindows())
            if (w == window) return true;
        return false;
    }
};

// Builds 41 lines: 40 short ones that end in a newline and a long last one without it. The count
// gives the wrapping test its limit.
std::string LongNote() {
    std::string note;
    for (int i = 1; i <= 40; i++)
        note += "Line " + std::to_string(i) + " of the note\n";
    note += "and a last line long enough to reach past the right edge of the window, so that it "
            "has to wrap onto the next lines of the text view";
    return note;
}

// Counts lines as laid out, not as written: a paragraph that wraps onto three rows adds 3. The
// editor must have been laid out first, so callers process events beforehand.
int LinesOf(QTextEdit* editor) {
    int lines = 0;
    for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
        lines += b.layout()->lineCount();
    return lines;
}

// ---- Note window ----

TEST_F(Windows, NoteWindowShowsTheNoteReadOnlyUnderItsTitle) {
    FillStore({{"Anna", "1", 'h', "Call after 6 pm\nnot on Sundays"}});
    NoteWindow* window = OpenNote(0);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->Title(), "Note for Anna");
    // The note keeps its 400 x 200; the Close button's row lies under it.
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 400, 240));

    ASSERT_EQ(window->CountChildren(), 2);
    EXPECT_STREQ(window->ChildAt(1)->Name(), "Close");
    auto* scroll = dynamic_cast<BScrollView*>(window->ChildAt(0));
    ASSERT_NE(scroll, nullptr);
    EXPECT_STREQ(scroll->Name(), "scroll text");
    EXPECT_EQ(scroll->Border(), B_PLAIN_BORDER);
    auto* text = dynamic_cast<BTextView*>(scroll->Target());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->Name(), "Note");
    EXPECT_EQ(text->Frame().Width(), 385); // the window's width less 15 for the bar
    EXPECT_EQ(text->Frame().Height(), 200);
    EXPECT_STREQ(text->Text(), "Call after 6 pm\nnot on Sundays");
    EXPECT_FALSE(text->IsEditable());
    EXPECT_TRUE(text->IsSelectable());

    QTest::keyClicks(text->Editor(), "typed");
    QTest::keyClick(text->Editor(), Qt::Key_Backspace);
    EXPECT_STREQ(text->Text(), "Call after 6 pm\nnot on Sundays");

    // Emptied first, so that the text found afterwards can only come from the copy made here.
    QApplication::clipboard()->clear();
    text->Editor()->setFocus();
    QTest::keyClick(text->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text->Editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Call after 6 pm\nnot on Sundays");
}

TEST_F(Windows, LongNoteScrollsWithTheBarAndWrapsItsLongLine) {
    FillStore({{"Anna", "1", 'h', LongNote()}});
    NoteWindow* window = OpenNote(0);
    ASSERT_NE(window, nullptr);
    auto* scroll = dynamic_cast<BScrollView*>(window->ChildAt(0));
    auto* text = dynamic_cast<BTextView*>(scroll->Target());
    ProcessEvents();
    QScrollBar* bar = scroll->VerticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    // The last line wraps: more lines are laid out than the note has.
    EXPECT_GT(LinesOf(text->Editor()), 41);
    // No word hides behind the right edge.
    EXPECT_LE(text->Editor()->document()->size().width(), text->Editor()->viewport()->width());

    // Moves the bar that the scroll view hands out, then reads the editor's own, so the two must
    // be the same bar or be kept in step.
    bar->setValue(bar->maximum());
    ProcessEvents();
    EXPECT_EQ(text->Editor()->verticalScrollBar()->value(), bar->maximum());
    // The end of the note is now in view.
    QTextCursor end(text->Editor()->document());
    // This cursor belongs to the document and is separate from the editor's own, so moving it does
    // not scroll the view. The rectangle taken from it is in viewport coordinates and shows
    // whether the bar alone brought the end into view.
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(
        text->Editor()->viewport()->rect().contains(text->Editor()->cursorRect(end).center()));
}

TEST_F(Windows, NoteWindowKeepsItsTextWhenTheContactChanges) {
    FillStore({{"Anna", "1", 'h', "the note"}, {"Bob", "2", 'h', ""}});
    NoteWindow* window = OpenNote(0);
    ASSERT_NE(window, nullptr);
    List()->Select(0);
    // The contact goes away while its note is still on screen. The window must therefore live on
    // its own copy of the text and title, and closing it afterwards must still work.
    Send(MSG_DELETE);
    auto* text = dynamic_cast<BTextView*>(window->FindView("Note"));
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->Text(), "the note");
    EXPECT_STREQ(window->Title(), "Note for Anna");
    window->Widget()->close();
    ProcessEvents();
    EXPECT_FALSE(IsOpen(window));
}

TEST_F(Windows, NoNoteWindowForAnEmptyNote) {
    FillStore({{"Anna", "1", 'h', ""}});
    EXPECT_EQ(OpenNote(0), nullptr);
}

// ---- About window ----

void WritePicture(const std::string& path, QSize size, QColor fill) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    // A fatal assertion in a helper ends the helper and not the calling test, which goes on with
    // the failure recorded.
    ASSERT_TRUE(image.save(QString::fromStdString(path), "JPEG", 100));
}

// JPEG is lossy even at quality 100, so each channel may differ by up to 8: a red of 200 accepts
// 192 to 208.
bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

TEST_F(Windows, AboutWindowShowsThePictureAtItsCorner) {
    WritePicture(ProgramPath("about.jpg"), QSize(300, 250), QColor(200, 30, 40));
    AboutWindow* window = OpenAbout();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->Title(), "About Vindara");
    // The edges of a BRect are inclusive: 300 pixels across run from 0 to 299, and 250 down from 0
    // to 249.
    EXPECT_EQ(window->Bounds(), BRect(0, 0, 299, 249));
    BView* view = window->FindView("AboutView");
    ASSERT_NE(dynamic_cast<AboutView*>(view), nullptr);
    EXPECT_EQ(view->Frame(), window->Bounds());
    ProcessEvents();
    QImage shown = window->Widget()->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(300, 250));
    for (QPoint p : {QPoint(0, 0), QPoint(150, 125), QPoint(299, 249)})
        EXPECT_TRUE(Near(shown.pixelColor(p), QColor(200, 30, 40))) << p.x() << "," << p.y();
}

TEST_F(Windows, SmallerPictureLeavesTheViewColourAroundIt) {
    WritePicture(ProgramPath("about.jpg"), QSize(100, 80), QColor(20, 40, 200));
    AboutWindow* window = OpenAbout();
    ASSERT_NE(window, nullptr);
    ProcessEvents();
    QImage shown = window->Widget()->grab().toImage();
    EXPECT_TRUE(Near(shown.pixelColor(50, 40), QColor(20, 40, 200)));
    // The picture covers 100 x 80, so this point lies beyond both of its edges. White is compared
    // exactly because it never went through JPEG.
    EXPECT_EQ(shown.pixelColor(200, 200), QColor(255, 255, 255));
}

TEST_F(Windows, AboutWindowWithoutAPictureOpensBlankAndCloses) {
    std::filesystem::remove(ProgramPath("about.jpg"));
    AboutWindow* window = OpenAbout();
    ASSERT_NE(window, nullptr);
    ProcessEvents();
    QImage shown = window->Widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(255, 255, 255));
    // The last pixel of a 300 x 250 window: without a picture the window still has to reach this
    // far.
    EXPECT_EQ(shown.pixelColor(299, 249), QColor(255, 255, 255));
    EXPECT_TRUE(alerts.empty());
    window->Widget()->close();
    ProcessEvents();
    EXPECT_FALSE(IsOpen(window));
}

TEST_F(Windows, AboutWindowWithAFileThatIsNoPictureOpensBlank) {
    // The file exists but cannot be decoded, which is a different case from the missing file
    // above.
    WriteFile(ProgramPath("about.jpg"), "not a picture");
    AboutWindow* window = OpenAbout();
    ASSERT_NE(window, nullptr);
    ProcessEvents();
    EXPECT_EQ(window->Widget()->grab().toImage().pixelColor(10, 10), QColor(255, 255, 255));
}

} // namespace

// The contact list's key search: a letter (either case) or a digit selects the first contact
// whose name begins with it, the first row when none does; other keys do what the list does.
#include "people_files.h"

#include "EventLoop.h"

#include <QApplication>
#include <QKeyEvent>

#include <QTest>
#include <QWidget>

namespace {

// Both helpers hand the key to the list's own widget and then run the event loop, so a message the
// key posts has been handled before the test reads the selection.
class KeySearch : public RunningProgram {
protected:
    void Type(Qt::Key key) {
        QTest::keyClick(List()->Widget(), key, Qt::NoModifier);
        ProcessEvents();
    }
    // Sends a press and a release that carry key code 0 and just the text, so characters such as
    // "é" can be typed without a Qt::Key. sendEvent delivers at once and leaves the event with the
    // caller, so both may live on the stack.
    void TypeText(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(List()->Widget(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
        QApplication::sendEvent(List()->Widget(), &release);
        ProcessEvents();
    }
    // Whether the row is wholly inside the shown part of the list, below the header.
    bool RowShown(int32 index) {
        BRect frame = List()->ItemFrame(index);
        return frame.top >= float(List()->HeaderHeight()) &&
               frame.bottom <= List()->Bounds().bottom;
    }
};

struct KeyCase {
    const char* title;
    char typed;
    int32 selected;
};

class AdamsBakerBob : public KeySearch, public ::testing::WithParamInterface<KeyCase> {};

// 'b' and 'B' both expect row 1: "Baker" stands above "bob", so the case typed must not steer the
// choice.
TEST_P(AdamsBakerBob, SelectsTheFirstNameWithThatUpperCaseInitial) {
    FillStore({{"Adams", "1", 'h', ""}, {"Baker", "2", 'h', ""}, {"bob", "3", 'h', ""}});
    // Starts on row 2, which no case expects, so a key that did nothing would fail.
    List()->Select(2, false);
    TypeText(QString(QChar(GetParam().typed)));
    EXPECT_EQ(SelectedRows(), std::vector<int32>{GetParam().selected});
    EXPECT_TRUE(Saved);
}

INSTANTIATE_TEST_SUITE_P(Keys, AdamsBakerBob,
                         ::testing::Values(KeyCase{"LowerB", 'b', 1}, KeyCase{"UpperB", 'B', 1},
                                           KeyCase{"LowerA", 'a', 0}, KeyCase{"UpperA", 'A', 0},
                                           // No name begins with 'Z': the first row.
                                           KeyCase{"NoMatchLowerZ", 'z', 0},
                                           KeyCase{"NoMatchDigit", '4', 0}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(KeySearch, DigitSelectsAndScrollsToTheFirstNameWithIt) {
    std::vector<Contact> contacts{{"1 Hour Photo", "1", 'h', ""},
                                  {"5 Stars", "5", 'h', ""},
                                  {"7 Up", "7", 'w', ""},
                                  {"77 Sunset", "77", 'h', ""}};
    // Four rows plus these sixty make 64, so row 63, selected below, is the last.
    for (int i = 0; i < 60; i++)
        contacts.push_back({"Contact " + std::to_string(100 + i), "555", 'h', ""});
    FillStore(contacts);
    List()->Select(63, false);
    List()->ScrollToSelection();
    ProcessEvents();
    // Row 2 must be out of view first; otherwise the last check would pass without any scrolling.
    ASSERT_FALSE(RowShown(2));
    // Both "7 Up" (row 2) and "77 Sunset" (row 3) begin with 7; the upper one is expected.
    TypeText("7");
    EXPECT_EQ(SelectedRows(), std::vector<int32>{2});
    EXPECT_TRUE(RowShown(2));
}

TEST_F(KeySearch, ArrowsMoveTheSelectionAndPostNothing) {
    FillStore({{"Adams", "1", 'h', ""}, {"Baker", "2", 'h', ""}, {"bob", "3", 'h', ""}});
    List()->Select(0, false);
    Type(Qt::Key_Down);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
    Type(Qt::Key_Down);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{2}); // an 'indx' without index would give 0
    Type(Qt::Key_Up);
    EXPECT_EQ(SelectedRows(), std::vector<int32>{1});
}

TEST_F(KeySearch, OtherCharactersPostNothing) {
    FillStore({{"Adams", "1", 'h', ""}, {"Baker", "2", 'h', ""}, {"Émile", "3", 'h', ""}});
    // Row 1, because a search without a match goes to row 0 and would show here. "É" does begin
    // "Émile", yet must not move the selection to row 2.
    List()->Select(1, false);
    for (const char* text : {".", " ", "-", "é", "É", "["}) {
        TypeText(QString::fromUtf8(text));
        EXPECT_EQ(SelectedRows(), std::vector<int32>{1}) << text;
    }
}

TEST_F(KeySearch, EmptyListTakesKeysQuietly) {
    // No contacts were filled in, so the search and the arrow have no row to go to.
    TypeText("a");
    Type(Qt::Key_Down);
    EXPECT_EQ(List()->CountItems(), 0);
    EXPECT_TRUE(SelectedRows().empty());
}

} // namespace

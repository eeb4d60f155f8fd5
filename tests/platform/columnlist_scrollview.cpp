// BScrollView around views that scroll themselves (a text view) and around a plain view: the
// frame around the target, the border, and a bar that follows and moves the target.
#include <ScrollView.h>
#include <TextView.h>
#include <Window.h>

#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <string>

#include "EventLoop.h"

namespace {

// Each test wraps a target in a BScrollView and reads the result from both sides: frames through
// the BView calls, bar state through the Qt widgets underneath. The fixture gives every test its
// own window, which stays hidden until ShowWindow. A test adds its scroll view first and then
// calls ShowWindow, because visibility, scroll ranges and drawn pixels are checked on a window
// that is on screen. The frame test needs no shown window and works on detached views.
class ScrollViewTest : public testing::Test {
protected:
    void SetUp() override {
        window = new BWindow(BRect(100, 100, 400, 300), "scroll", B_TITLED_WINDOW,
                             B_NOT_RESIZABLE | B_NOT_ZOOMABLE);
    }
    void TearDown() override {
        window->Quit();
        ProcessEvents();
    }
    void ShowWindow() {
        window->Show();
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Widget()));
        ProcessEvents();
    }
    BWindow* window = nullptr;
};

} // namespace

TEST_F(ScrollViewTest, FrameGrowsByTheBorderAndTheBar) {
    struct Case {
        border_style border;
        bool vertical;
        BRect frame;
    };
    // The border adds its width on each side and the bar adds 14 on the right. With the plain
    // border the target's right edge 272 becomes 272 + 1 + 14 = 287, or 273 without the bar. The
    // fancy border is 2 wide, which gives 10 on the left and 288 on the right.
    const Case cases[] = {
        {B_PLAIN_BORDER, true, BRect(11, 149, 287, 261)},
        {B_FANCY_BORDER, true, BRect(10, 148, 288, 262)},
        {B_NO_BORDER, true, BRect(12, 150, 286, 260)},
        {B_PLAIN_BORDER, false, BRect(11, 149, 273, 261)},
    };
    for (const Case& c : cases) {
        auto* text =
            new BTextView(BRect(12, 150, 272, 260), "Note", BRect(0, 0, 260, 110), 0, B_WILL_DRAW);
        auto* scroll = new BScrollView("scroll text", text, 0, 0, false, c.vertical, c.border);
        EXPECT_EQ(scroll->Frame(), c.frame);
        // The inset is read back instead of listed per case, so the next check proves that left
        // and top are equal and that the target kept its size.
        float inset = text->Frame().left;
        EXPECT_EQ(text->Frame(), BRect(inset, inset, inset + 260, inset + 110));
        EXPECT_EQ(text->Parent(), scroll);
        EXPECT_EQ(scroll->Target(), text);
        EXPECT_EQ(scroll->VerticalBar() != nullptr, c.vertical);
        // This scroll view was never added to the window, so the window's Quit in TearDown would
        // not reach it.
        delete scroll;
    }
}

TEST_F(ScrollViewTest, BarFollowsAndScrollsATextView) {
    auto* text =
        new BTextView(BRect(0, 0, 285, 150), "Note", BRect(0, 0, 285, 150), 0, B_WILL_DRAW);
    auto* scroll = new BScrollView("scroll text", text, 0, 0, false, true, B_PLAIN_BORDER);
    window->AddChild(scroll);
    ShowWindow();
    QScrollBar* own = text->Editor()->verticalScrollBar();
    QScrollBar* bar = scroll->VerticalBar();
    EXPECT_FALSE(own->isVisible()) << "the text view's own bar stays hidden";
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 0);

    std::string lines;
    for (int i = 0; i < 200; i++)
        lines += "line " + std::to_string(i) + "\n";
    text->SetText(lines.c_str());
    // The range must be above zero as well as equal, since two bars still at 0 would match before
    // the new text is laid out.
    ASSERT_TRUE(WaitUntil([&] { return own->maximum() > 0 && bar->maximum() == own->maximum(); }));
    EXPECT_EQ(bar->pageStep(), own->pageStep());

    bar->setValue(bar->maximum() / 2);
    EXPECT_EQ(own->value(), bar->maximum() / 2) << "moving the bar scrolls the text";
    // The other direction starts from the middle, so the bar has to move to reach its maximum.
    own->setValue(own->maximum());
    EXPECT_EQ(bar->value(), bar->maximum()) << "scrolling the text moves the bar";

    // The plain border is drawn around text and bar.
    QImage image(scroll->Widget()->size(), QImage::Format_RGB32);
    scroll->Widget()->render(&image);
    // Dark pixels are sampled on the left, right and top edges. The right one lies beyond the bar,
    // which shows that the border encloses the bar too.
    EXPECT_LT(qGray(image.pixel(0, 50)), 100);
    EXPECT_LT(qGray(image.pixel(image.width() - 1, 50)), 100);
    EXPECT_LT(qGray(image.pixel(100, 0)), 100);
}

TEST_F(ScrollViewTest, APlainTargetGetsABarWithNothingToScroll) {
    auto* plain = new BView(BRect(5, 5, 100, 100), "plain", 0, B_WILL_DRAW);
    auto* scroll = new BScrollView("scroll", plain, 0, 0, false, true, B_PLAIN_BORDER);
    window->AddChild(scroll);
    ShowWindow();
    // The target spans 5 to 100, so a border of 1 gives 4 to 101, and only the right edge grows by
    // the bar.
    EXPECT_EQ(scroll->Frame(), BRect(4, 4, 101 + B_V_SCROLL_BAR_WIDTH, 101));
    EXPECT_EQ(plain->Frame(), BRect(1, 1, 96, 96));
    EXPECT_TRUE(scroll->VerticalBar()->isVisible());
    EXPECT_EQ(scroll->VerticalBar()->maximum(), 0);
}

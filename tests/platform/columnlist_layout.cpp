// The column list's layout: the container around the program's frame, the header row with its
// labels, the columns the program lays out (cut at the list's right edge), the strip right of
// the last column, and a header that ignores clicks and drags.
#include "columnlist_fixture.h"

#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <cmath>

namespace {

class ColumnListLayout : public ColumnListFixture {};

// Counts the pixels of a rectangle of the image that are much darker than the header face.
int DarkPixels(const QImage& image, QRect area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); y++)
        for (int x = area.left(); x <= area.right(); x++)
            if (qGray(image.pixel(x, y)) < 100) dark++;
    return dark;
}

} // namespace

TEST_F(ColumnListLayout, ContainerHoldsTheFrameWithBorderAndBarOutsideIt) {
    // The list keeps its 416 x 351 pixels; the border and the bar lie around it.
    EXPECT_EQ(container->Frame(), BRect(9, 29, 425 + 1 + B_V_SCROLL_BAR_WIDTH, 381));
    EXPECT_EQ(list->Frame(), BRect(1, 1, 416, 351));
    EXPECT_EQ(list->Parent(), container);
    EXPECT_EQ(window->FindView("List"), list);

    QRect listRect = list->Widget()->geometry();
    QScrollBar* bar = container->VerticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().left(), listRect.right() + 1);
    EXPECT_EQ(bar->geometry().right(), container->Widget()->width() - 2);
    EXPECT_EQ(bar->geometry().top(), listRect.top());
    EXPECT_EQ(bar->geometry().bottom(), listRect.bottom());

    // The plain border: a dark line on every edge of the container; while the list has the
    // keyboard focus, a line of the highlight colour.
    const QPoint edges[] = {{0, 100},
                            {int(container->Frame().Width()), 100},
                            {200, 0},
                            {200, int(container->Frame().Height())}};
    list->MakeFocus(false);
    QImage image = Render();
    for (QPoint p : edges)
        EXPECT_LT(qGray(image.pixel(p)), 100) << p.x() << "," << p.y();
    list->MakeFocus(true);
    image = Render();
    QRgb highlight = QApplication::palette().color(QPalette::Highlight).rgb();
    for (QPoint p : edges)
        EXPECT_EQ(image.pixel(p), highlight) << p.x() << "," << p.y();
}

TEST_F(ColumnListLayout, HeaderShowsTheLabelsAboveTheRows) {
    std::vector<DrawCall> log;
    AddRows(3, &log);
    font_height height;
    be_plain_font->GetHeight(&height);
    int32 header = list->HeaderHeight();
    EXPECT_GE(header, int32(std::ceil(height.ascent + height.descent)));
    // The rows start right under the header, at the top of the frame's remaining part.
    EXPECT_EQ(list->ItemFrame(0).top, float(header));
    EXPECT_EQ(list->ItemFrame(1).top, float(header + 20));

    QImage image = Render();
    // In container coordinates the list starts at (1, 1); the header is its first rows.
    auto headerCell = [&](float left, float right) {
        return QRect(QPoint(int(left) + 1 + 1, 1), QPoint(int(right) + 1 - 1, header - 1));
    };
    EXPECT_EQ(DarkPixels(image, headerCell(0, 20)), 0) << "column 0 has no label";
    EXPECT_GT(DarkPixels(image, headerCell(21, 241)), 20) << "Name";
    EXPECT_GT(DarkPixels(image, headerCell(242, 302)), 20) << "Location";
    EXPECT_GT(DarkPixels(image, headerCell(303, 415)), 20) << "Phone Number";
    // Nothing of the header's text lies in the rows below it.
    EXPECT_EQ(DarkPixels(image, QRect(QPoint(2, header + 2), QPoint(400, header + 50))), 0);
}

TEST_F(ColumnListLayout, ColumnFramesFollowTheProgramsWidthsFromTheLeftEdge) {
    std::vector<DrawCall> log;
    AddRows(1, &log);
    Render();
    ASSERT_EQ(log.size(), 4u) << "the columns are wider than the list: no strip";
    const float widths[] = {20, 220, 60, 210};
    float left = 0;
    for (int32 c = 0; c < 4; c++) {
        SCOPED_TRACE(c);
        EXPECT_EQ(log[size_t(c)].column, c);
        EXPECT_EQ(log[size_t(c)].frame.left, left);
        EXPECT_EQ(log[size_t(c)].frame.Width(), widths[c]);
        EXPECT_EQ(log[size_t(c)].frame.top, float(list->HeaderHeight()));
        EXPECT_EQ(log[size_t(c)].frame.Height(), 19);
        EXPECT_TRUE(log[size_t(c)].complete);
        left = log[size_t(c)].frame.right + 1;
    }
    // 514 pixels of columns in a list of 416: the last one is cut, with no horizontal bar.
    EXPECT_EQ(left, 514);
    EXPECT_EQ(Area()->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(Area()->horizontalScrollBar()->isVisible());
}

TEST_F(ColumnListLayout, StripRightOfTheLastColumnIsDrawnWhenTheListIsWider) {
    Rebuild(BRect(10, 30, 609, 380), B_MULTIPLE_SELECTION_LIST);
    std::vector<DrawCall> log;
    AddRows(1, &log);
    list->Select(0);
    QImage image = Render();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[4].column, -1);
    EXPECT_EQ(log[4].frame, BRect(514, list->ItemFrame(0).top, 599, list->ItemFrame(0).bottom));
    EXPECT_TRUE(log[4].selected);
    // The strip's drawing reaches the screen: grey out to the list's right edge.
    int y = int(list->ItemFrame(0).top) + 1 + 5;
    EXPECT_EQ(image.pixel(1 + 599, y), qRgb(178, 178, 178));
    EXPECT_EQ(image.pixel(1 + 520, y), qRgb(178, 178, 178));
}

TEST_F(ColumnListLayout, HeaderClicksAndDragsChangeNothing) {
    std::vector<DrawCall> log;
    AddRows(5, &log);
    list->Select(2);
    std::vector<CLVListItem*> before;
    for (int32 i = 0; i < 5; i++)
        before.push_back(static_cast<CLVListItem*>(list->ItemAt(i)));

    QWidget* header = list->Widget()->childAt(100, 2);
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header, Rows());
    int y = list->HeaderHeight() / 2;
    // A click on "Name", a double-click on "Location", a drag of the divider after "Name" and
    // a drag of the "Phone Number" label onto the first column.
    for (auto [from, to] : {std::pair{100, 100}, std::pair{241, 330}, std::pair{350, 5}}) {
        Mouse(QEvent::MouseButtonPress, QPoint(from, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseMove, QPoint((from + to) / 2, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseMove, QPoint(to, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseButtonRelease, QPoint(to, y), Qt::NoButton, {}, header);
    }
    Mouse(QEvent::MouseButtonDblClick, QPoint(270, y), Qt::LeftButton, {}, header);
    ProcessEvents();

    const float begins[] = {0, 21, 242, 303};
    const float widths[] = {20, 220, 60, 210};
    for (int32 c = 0; c < 4; c++) {
        EXPECT_EQ(list->ColumnAt(c)->Begin(), begins[c]);
        EXPECT_EQ(list->ColumnAt(c)->Width(), widths[c]);
    }
    for (int32 i = 0; i < 5; i++)
        EXPECT_EQ(list->ItemAt(i), before[size_t(i)]);
    EXPECT_EQ(Selection(), std::vector<int32>{2});
    EXPECT_TRUE(window->received.empty());
}

TEST_F(ColumnListLayout, LabelsAndFlagsAreKept) {
    EXPECT_EQ(list->CountColumns(), 4);
    EXPECT_STREQ(list->ColumnAt(0)->Label(), "");
    EXPECT_STREQ(list->ColumnAt(3)->Label(), "Phone Number");
    EXPECT_EQ(list->ColumnAt(0)->Flags(),
              uint32(CLV_PUSHABLE | CLV_MERGE_WITH_RIGHT | CLV_LOCK_AT_BEGINNING |
                     CLV_NOT_RESIZABLE | CLV_NOT_MOVABLE));
    EXPECT_EQ(list->ColumnAt(4), nullptr);
    // A width below the minimum is raised to it.
    CLVColumn narrow("x", 5, 0, 20);
    EXPECT_EQ(narrow.Width(), 20);
}

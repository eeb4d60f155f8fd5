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
    auto cell = [&](int32 c) {
        return headerCell(list->ColumnAt(c)->Begin(), list->ColumnAt(c)->End());
    };
    EXPECT_EQ(DarkPixels(image, cell(0)), 0) << "column 0 has no label";
    EXPECT_GT(DarkPixels(image, cell(1)), 20) << "Name";
    EXPECT_GT(DarkPixels(image, cell(2)), 20) << "Location";
    EXPECT_GT(DarkPixels(image, cell(3)), 20) << "Phone Number";
    // Nothing of the header's text lies in the rows below it.
    EXPECT_EQ(DarkPixels(image, QRect(QPoint(2, header + 2), QPoint(400, header + 50))), 0);
}

TEST_F(ColumnListLayout, ColumnFramesFollowTheProgramsWidthsFromTheLeftEdge) {
    std::vector<DrawCall> log;
    AddRows(1, &log);
    Render();
    ASSERT_EQ(log.size(), 4u) << "the columns fill the list: no strip";
    // "Name" takes what the others leave of the list's 416 pixels.
    const float widths[] = {20, 416 - (21 + 61 + 211) - 1, 60, 210};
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
    EXPECT_EQ(left, 416);
    // Narrower than the other columns and "Name"'s minimum: the last one is cut, with no
    // horizontal bar.
    container->ResizeTo(300, container->Frame().Height());
    EXPECT_EQ(list->ColumnAt(1)->Width(), 60);
    EXPECT_GT(list->ColumnAt(3)->End(), list->Bounds().right);
    EXPECT_EQ(Area()->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(Area()->horizontalScrollBar()->isVisible());
}

TEST_F(ColumnListLayout, StripRightOfTheLastColumnIsDrawnWhenTheListIsWider) {
    Rebuild(BRect(10, 30, 609, 380), B_MULTIPLE_SELECTION_LIST);
    list->SetStretchColumn(-1); // a list whose columns keep their widths
    list->SetColumnWidth(1, 220);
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

TEST_F(ColumnListLayout, HeaderClicksAndLabelDragsChangeNothing) {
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
    // A click on "Name", a double-click on "Location", a drag of the mark column's edge and a
    // drag of the "Phone Number" label onto the first column.
    for (auto [from, to] : {std::pair{100, 100}, std::pair{20, 80}, std::pair{350, 5}}) {
        Mouse(QEvent::MouseButtonPress, QPoint(from, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseMove, QPoint((from + to) / 2, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseMove, QPoint(to, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseButtonRelease, QPoint(to, y), Qt::NoButton, {}, header);
    }
    Mouse(QEvent::MouseButtonDblClick, QPoint(270, y), Qt::LeftButton, {}, header);
    ProcessEvents();

    const float begins[] = {0, 21, 144, 205};
    const float widths[] = {20, 122, 60, 210};
    for (int32 c = 0; c < 4; c++) {
        EXPECT_EQ(list->ColumnAt(c)->Begin(), begins[c]);
        EXPECT_EQ(list->ColumnAt(c)->Width(), widths[c]);
    }
    for (int32 i = 0; i < 5; i++)
        EXPECT_EQ(list->ItemAt(i), before[size_t(i)]);
    EXPECT_EQ(Selection(), std::vector<int32>{2});
    EXPECT_TRUE(window->received.empty());
}

TEST_F(ColumnListLayout, DraggingAColumnsRightEdgeResizesIt) {
    AddRows(2);
    QWidget* header = list->Widget()->childAt(100, 2);
    int y = list->HeaderHeight() / 2;
    auto dragEdge = [&](int from, int to) {
        Mouse(QEvent::MouseMove, QPoint(from, y), Qt::NoButton, {}, header);
        EXPECT_EQ(header->cursor().shape(), Qt::SplitHCursor) << from;
        Mouse(QEvent::MouseButtonPress, QPoint(from, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseMove, QPoint((from + to) / 2, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseMove, QPoint(to, y), Qt::LeftButton, {}, header);
        Mouse(QEvent::MouseButtonRelease, QPoint(to, y), Qt::NoButton, {}, header);
        ProcessEvents();
    };
    const struct {
        const char* what;
        int from, to;
        float widths[4];
    } cases[] = {
        // "Location" widens by 30; "Name" gives the room.
        {"Location", 204, 234, {20, 92, 90, 210}},
        // "Name"'s edge moves "Location"'s left edge: Location narrows as Name widens.
        {"Name", 113, 133, {20, 112, 70, 210}},
        // The last column's edge: "Name" takes the room it leaves.
        {"Phone Number", 414, 300, {20, 226, 70, 96}},
        // Not below a column's minimum.
        {"Location at its minimum", 318, 100, {20, 276, 20, 96}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dragEdge(c.from, c.to);
        for (int32 i = 0; i < 4; i++)
            EXPECT_EQ(list->ColumnAt(i)->Width(), c.widths[i]) << i;
        float right = 0;
        for (int32 i = 0; i < 4; i++)
            right = list->ColumnAt(i)->End();
        EXPECT_EQ(right, list->Bounds().right);
    }
    EXPECT_TRUE(window->received.empty());
}

TEST_F(ColumnListLayout, LabelsAndFlagsAreKept) {
    EXPECT_EQ(list->CountColumns(), 4);
    EXPECT_STREQ(list->ColumnAt(0)->Label(), "");
    EXPECT_STREQ(list->ColumnAt(3)->Label(), "Phone Number");
    EXPECT_EQ(list->ColumnAt(0)->Flags(),
              uint32(CLV_PUSHABLE | CLV_MERGE_WITH_RIGHT | CLV_LOCK_AT_BEGINNING |
                     CLV_NOT_RESIZABLE | CLV_NOT_MOVABLE));
    EXPECT_EQ(list->ColumnAt(3)->Flags(), uint32(CLV_NOT_MOVABLE));
    EXPECT_EQ(list->StretchColumn(), 1);
    EXPECT_EQ(list->ColumnAt(4), nullptr);
    // A width below the minimum is raised to it.
    CLVColumn narrow("x", 5, 0, 20);
    EXPECT_EQ(narrow.Width(), 20);
}

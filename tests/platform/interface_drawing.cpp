// Drawing: views render into real widgets, checked pixel by pixel: fills with both edges
// included, bitmaps with and without their transparent pixels, clipping, text, pictures, fonts.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QWidget>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "EventLoop.h"
#include "ViewPainter.h"
#include <Bitmap.h>
#include <Font.h>
#include <GraphicsDefs.h>
#include <Picture.h>
#include <Region.h>
#include <View.h>
#include <Window.h>

namespace {

// Draws into real view widgets, grabs the result as an image and checks single pixels just inside
// and just outside what was drawn. The fixture shows a window with one view, and a test hands that
// view a function which runs when the widget paints. Drawing calls need an active painter or an
// open picture recording; outside both they leave no trace. The view keeps its colours, pen and
// font between calls, so a test sets what it depends on first.
constexpr rgb_color kWhite = {255, 255, 255, 255};
constexpr rgb_color kRed = {255, 0, 0, 255};
constexpr rgb_color kBlue = {0, 0, 255, 255};
constexpr rgb_color kBlack = {0, 0, 0, 255};

// A view whose drawing is supplied from outside, so a test can keep its drawing calls next to its
// checks.
class DrawingView : public BView {
public:
    explicit DrawingView(BRect frame) : BView(frame, "canvas", B_FOLLOW_NONE, B_WILL_DRAW) {}
    void Draw(BRect) override {
        // With no function set, just the background appears; Render(nullptr) relies on this.
        if (draw) draw(this);
    }
    std::function<void(BView*)> draw;
};

// A shown window holding one drawing view of the given size, white unless told otherwise.
class Canvas : public ::testing::Test {
protected:
    void SetUp() override {
        window = new BWindow(BRect(50, 50, 149, 149), "canvas", B_TITLED_WINDOW, 0);
        // Rect edges are inclusive, so 0 to 99 gives a view of 100 x 100 pixels.
        view = new DrawingView(BRect(0, 0, 99, 99));
        view->SetViewColor(kWhite);
        window->AddChild(view);
        window->Show();
        // Lets the show take effect before a test grabs the widget.
        ProcessEvents();
    }
    // Quitting the window is the whole cleanup: tests delete neither the window nor the views they
    // add to it.
    void TearDown() override { window->Quit(); }

    // Grabbing paints the widget before it returns, so the function has run by then and values it
    // wrote through captured references can be read. It stays installed until the next call
    // replaces it.
    QImage Render(std::function<void(BView*)> draw) {
        view->draw = std::move(draw);
        return view->Widget()->grab().toImage();
    }
    // Alpha is fixed at 255, as in the colour constants, so comparisons depend on red, green and
    // blue alone.
    static rgb_color At(const QImage& image, int x, int y) {
        QColor c = image.pixelColor(x, y);
        return rgb_color{uint8(c.red()), uint8(c.green()), uint8(c.blue()), 255};
    }

    BWindow* window;
    DrawingView* view;
};

// A rect to fill and the outermost pixels it should cover, edges included. Keep these at least one
// pixel from the view's border, because the test also reads the neighbours.
struct FillCase {
    BRect rect;
    int insideLeft, insideTop, insideRight, insideBottom;
};

class FillEdges : public Canvas, public ::testing::WithParamInterface<FillCase> {};

// Two opposite corners must be filled and the next pixel beyond each side must not. For the rect
// (2, 3, 5, 7), pixels (2, 3) and (5, 7) are red, while (1, 3), (2, 2), (6, 7) and (5, 8) stay
// white.
TEST_P(FillEdges, RectCoversBothEdgesAndNothingMore) {
    const FillCase& c = GetParam();
    QImage image = Render([&](BView* v) {
        v->SetHighColor(kRed);
        v->FillRect(c.rect);
    });
    EXPECT_EQ(At(image, c.insideLeft, c.insideTop), kRed);
    EXPECT_EQ(At(image, c.insideRight, c.insideBottom), kRed);
    EXPECT_EQ(At(image, c.insideLeft - 1, c.insideTop), kWhite);
    EXPECT_EQ(At(image, c.insideLeft, c.insideTop - 1), kWhite);
    EXPECT_EQ(At(image, c.insideRight + 1, c.insideBottom), kWhite);
    EXPECT_EQ(At(image, c.insideRight, c.insideBottom + 1), kWhite);
}

// Equal edges still cover one pixel, as in the second case. In the last, 4.4 and 4.6 round to 4
// and 5, 8.4 and 9.6 to 8 and 10; truncating would give top 4 and bottom 9.
INSTANTIATE_TEST_SUITE_P(Rects, FillEdges,
                         ::testing::Values(FillCase{BRect(2, 3, 5, 7), 2, 3, 5, 7},
                                           FillCase{BRect(10, 10, 10, 10), 10, 10, 10, 10},
                                           FillCase{BRect(20, 30, 70, 80), 20, 30, 70, 80},
                                           // fractional edges round once
                                           FillCase{BRect(4.4f, 4.6f, 8.4f, 9.6f), 4, 5, 8, 10}));

TEST_F(Canvas, SolidLowFillsWithTheLowColour) {
    QImage image = Render([](BView* v) {
        v->SetHighColor(kRed);
        v->SetLowColor(kBlue);
        // Both colours are set before either fill, so the pattern alone decides which one is used.
        v->FillRect(BRect(0, 0, 9, 9), B_SOLID_LOW);
        v->FillRect(BRect(10, 0, 19, 9), B_SOLID_HIGH);
    });
    EXPECT_EQ(At(image, 5, 5), kBlue);
    EXPECT_EQ(At(image, 15, 5), kRed);
}

TEST_F(Canvas, ViewColourFillsTheBackgroundAndAlphaDoesNotBlend) {
    view->SetViewColor(rgb_color{10, 200, 30, 255});
    QImage image = Render([](BView* v) {
        v->SetHighColor(0, 0, 0, 100); // painted opaque: the modes in use do not blend
        v->FillRect(BRect(0, 0, 4, 4));
    });
    EXPECT_EQ(At(image, 50, 50), (rgb_color{10, 200, 30, 255}));
    // Blended at alpha 100, this pixel would be about (6, 122, 18).
    EXPECT_EQ(At(image, 2, 2), kBlack);
}

TEST_F(Canvas, TransparentViewColourLetsTheParentShow) {
    view->SetViewColor(kBlue);
    auto* child = new DrawingView(BRect(10, 10, 19, 19));
    child->SetViewColor(B_TRANSPARENT_COLOR);
    view->AddChild(child);
    // Grabbing a widget includes its children, so the child at 10 to 19 is in the image. It has no
    // draw function, and what shows at (15, 15) is its background or the parent's.
    QImage image = Render(nullptr);
    EXPECT_EQ(At(image, 15, 15), kBlue);
}

TEST_F(Canvas, DrawingWithoutAPainterDoesNothing) {
    view->SetHighColor(kRed);
    view->FillRect(BRect(0, 0, 50, 50)); // outside Draw: no painter is active
    view->DrawString("text");
    // The pixel lies inside the rect filled above, so it would be red if that call had been kept
    // for the next paint.
    EXPECT_EQ(At(Render(nullptr), 10, 10), kWhite);
}

// A 4 x 1 B_CMAP8 bitmap: black, transparent, red, transparent.
BBitmap* cmapBitmap() {
    // The caller owns the bitmap; the tests hold it in a unique_ptr.
    auto* bitmap = new BBitmap(BRect(0, 0, 3, 0), B_CMAP8);
    // Indices are looked up from the colours, so the test holds no palette positions of its own.
    uint8 black = index_for_color(kBlack);
    uint8 red = index_for_color(kRed);
    uint8 pixels[4] = {black, B_TRANSPARENT_MAGIC_CMAP8, red, B_TRANSPARENT_MAGIC_CMAP8};
    bitmap->SetBits(pixels, 4, 0);
    return bitmap;
}

// A 2 x 1 B_RGB32 bitmap: the magic transparent colour, then green.
BBitmap* rgbBitmap() {
    auto* bitmap = new BBitmap(BRect(0, 0, 1, 0), B_RGB32);
    // The top byte of the green pixel is zero, yet it must paint as full green: in this format
    // that byte does not make a pixel transparent.
    uint32 pixels[2] = {B_TRANSPARENT_MAGIC_RGBA32, 0x0000ff00};
    bitmap->SetBits(pixels, 8, 0);
    return bitmap;
}

TEST_F(Canvas, OverLeavesTheTransparentIndexOut) {
    std::unique_ptr<BBitmap> bitmap(cmapBitmap());
    // Blue is neither in the bitmap nor the default background, so a pixel left out can be told
    // from one painted.
    view->SetViewColor(kBlue);
    QImage image = Render([&](BView* v) {
        v->SetDrawingMode(B_OP_OVER);
        v->MovePenTo(10, 20);
        v->DrawBitmap(bitmap.get());
    });
    EXPECT_EQ(At(image, 10, 20), kBlack);
    EXPECT_EQ(At(image, 11, 20), kBlue);
    EXPECT_EQ(At(image, 12, 20), kRed);
    EXPECT_EQ(At(image, 13, 20), kBlue);
    // The bitmap covers columns 10 to 13 of row 20; this and the next check look one column and
    // one row past it.
    EXPECT_EQ(At(image, 14, 20), kBlue);
    EXPECT_EQ(At(image, 10, 21), kBlue);
    EXPECT_EQ(view->PenLocation(), BPoint(10, 20)); // drawing a bitmap leaves the pen
}

TEST_F(Canvas, CopyPaintsTheTransparentIndexToo) {
    std::unique_ptr<BBitmap> bitmap(cmapBitmap());
    view->SetViewColor(kBlue);
    QImage image = Render([&](BView* v) {
        v->SetDrawingMode(B_OP_COPY);
        v->DrawBitmap(bitmap.get(), BPoint(10, 20));
    });
    EXPECT_EQ(At(image, 10, 20), kBlack);
    // Only the fact that something was painted is checked, not which colour the transparent index
    // gives.
    EXPECT_NE(At(image, 11, 20), kBlue);
    EXPECT_EQ(At(image, 12, 20), kRed);
}

TEST_F(Canvas, OverLeavesTheMagicColourOut) {
    std::unique_ptr<BBitmap> bitmap(rgbBitmap());
    view->SetViewColor(kBlue);
    QImage over = Render([&](BView* v) {
        v->SetDrawingMode(B_OP_OVER);
        v->DrawBitmap(bitmap.get(), BPoint(5, 5));
    });
    EXPECT_EQ(At(over, 5, 5), kBlue);
    EXPECT_EQ(At(over, 6, 5), (rgb_color{0, 255, 0, 255}));
    // The second grab paints the background again, so nothing of the first drawing can affect it.
    QImage copy = Render([&](BView* v) {
        v->SetDrawingMode(B_OP_COPY);
        v->DrawBitmap(bitmap.get(), BPoint(5, 5));
    });
    EXPECT_NE(At(copy, 5, 5), kBlue);
}

TEST_F(Canvas, BitmapScaledIntoADestination) {
    std::unique_ptr<BBitmap> bitmap(cmapBitmap());
    QImage image = Render([&](BView* v) {
        // The pixels 1 and 2 of the bitmap (transparent, red), doubled: columns 30..33, rows
        // 40..41.
        v->SetDrawingMode(B_OP_OVER);
        // Both rects include their edges: two source columns fill four, a scale of 2. Column 31
        // must be untouched and column 32 fully red, so scaling may not mix neighbouring pixels.
        v->DrawBitmap(bitmap.get(), BRect(1, 0, 2, 0), BRect(30, 40, 33, 41));
    });
    EXPECT_EQ(At(image, 30, 40), kWhite);
    EXPECT_EQ(At(image, 31, 41), kWhite);
    EXPECT_EQ(At(image, 32, 40), kRed);
    EXPECT_EQ(At(image, 33, 41), kRed);
    EXPECT_EQ(At(image, 34, 40), kWhite);
    EXPECT_EQ(At(image, 33, 42), kWhite);
}

TEST_F(Canvas, WholeBitmapIntoASquare) {
    std::unique_ptr<BBitmap> bitmap(cmapBitmap());
    // Without a source rect the whole bitmap is used. Four columns go into columns 2 to 5, so
    // black lands on 2 and red on 4, unscaled.
    QImage image = Render([&](BView* v) { v->DrawBitmap(bitmap.get(), BRect(2, 2, 5, 2)); });
    EXPECT_EQ(At(image, 2, 2), kBlack);
    EXPECT_EQ(At(image, 4, 2), kRed);
    EXPECT_EQ(At(image, 6, 2), kWhite);
}

TEST_F(Canvas, ClippingLimitsDrawingUntilRemoved) {
    QImage image = Render([](BView* v) {
        v->SetHighColor(kRed);
        BRegion region(BRect(10, 10, 19, 19));
        region.Include(BRect(40, 40, 44, 44));
        v->ConstrainClippingRegion(&region);
        v->FillRect(BRect(0, 0, 99, 99));
        // Null removes the limit; the blue square below lies outside both rects and would
        // otherwise be lost.
        v->ConstrainClippingRegion(nullptr);
        v->SetHighColor(kBlue);
        v->FillRect(BRect(60, 60, 61, 61));
    });
    EXPECT_EQ(At(image, 10, 10), kRed);
    EXPECT_EQ(At(image, 19, 19), kRed);
    EXPECT_EQ(At(image, 20, 19), kWhite);
    EXPECT_EQ(At(image, 9, 10), kWhite);
    EXPECT_EQ(At(image, 44, 44), kRed);
    // Between the two rects: the clip is the region itself, not its bounding box.
    EXPECT_EQ(At(image, 30, 30), kWhite);
    EXPECT_EQ(At(image, 60, 60), kBlue); // after the limit was removed
}

TEST_F(Canvas, ClippingStaysInsideThePaintersOwnClip) {
    // A list row's painter comes clipped to the row; the view's region narrows it further.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read, and the ViewPainter, declared
        // later, goes before the painter it uses.
        QPainter painter(&image);
        // QRect takes a width, so this covers columns 0 to 49. With the region's 40 to 59 below,
        // columns 40 to 49 remain.
        painter.setClipRect(QRect(0, 0, 50, 100));
        ViewPainter active(view, &painter);
        view->SetHighColor(kRed);
        BRegion region(BRect(40, 0, 59, 9));
        view->ConstrainClippingRegion(&region);
        view->FillRect(BRect(0, 0, 99, 99));
        view->ConstrainClippingRegion(nullptr);
        // Reaches columns 0 to 49 again, but not 50: removing the region restores the clip the
        // painter came with instead of turning clipping off.
        view->FillRect(BRect(0, 90, 99, 99));
    }
    EXPECT_EQ(At(image, 45, 5), kRed);
    EXPECT_EQ(At(image, 55, 5), kWhite); // outside the painter's own clip
    EXPECT_EQ(At(image, 45, 20), kWhite);
    EXPECT_EQ(At(image, 49, 95), kRed); // the painter's clip is back, no more
    EXPECT_EQ(At(image, 50, 95), kWhite);
}

TEST_F(Canvas, StringSitsOnItsBaselineAndMovesThePen) {
    float width = 0;
    QImage image = Render([&](BView* v) {
        v->SetHighColor(kBlack);
        v->MovePenTo(20, 50);
        v->DrawString("H");
        width = v->StringWidth("H");
    });
    // Starting values no ink could give: if nothing is drawn, bottom stays -1 and the checks fail.
    // Counting just dark pixels leaves out the pale edges of smoothed text.
    int top = 100, bottom = -1, left = 100;
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 100; x++)
            if (image.pixelColor(x, y).lightness() < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    font_height height;
    be_plain_font->GetHeight(&height);
    // An H has no descender, so its lowest ink sits at the baseline, give or take smoothing. The
    // top may not rise above the ascent, with one pixel allowed for rounding.
    EXPECT_GE(bottom, 48);
    EXPECT_LE(bottom, 50);
    EXPECT_GE(top, 50 - int(height.ascent) - 1);
    EXPECT_LT(top, 45);
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 23);
    EXPECT_GT(width, 0);
    // The pen moves by the measured width, not by the width of the ink.
    EXPECT_FLOAT_EQ(view->PenLocation().x, 20 + width);
    EXPECT_FLOAT_EQ(view->PenLocation().y, 50);
}

TEST_F(Canvas, DrawStringAtAPointStartsThere) {
    QImage image = Render([](BView* v) {
        v->SetHighColor(kBlack);
        v->DrawString("l", BPoint(70, 30));
    });
    // Ink is sorted by column 70. Both flags are needed, since an empty image would also have no
    // ink on the left.
    bool inkRight = false, inkLeft = false;
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 100; x++)
            if (image.pixelColor(x, y).lightness() < 128) (x >= 70 ? inkRight : inkLeft) = true;
    EXPECT_TRUE(inkRight);
    EXPECT_FALSE(inkLeft);
}

TEST(Fonts, BoldIsTheBoldFormOfTheDesktopFont) {
    QFont plain = be_plain_font->QtFont();
    QFont bold = be_bold_font->QtFont();
    EXPECT_FALSE(plain.bold());
    EXPECT_TRUE(bold.bold());
    // Family and size must match, so the two fonts differ in weight and not in typeface.
    EXPECT_EQ(plain.family(), bold.family());
    EXPECT_GT(be_plain_font->Size(), 0);
    EXPECT_FLOAT_EQ(be_plain_font->Size(), be_bold_font->Size());
    font_height h;
    be_bold_font->GetHeight(&h);
    EXPECT_GT(h.ascent, 0);
    EXPECT_GT(h.descent, 0);
    EXPECT_GE(h.leading, 0);
}

TEST(Fonts, WidthsAddUp) {
    float one = be_plain_font->StringWidth("W");
    EXPECT_GT(one, 0);
    // The tolerance of one pixel leaves room for rounding in the sum.
    EXPECT_NEAR(be_plain_font->StringWidth("WWWW"), 4 * one, 1.0);
    EXPECT_EQ(be_plain_font->StringWidth(""), 0);
}

TEST_F(Canvas, SetFontChangesWhatTheViewMeasuresAndDraws) {
    BFont font;
    view->GetFont(&font);
    EXPECT_FALSE(font.QtFont().bold());
    view->SetFont(be_bold_font, B_FONT_ALL);
    view->GetFont(&font);
    EXPECT_TRUE(font.QtFont().bold());
    // Equal to the bold font's own width, which shows that the view measures with the font it was
    // given.
    EXPECT_FLOAT_EQ(view->StringWidth("Delete"), be_bold_font->StringWidth("Delete"));
}

// Pictures: record in one view, replay elsewhere.
class PictureView : public BView {
public:
    PictureView() : BView(BRect(0, 0, 99, 99), "replay", B_FOLLOW_NONE, B_WILL_DRAW) {}
    void Draw(BRect) override {
        // Replays through the painter that is active for this view while it paints.
        if (picture) ViewPainter::Active(this)->drawPicture(0, 0, picture->QtPicture());
    }
    // Borrowed from the test, never deleted here; while null, just the background shows.
    const BPicture* picture = nullptr;
};

TEST_F(Canvas, PictureRecordsAndReplays) {
    BPicture picture;
    // From here to EndPicture, drawing calls outside Draw are recorded instead of having no
    // effect.
    view->BeginPicture(&picture);
    view->SetHighColor(kRed);
    view->FillRect(BRect(0, 0, 60, 60));
    view->SetHighColor(kBlue);
    view->FillRect(BRect(10, 10, 19, 19));
    EXPECT_EQ(view->EndPicture(), &picture);
    // Recording drew nothing on the view itself.
    EXPECT_EQ(At(Render(nullptr), 5, 5), kWhite);

    auto* replay = new PictureView;
    replay->SetViewColor(kWhite);
    replay->picture = &picture;
    view->AddChild(replay);
    QImage image = replay->Widget()->grab().toImage();
    EXPECT_EQ(At(image, 0, 0), kRed);
    EXPECT_EQ(At(image, 60, 60), kRed);
    // The recorded fill ends at 60, edge included, so replaying keeps the inclusive edges.
    EXPECT_EQ(At(image, 61, 61), kWhite);
    EXPECT_EQ(At(image, 15, 15), kBlue);
}

TEST_F(Canvas, PictureCopiesAreIndependent) {
    BPicture picture;
    view->BeginPicture(&picture);
    view->SetHighColor(kRed);
    view->FillRect(BRect(0, 0, 9, 9));
    view->EndPicture();
    // Taken before the original is recorded again; if the two shared their contents, the copy
    // would replay blue.
    BPicture copy(picture);
    view->BeginPicture(&picture); // the original is recorded anew
    view->SetHighColor(kBlue);
    view->FillRect(BRect(0, 0, 9, 9));
    view->EndPicture();

    auto* replay = new PictureView;
    view->AddChild(replay);
    replay->picture = &copy;
    EXPECT_EQ(At(replay->Widget()->grab().toImage(), 5, 5), kRed);
    replay->picture = &picture;
    EXPECT_EQ(At(replay->Widget()->grab().toImage(), 5, 5), kBlue);
}

TEST_F(Canvas, UnfinishedRecordingIsDroppedSafely) {
    // An attempt that gives up half way: a new recording starts, and the old picture may go.
    auto* abandoned = new BPicture;
    view->BeginPicture(abandoned);
    view->FillRect(BRect(0, 0, 9, 9));
    BPicture second;
    // Starting a second recording gives up the first, so deleting the first picture next must not
    // disturb the open one.
    view->BeginPicture(&second);
    delete abandoned;
    view->SetHighColor(kRed);
    view->FillRect(BRect(0, 0, 9, 9));
    EXPECT_EQ(view->EndPicture(), &second);
    // No recording is open any more, which is reported as null.
    EXPECT_EQ(view->EndPicture(), nullptr);

    auto* lost = new BPicture;
    view->BeginPicture(lost);
    delete lost; // the view stops recording into it
    EXPECT_EQ(view->EndPicture(), nullptr);
    view->FillRect(BRect(0, 0, 9, 9)); // no painter: nothing happens
}

} // namespace

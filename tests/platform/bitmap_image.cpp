// The system colour map, bitmaps as QImages and back (what the drawing code and the skin maker
// rely on), and pictures read from JPEG and PNG files.
#include <Bitmap.h>
#include <BitmapImage.h>
#include <GraphicsDefs.h>
#include <TranslationUtils.h>

#include <QImage>
#include <cstring>
#include <memory>
#include <random>

#include "storage_fixture.h"

namespace {

// The square of the straight-line distance, without the root, which is enough to rank colours. The
// operands are promoted to int, so a difference can be negative, and the largest sum, 3 * 255 *
// 255 = 195075, fits. Alpha takes no part.
int distance(rgb_color a, rgb_color b) {
    int dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
    return dr * dr + dg * dg + db * db;
}

} // namespace

TEST(ColorMap, HasTheCubeTheGreysAndOneTransparentIndex) {
    const rgb_color* list = system_colors()->color_list;
    EXPECT_EQ(list[0], (rgb_color{0, 0, 0, 255}));
    EXPECT_EQ(list[215], (rgb_color{255, 255, 255, 255}));
    // A cube index is 36 * red + 6 * green + blue, with each step from 0 to 5 worth 51. So 36 * 5
    // = 180 is pure red, and 36 + 12 + 3 = 51 is (51, 102, 153).
    EXPECT_EQ(list[36 * 5], (rgb_color{255, 0, 0, 255}));
    EXPECT_EQ(list[36 * 1 + 6 * 2 + 3], (rgb_color{51, 102, 153, 255}));
    // Black and white already sit in the cube at 0 and 215, so the greys at 216 to 254 start above
    // 0 and stop short of 255.
    EXPECT_EQ(list[216], (rgb_color{6, 6, 6, 255}));
    EXPECT_EQ(list[254], (rgb_color{249, 249, 249, 255}));
    EXPECT_EQ(list[B_TRANSPARENT_MAGIC_CMAP8], B_TRANSPARENT_COLOR);
    for (int i = 0; i < 255; ++i)
        EXPECT_EQ(list[i].alpha, 255) << i;
    // Both calls must give the same map, so a colour list taken from one call matches that of the
    // next.
    EXPECT_EQ(system_colors(), system_colors());
}

TEST(ColorMap, IndexForColorFindsTheNearestOpaqueColour) {
    const rgb_color* list = system_colors()->color_list;
    // The fixed seed repeats the same colours on each run with the same library, so a failure can
    // be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 5000; ++n) {
        rgb_color c{uint8(byte(random)), uint8(byte(random)), uint8(byte(random)), 255};
        if (n < 256) c = {uint8(n), uint8(n), uint8(n), 0}; // every grey, alpha ignored
        uint8 index = index_for_color(c);
        ASSERT_NE(index, B_TRANSPARENT_MAGIC_CMAP8);
        int best = distance(c, list[0]);
        for (int i = 1; i < 255; ++i)
            best = std::min(best, distance(c, list[i]));
        // Distances are compared, not indexes, because two entries can be equally near. Grey 3 is
        // 27 away from both black at 0 and (6, 6, 6) at 216, and either answer is right.
        ASSERT_EQ(distance(c, list[index]), best)
            << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    }
    for (int i = 0; i < 255; ++i)
        EXPECT_EQ(list[index_for_color(list[i])], list[i]);
    // The lookup never answers "transparent", not even for the transparent colour itself. A
    // converter must therefore test for transparency before it asks for an index.
    EXPECT_NE(index_for_color(B_TRANSPARENT_COLOR), B_TRANSPARENT_MAGIC_CMAP8);
}

TEST(BitmapImage, Cmap8TakesTheMapsColoursAndItsTransparentIndex) {
    // A BRect includes its right and bottom edges, so this one is 3 pixels wide and 2 high.
    BBitmap bitmap(BRect(0, 0, 2, 1), B_CMAP8);
    auto* bits = static_cast<uint8*>(bitmap.Bits());
    const uint8 rows[2][3] = {{0, 180, B_TRANSPARENT_MAGIC_CMAP8}, {215, 230, 1}};
    // Rows are placed by BytesPerRow, since a row in memory may be longer than its three pixels.
    // One copy of all six bytes could put the second row in the first one's padding.
    for (int y = 0; y < 2; ++y)
        memcpy(bits + y * bitmap.BytesPerRow(), rows[y], 3);
    QImage image = bitmapToImage(bitmap);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 0));
    // Only the alpha is checked: the colour under a fully transparent pixel is left open.
    EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 255, 255));
    rgb_color grey = system_colors()->color_list[230];
    EXPECT_EQ(image.pixel(1, 1), qRgb(grey.red, grey.green, grey.blue));
    EXPECT_EQ(image.pixel(2, 1), qRgb(0, 0, 51));
}

TEST(BitmapImage, Rgb32IsOpaqueExceptForTheMagicColour) {
    BBitmap bitmap(BRect(0, 0, 2, 0), B_RGB32);
    auto* pixels = static_cast<uint32*>(bitmap.Bits());
    pixels[0] = 0x00123456; // the unused byte is zero: still opaque
    pixels[1] = B_TRANSPARENT_MAGIC_RGBA32;
    pixels[2] = 0xff000000 | B_TRANSPARENT_MAGIC_RGBA32; // whatever the unused byte holds
    QImage image = bitmapToImage(bitmap);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
    // The bytes are blue, green, red in memory.
    const auto* bytes = static_cast<const uint8*>(bitmap.Bits());
    EXPECT_EQ(bytes[0], 0x56);
    EXPECT_EQ(bytes[2], 0x12);
}

TEST(BitmapImage, Rgba32KeepsItsAlphaBothWays) {
    QImage image(4, 3, QImage::Format_ARGB32);
    // Each pixel gets its own colour and alpha, so swapped rows, columns or channels would show.
    // Alpha runs from 0 at (0, 0) to 3 * 80 + 2 = 242 at (3, 2).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgba(x * 60, y * 100, 7, x * 80 + y));
    std::unique_ptr<BBitmap> bitmap(imageToBitmap(image));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->ColorSpace(), B_RGBA32);
    EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 3, 2));
    // QImage equality covers size, format and pixels. The way back must give Format_ARGB32 with
    // colours not multiplied by alpha, even at (0, 0), where alpha is 0 but blue is 7.
    EXPECT_EQ(bitmapToImage(*bitmap), image);
}

TEST(BitmapImage, ToCmap8AndRgb32TransparentPixelsBecomeTheMagicOnes) {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(255, 255, 255, 127)); // below half: transparent
    image.setPixel(2, 0,
                   qRgba(B_TRANSPARENT_COLOR.red, B_TRANSPARENT_COLOR.green,
                         B_TRANSPARENT_COLOR.blue, 255)); // opaque, so not transparent

    std::unique_ptr<BBitmap> cmap8(imageToBitmap(image, B_CMAP8));
    ASSERT_NE(cmap8, nullptr);
    const auto* index = static_cast<const uint8*>(cmap8->Bits());
    EXPECT_EQ(index[0], 180);
    EXPECT_EQ(index[1], B_TRANSPARENT_MAGIC_CMAP8);
    EXPECT_NE(index[2], B_TRANSPARENT_MAGIC_CMAP8);

    std::unique_ptr<BBitmap> rgb32(imageToBitmap(image, B_RGB32));
    ASSERT_NE(rgb32, nullptr);
    QImage back = bitmapToImage(*rgb32);
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(back.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(2, 0)), 255);
    // A stored pixel equal to the magic value would read back as transparent, so this opaque one
    // has to be written slightly differently. Red is the channel that must stay exact.
    EXPECT_EQ(qRed(back.pixel(2, 0)), B_TRANSPARENT_COLOR.red);
}

TEST(BitmapImage, NothingToConvertGivesNothing) {
    EXPECT_EQ(imageToBitmap(QImage()), nullptr);
    // A colour space the converter does not know gives null, even though the image itself is
    // valid.
    EXPECT_EQ(imageToBitmap(QImage(2, 2, QImage::Format_ARGB32), color_space(99)), nullptr);
    EXPECT_TRUE(bitmapToImage(BBitmap(BRect(0, 0, -1, -1), B_CMAP8)).isNull());
}

using TranslationUtils = StorageTest;

TEST(ImportBits, CopiesABlockInTheSameSpaceAndCutsItToBothBitmaps) {
    BBitmap source(BRect(0, 0, 39, 9), B_CMAP8);
    uint8* from = static_cast<uint8*>(source.Bits());
    // Each byte tells its position, modulo 256: row 9, column 17 holds 377 - 256 = 121. The
    // expected values below go through the same cast.
    for (int32 y = 0; y < 10; y++)
        for (int32 x = 0; x < 40; x++)
            from[y * source.BytesPerRow() + x] = uint8(y * 40 + x);
    BBitmap target(BRect(0, 0, 15, 15), B_CMAP8);
    // Filled beforehand so that rows the import does not reach can be told from copied ones.
    std::memset(target.Bits(), B_TRANSPARENT_MAGIC_CMAP8, size_t(target.BitsLength()));
    // 16 rows are asked for, but from row 1 the source has only 9 left, so target rows 0 to 8 are
    // written and the call still succeeds.
    ASSERT_EQ(target.ImportBits(&source, BPoint(2, 1), BPoint(0, 0), 16, 16), B_OK);
    const uint8* to = static_cast<const uint8*>(target.Bits());
    EXPECT_EQ(to[0], uint8(1 * 40 + 2));
    EXPECT_EQ(to[8 * 16 + 15], uint8(9 * 40 + 17));   // the source's last row
    EXPECT_EQ(to[9 * 16], B_TRANSPARENT_MAGIC_CMAP8); // below it: left as it was
    // Column 40 is one past the source's last, so no pixel is left to copy. That is an error,
    // unlike a block that is merely cut.
    EXPECT_EQ(target.ImportBits(&source, BPoint(40, 0), BPoint(0, 0), 4, 4), B_BAD_VALUE);
    EXPECT_EQ(target.ImportBits(nullptr, BPoint(0, 0), BPoint(0, 0), 4, 4), B_BAD_VALUE);
}

TEST(ImportBits, ConvertsColourSpacesKeepingTransparency) {
    BBitmap rgba(BRect(0, 0, 3, 0), B_RGBA32);
    uint8* p = static_cast<uint8*>(rgba.Bits());
    // The second pixel has the same red as the first and differs only in alpha. The third has
    // alpha 200, which must count as opaque because the colour map has no partial transparency.
    const uint8 pixels[4][4] = {{0, 0, 255, 255}, {0, 0, 255, 0}, {255, 0, 0, 200}, {0, 0, 0, 255}};
    std::memcpy(p, pixels, sizeof pixels); // B, G, R, A: red, transparent, blue, black
    BBitmap cmap(BRect(0, 0, 3, 0), B_CMAP8);
    ASSERT_EQ(cmap.ImportBits(&rgba, BPoint(0, 0), BPoint(0, 0), 4, 1), B_OK);
    const uint8* c = static_cast<const uint8*>(cmap.Bits());
    EXPECT_EQ(c[0], index_for_color({255, 0, 0, 255}));
    EXPECT_EQ(c[1], B_TRANSPARENT_MAGIC_CMAP8);
    EXPECT_EQ(c[2], index_for_color({0, 0, 255, 255}));
    EXPECT_EQ(c[3], index_for_color({0, 0, 0, 255}));
}

TEST_F(TranslationUtils, ReadsPngWithItsTransparency) {
    QImage image(5, 4, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    // The last pixel of the last row is the transparent one, so a reader that loses the alpha or
    // mixes up the rows fails below.
    image.setPixel(4, 3, qRgba(0, 0, 0, 0));
    std::string path = File("button.png");
    ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    std::unique_ptr<BBitmap> bitmap(BTranslationUtils::GetBitmap(path.c_str()));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->ColorSpace(), B_RGBA32);
    EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 4, 3));
    QImage back = bitmapToImage(*bitmap);
    EXPECT_EQ(back.pixel(0, 0), qRgba(10, 200, 30, 255));
    EXPECT_EQ(qAlpha(back.pixel(4, 3)), 0);
}

TEST_F(TranslationUtils, ReadsJpegEvenUnderAnotherName) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    std::string jpeg = File("about.jpg");
    ASSERT_TRUE(image.save(QString::fromStdString(jpeg), "JPEG", 95));
    // The same JPEG bytes under a PNG name: the format has to be found from the contents, not from
    // the extension.
    std::string misnamed = File("about.png");
    std::filesystem::copy_file(jpeg, misnamed);
    for (const std::string& path : {jpeg, misnamed}) {
        std::unique_ptr<BBitmap> bitmap(BTranslationUtils::GetBitmap(path.c_str()));
        ASSERT_NE(bitmap, nullptr) << path;
        EXPECT_EQ(bitmap->Bounds(), BRect(0, 0, 63, 47));
        QRgb centre = bitmapToImage(*bitmap).pixel(32, 24);
        // JPEG is lossy, so the colour may be off by a few steps. Alpha has no such margin, as a
        // JPEG carries none and the pixel must be opaque.
        EXPECT_NEAR(qRed(centre), 200, 6);
        EXPECT_NEAR(qGreen(centre), 40, 6);
        EXPECT_EQ(qAlpha(centre), 255);
    }
}

TEST_F(TranslationUtils, GivesNothingForWhatIsNotAPicture) {
    EXPECT_EQ(BTranslationUtils::GetBitmap(File("missing.jpg").c_str()), nullptr);
    // The extension promises a picture but the contents do not decode. An empty file, a folder and
    // a null path must also end in null.
    EXPECT_EQ(BTranslationUtils::GetBitmap(MakeFile("text.jpg", "hello").c_str()), nullptr);
    EXPECT_EQ(BTranslationUtils::GetBitmap(MakeFile("empty.png").c_str()), nullptr);
    EXPECT_EQ(BTranslationUtils::GetBitmap(folder.c_str()), nullptr);
    EXPECT_EQ(BTranslationUtils::GetBitmap(nullptr), nullptr);
}

// BBitmap: its pixel layout, its archive, and instantiate_object on good and damaged archives.
#include <Archivable.h>
#include <Bitmap.h>
#include <Message.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "bitmap_fixture.h"
#include <gtest/gtest.h>

// One bitmap to create and the sizes expected of it. Bounds include both edges, so the width is
// right - left + 1: 10 to 59 gives 50 pixels.
struct LayoutCase {
    BRect bounds;
    color_space space;
    int32 width, height, bytesPerRow;
};

class BitmapLayout : public testing::TestWithParam<LayoutCase> {};

// A row is padded to a multiple of four bytes. Seventeen B_CMAP8 pixels of one byte each take 20
// bytes, while three B_RGBA32 pixels take exactly 12.
TEST_P(BitmapLayout, RowsTakeWholeWordsAndStartZeroed) {
    const LayoutCase& c = GetParam();
    BBitmap bitmap(c.bounds, c.space);
    ASSERT_EQ(bitmap.InitCheck(), B_OK);
    EXPECT_TRUE(bitmap.IsValid());
    EXPECT_EQ(bitmap.PixelWidth(), c.width);
    EXPECT_EQ(bitmap.PixelHeight(), c.height);
    EXPECT_EQ(bitmap.BytesPerRow(), c.bytesPerRow);
    EXPECT_EQ(bitmap.BitsLength(), c.bytesPerRow * c.height);
    EXPECT_EQ(bitmap.Bounds(), c.bounds);
    EXPECT_EQ(bitmap.ColorSpace(), c.space);
    // The loop runs over the whole buffer, so the padding at the end of each row must be zero too.
    const auto* bits = static_cast<const uint8*>(bitmap.Bits());
    for (int32 i = 0; i < bitmap.BitsLength(); ++i)
        ASSERT_EQ(bits[i], 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BitmapLayout,
                         testing::Values(LayoutCase{BRect(0, 0, 15, 15), B_CMAP8, 16, 16, 16},
                                         LayoutCase{BRect(0, 0, 16, 0), B_CMAP8, 17, 1, 20},
                                         LayoutCase{BRect(0, 0, 0, 0), B_CMAP8, 1, 1, 4},
                                         LayoutCase{BRect(0, 0, 31, 31), B_RGB32, 32, 32, 128},
                                         LayoutCase{BRect(0, 0, 2, 4), B_RGBA32, 3, 5, 12},
                                         LayoutCase{BRect(10, 20, 59, 69), B_RGBA32, 50, 50, 200}));

TEST(Bitmap, BadBoundsOrColourSpacesGiveNoPixels) {
    // Any ordered comparison with NaN is false, so a check such as "width is too small" doesn't
    // catch it by itself.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first element names std::pair so that the list's type can be deduced; the bare braces
    // after it convert to that type. The 20000 case is 20001 pixels wide but only two rows high,
    // so it is refused for its width and not for its total size.
    for (auto [bounds, space] : {std::pair{BRect(0, 0, -1, 5), B_CMAP8},
                                 {BRect(0, 0, 5, -1), B_RGB32},
                                 {BRect(0, 0, 15, 15), color_space(0x1234)},
                                 {BRect(0, 0, 15, 15), B_NO_COLOR_SPACE},
                                 {BRect(0, 0, 20000, 1), B_CMAP8},
                                 {BRect(0, 0, nan, 1), B_CMAP8}}) {
        // Construction itself succeeds even with bad arguments. The failure shows in InitCheck,
        // and the object stays usable enough to report no bits and length 0.
        BBitmap bitmap(bounds, space);
        EXPECT_EQ(bitmap.InitCheck(), B_BAD_VALUE);
        EXPECT_FALSE(bitmap.IsValid());
        EXPECT_EQ(bitmap.Bits(), nullptr);
        EXPECT_EQ(bitmap.BitsLength(), 0);
    }
}

TEST(Bitmap, SetBitsCopiesOnlyWhatFits) {
    BBitmap bitmap(BRect(0, 0, 3, 3), B_CMAP8);
    const uint8 row[4] = {1, 2, 3, 4};
    // The bitmap holds 4 x 4 = 16 bytes. Four bytes at offset 12 end exactly at 16 and fit; at
    // offset 13 they would end at 17, and the call is refused.
    EXPECT_EQ(bitmap.SetBits(row, 4, 12), B_OK);
    EXPECT_EQ(memcmp(static_cast<uint8*>(bitmap.Bits()) + 12, row, 4), 0);
    EXPECT_EQ(bitmap.SetBits(row, 4, 13), B_BAD_VALUE);
    EXPECT_EQ(bitmap.SetBits(row, -1, 0), B_BAD_VALUE);
    EXPECT_EQ(bitmap.SetBits(row, 1, -1), B_BAD_VALUE);
    EXPECT_EQ(bitmap.SetBits(nullptr, 1, 0), B_BAD_VALUE);
}

class BitmapRoundTrip : public testing::TestWithParam<color_space> {};

TEST_P(BitmapRoundTrip, TheArchiveBringsBackTheSameBitmap) {
    // The width is 19 pixels, so B_CMAP8 rows have one byte of padding. The pattern fills that
    // byte as well, and the comparison at the end expects it back.
    auto original = PatternBitmap(BRect(0, 0, 18, 6), GetParam());
    BMessage archive;
    ASSERT_EQ(original->Archive(&archive), B_OK);
    const char* className = nullptr;
    ASSERT_EQ(archive.FindString("class", &className), B_OK);
    EXPECT_STREQ(className, "BBitmap");

    std::string flat = archive.Flatten();
    // BitmapFromFlat returns an object the caller owns, or null, so the result goes straight into
    // a unique_ptr.
    std::unique_ptr<BBitmap> back(BitmapFromFlat(flat));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Bounds(), original->Bounds());
    EXPECT_EQ(back->ColorSpace(), original->ColorSpace());
    // Equal lengths are asserted first because memcmp takes its size from the restored bitmap and
    // reads that much from both.
    ASSERT_EQ(back->BitsLength(), original->BitsLength());
    EXPECT_EQ(memcmp(back->Bits(), original->Bits(), size_t(back->BitsLength())), 0);
}

INSTANTIATE_TEST_SUITE_P(Spaces, BitmapRoundTrip, testing::Values(B_CMAP8, B_RGB32, B_RGBA32));

namespace {

// A bitmap archive with one field replaced or left out.
BMessage archiveWith(const char* changed, std::function<void(BMessage&)> add) {
    // The base bitmap has 16 x 16 pixels of one byte, 256 bytes in all. The replaced "bits" fields
    // are measured against that number.
    auto bitmap = PatternBitmap(BRect(0, 0, 15, 15), B_CMAP8);
    BMessage good;
    bitmap->Archive(&good);
    BMessage out;
    for (const char* name : {"class", "bounds", "colorspace", "bits"}) {
        // A name that matches none of the four leaves every field in place, which gives the
        // unchanged archive used as a control.
        if (strcmp(name, changed) == 0) continue;
        type_code type;
        int32 count;
        // The fields have different types, so each one's type is looked up first and then used to
        // copy its bytes unchanged.
        good.GetInfo(name, &type, &count);
        const void* data;
        ssize_t size;
        good.FindData(name, type, 0, &data, &size);
        out.AddData(name, type, data, size);
    }
    // The replacement is added after the copied fields, so it comes last in the archive. A
    // function that adds nothing leaves the field missing.
    add(out);
    return out;
}

} // namespace

TEST(BitmapArchive, AnythingThatDoesNotFitGivesNoObject) {
    std::string bits256(256, 'x');
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case spoils one field. B_RGB32 would need 16 x 16 x 4 = 1024 bytes where 256 are
    // present. Bounds up to 65535 mean 65536 x 65536 = 2^32 bytes, a product that wraps to 0 in 32
    // bits, so the size has to be worked out in a wider type or limited beforehand.
    std::vector<std::pair<const char*, BMessage>> cases = {
        {"no class", archiveWith("class", [](BMessage&) {})},
        {"other class", archiveWith("class", [](BMessage& m) { m.AddString("class", "BView"); })},
        {"no bounds", archiveWith("bounds", [](BMessage&) {})},
        {"no colour space", archiveWith("colorspace", [](BMessage&) {})},
        {"unknown colour space",
         archiveWith("colorspace", [](BMessage& m) { m.AddInt32("colorspace", 77); })},
        {"colour space of the wrong size",
         archiveWith("colorspace", [](BMessage& m) { m.AddInt32("colorspace", B_RGB32); })},
        {"no bits", archiveWith("bits", [](BMessage&) {})},
        {"one byte short",
         archiveWith("bits",
                     [&](BMessage& m) { m.AddData("bits", B_RAW_TYPE, bits256.data(), 255); })},
        {"one byte over", archiveWith("bits",
                                      [&](BMessage& m) {
                                          // This makes 257 bytes, one more than the bitmap holds.
                                          // Extra data is refused just like missing data.
                                          std::string more = bits256 + "x";
                                          m.AddData("bits", B_RAW_TYPE, more.data(),
                                                    ssize_t(more.size()));
                                      })},
        {"bits of another type", archiveWith("bits",
                                             [&](BMessage& m) {
                                                 // The bytes and their number are right here; the
                                                 // type code alone must be enough for a refusal.
                                                 m.AddData("bits", type_code(0x58585858),
                                                           bits256.data(), 256);
                                             })},
        {"inverted bounds",
         archiveWith("bounds", [](BMessage& m) { m.AddRect("bounds", BRect(15, 15, 0, 0)); })},
        {"huge bounds, few bits",
         archiveWith("bounds", [](BMessage& m) { m.AddRect("bounds", BRect(0, 0, 1e9, 1e9)); })},
        {"bounds of 2^16 x 2^16 pixels",
         archiveWith("bounds",
                     [](BMessage& m) { m.AddRect("bounds", BRect(0, 0, 65535, 65535)); })},
        {"bounds not a number",
         archiveWith("bounds", [=](BMessage& m) { m.AddRect("bounds", BRect(0, 0, nan, 15)); })},
    };
    for (auto& [what, archive] : cases) {
        // Each archive is tried by class lookup, by the bitmap's own function and through its
        // flattened form. Instantiate is called directly, so it has to check the "class" field
        // itself.
        EXPECT_EQ(instantiate_object(&archive), nullptr) << what;
        EXPECT_EQ(BBitmap::Instantiate(&archive), nullptr) << what;
        std::string flat = archive.Flatten();
        EXPECT_EQ(BitmapFromFlat(flat), nullptr) << what;
    }
    EXPECT_EQ(instantiate_object(nullptr), nullptr);
    // The unchanged archive does give a bitmap, so the cases above fail for their reason.
    BMessage good = archiveWith("", [](BMessage&) {});
    // instantiate_object returns the base type, so the cast confirms that a BBitmap was made, and
    // the unique_ptr deletes it.
    std::unique_ptr<BArchivable> object(instantiate_object(&good));
    EXPECT_NE(dynamic_cast<BBitmap*>(object.get()), nullptr);
}

TEST(BitmapArchive, DamagedFlattenedBytesGiveNoBitmap) {
    std::string flat = FlatArchiveOf(*PatternBitmap(BRect(0, 0, 15, 15), B_CMAP8));
    // The cuts are 0, 7, 14 and so on, always below the full size, so the complete archive, which
    // would give a bitmap, is never among them.
    for (size_t cut = 0; cut < flat.size(); cut += 7)
        EXPECT_EQ(BitmapFromFlat(flat.substr(0, cut)), nullptr) << "cut at " << cut;
    EXPECT_EQ(BitmapFromFlat("not a message"), nullptr);
}

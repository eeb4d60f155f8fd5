// load_flat_bitmap: the skin files' reader, on good files and on everything else a skin folder
// may hold.
#include <Bitmap.h>
#include <Message.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include "TempFolder.h"
#include "unarchive.h"

namespace {

// Byte i holds i * 13 + 5 cut to eight bits: byte 0 is 5, byte 19 is 252 and byte 20 wraps from
// 265 to 9. As 13 is odd, 256 bytes in a row all differ, so a shifted or partly loaded bitmap
// shows in a comparison.
std::unique_ptr<BBitmap> patternBitmap(BRect bounds, color_space space) {
    auto bitmap = std::make_unique<BBitmap>(bounds, space);
    auto* bits = static_cast<uint8*>(bitmap->Bits());
    for (int32 i = 0; i < bitmap->BitsLength(); ++i)
        bits[i] = uint8(i * 13 + 5);
    return bitmap;
}

std::string flatArchiveOf(const BBitmap& bitmap) {
    BMessage archive;
    bitmap.Archive(&archive);
    return archive.Flatten();
}

} // namespace

class LoadFlatBitmap : public TempFolder {};

TEST_F(LoadFlatBitmap, ReadsTheBitmapArchivedInAFile) {
    auto original = patternBitmap(BRect(0, 0, 15, 15), B_CMAP8);
    std::string path = MakeFile("Note", flatArchiveOf(*original));
    std::unique_ptr<BBitmap> loaded(load_flat_bitmap(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Bounds(), BRect(0, 0, 15, 15));
    EXPECT_EQ(loaded->ColorSpace(), B_CMAP8);
    // 256 is the whole 8-bit bitmap: 16 rows of 16 one-byte pixels.
    EXPECT_EQ(memcmp(loaded->Bits(), original->Bits(), 256), 0);
    // Each load is a bitmap of its own, which its caller releases.
    std::unique_ptr<BBitmap> again(load_flat_bitmap(path.c_str()));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again.get(), loaded.get());
}

TEST_F(LoadFlatBitmap, GivesNoBitmapForAnythingElse) {
    BMessage picture('Skin');
    picture.AddString("class", "BPicture");
    BMessage noClass('Skin');
    noClass.AddString("name", "x");
    std::string good = flatArchiveOf(*patternBitmap(BRect(0, 0, 7, 7), B_RGB32));
    // The last two entries differ from a good archive by one byte at its end, so the reader has to
    // find the length exactly right and not merely the beginning readable.
    std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""},
        {"text", "255 255 255\n"},
        {"another class", picture.Flatten()},
        {"no class", noClass.Flatten()},
        {"truncated", good.substr(0, good.size() - 1)},
        {"extra byte", good + "x"},
    };
    for (auto& [name, bytes] : files)
        EXPECT_EQ(load_flat_bitmap(MakeFile(name, bytes).c_str()), nullptr) << name;
    EXPECT_EQ(load_flat_bitmap(File("missing").c_str()), nullptr);
    // This path exists but names a folder, unlike the missing file above.
    EXPECT_EQ(load_flat_bitmap(folder.c_str()), nullptr);
    EXPECT_EQ(load_flat_bitmap(nullptr), nullptr);
    EXPECT_EQ(load_flat_bitmap(""), nullptr);
}

TEST_F(LoadFlatBitmap, TheSameBytesInMemoryGiveTheSameBitmap) {
    std::string flat = flatArchiveOf(*patternBitmap(BRect(0, 0, 31, 31), B_RGBA32));
    std::unique_ptr<BBitmap> bitmap(unflatten_bitmap(flat.data(), flat.size()));
    ASSERT_NE(bitmap, nullptr);
    // 32 rows of 32 pixels at four bytes each make 4096 bytes.
    EXPECT_EQ(bitmap->BitsLength(), 32 * 32 * 4);
    EXPECT_EQ(unflatten_bitmap(nullptr, 0), nullptr);
    // Half the archive still begins like a good one, so the size passed in has to be respected.
    EXPECT_EQ(unflatten_bitmap(flat.data(), flat.size() / 2), nullptr);
}

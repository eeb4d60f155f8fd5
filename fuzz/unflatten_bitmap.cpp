// Archived bitmaps come from skin files that anyone can make or damage. The input is used two
// ways: as a whole flattened message, and as the fields of a bitmap archive (bounds, colour
// space, bits) so that the size checks of the archive itself are reached often.
#include <Bitmap.h>
#include <Message.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "unarchive.h"

namespace {

void check(BBitmap* bitmap) {
    if (!bitmap) return;
    if (bitmap->BitsLength() != bitmap->BytesPerRow() * bitmap->PixelHeight()) __builtin_trap();
    const auto* bits = static_cast<const uint8*>(bitmap->Bits());
    unsigned sum = 0;
    for (int32 i = 0; i < bitmap->BitsLength(); ++i)
        sum += bits[i];
    (void)sum;
    delete bitmap;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    check(unflatten_bitmap(bytes, size));

    struct {
        BRect bounds;
        int32 space;
    } fields;
    if (size < sizeof fields) return 0;
    memcpy(&fields, data, sizeof fields);
    BMessage archive;
    archive.AddString("class", "BBitmap");
    archive.AddRect("bounds", fields.bounds);
    archive.AddInt32("colorspace", fields.space);
    archive.AddData("bits", B_RAW_TYPE, bytes + sizeof fields, ssize_t(size - sizeof fields));
    std::string flat = archive.Flatten();
    check(unflatten_bitmap(flat.data(), flat.size()));
    return 0;
}

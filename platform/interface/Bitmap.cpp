/*
 * Keeps a picture as one zero-filled block of pixel bytes and fills it from raw bytes, from a
 * block of another bitmap or from an archive. The constructor settles size, row length and status
 * once, and the methods that copy or archive pixels test that status before they touch the bytes.
 * Copying and Instantiate both go through that constructor and then overwrite the zeroed block.
 * Archive and Instantiate share the same four fields, which Instantiate checks against each other
 * before it allocates.
 */
#include <Bitmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include <Message.h>

#include "BitmapImage.h"

namespace {

constexpr const char* kClassName = "BBitmap";

// Takes a plain number so that a value read from an archive can be tested before it is treated as
// a color_space.
bool knownSpace(uint32 space) {
    return space == B_CMAP8 || space == B_RGB32 || space == B_RGBA32;
}

// Width and height in pixels of valid bounds; false when they are not valid or too large.
bool pixelSize(BRect bounds, int32& width, int32& height) {
    if (!bounds.IsValid() || !std::isfinite(bounds.left) || !std::isfinite(bounds.top) ||
        !std::isfinite(bounds.right) || !std::isfinite(bounds.bottom))
        return false;
    // Compared before the conversion to int32, so a huge edge cannot overflow it. A width of 16383
    // gives 16384 pixels, the largest allowed; 16384 is refused.
    if (bounds.Width() >= BBitmap::kMaxEdge || bounds.Height() >= BBitmap::kMaxEdge) return false;
    width = bounds.IntegerWidth() + 1;
    height = bounds.IntegerHeight() + 1;
    return width >= 1 && height >= 1 && width <= BBitmap::kMaxEdge && height <= BBitmap::kMaxEdge;
}

} // namespace

int32 BBitmap::BytesPerRowFor(color_space space, int32 width) {
    switch (space) {
    case B_CMAP8:
        // One byte per pixel, padded to a multiple of 4: a width of 5 gives 8 / 4 * 4 = 8, and a
        // width of 8 stays 8.
        return (width + 3) / 4 * 4;
    case B_RGB32:
    case B_RGBA32:
        return width * 4;
    default:
        return 0;
    }
}

BBitmap::BBitmap(BRect bounds, color_space space) : bounds(bounds), space(space) {
    if (!knownSpace(space) || !pixelSize(bounds, width, height)) {
        // pixelSize may have written both before it refused them, so they are cleared to match the
        // absent pixels.
        width = height = 0;
        status = B_BAD_VALUE;
        return;
    }
    bytesPerRow = BytesPerRowFor(space, width);
    int64 total = int64(bytesPerRow) * height; // at most 16384 * 4 * 16384 bytes: fits int32
    // The nothrow form turns a failed allocation into a null pointer, reported below as
    // B_NO_MEMORY; the trailing parentheses zero the bytes.
    bits.reset(new (std::nothrow) uint8[size_t(total)]());
    if (!bits) {
        width = height = bytesPerRow = 0;
        status = B_NO_MEMORY;
        return;
    }
    length = int32(total);
    status = B_OK;
}

// The delegated constructor allocates a separate block, so the two bitmaps never share pixels. If
// that fails, nothing is copied and InitCheck reports it.
BBitmap::BBitmap(const BBitmap& other) : BBitmap(other.bounds, other.space) {
    if (status == B_OK) memcpy(bits.get(), other.bits.get(), size_t(length));
}

BBitmap::~BBitmap() = default;

status_t BBitmap::ImportBits(const BBitmap* source, BPoint from, BPoint to, int32 w, int32 h) {
    if (!source || !source->IsValid() || !IsValid()) return B_BAD_VALUE;
    int32 sx = int32(from.x), sy = int32(from.y), dx = int32(to.x), dy = int32(to.y);
    if (sx < 0 || sy < 0 || dx < 0 || dy < 0) return B_BAD_VALUE;
    // With a source 10 pixels wide, from.x = 8 and w = 5, only 2 columns are left. A start beyond
    // an edge gives zero or less and is refused below.
    w = std::min({w, source->width - sx, width - dx});
    h = std::min({h, source->height - sy, height - dy});
    if (w <= 0 || h <= 0) return B_BAD_VALUE;
    // In the same colour space the bytes are the pixels; otherwise they go through an image.
    std::unique_ptr<BBitmap> converted;
    const BBitmap* pixels = source;
    if (source->space != space) {
        QImage part = bitmapToImage(*source).copy(sx, sy, w, h);
        converted.reset(imageToBitmap(part, space));
        if (!converted) return B_BAD_VALUE;
        pixels = converted.get();
        // The converted bitmap holds just the cut block, so reading starts at its own corner.
        sx = sy = 0;
    }
    int32 pixelBytes = space == B_CMAP8 ? 1 : 4;
    // Copied row by row because the two bitmaps can have different row lengths.
    for (int32 y = 0; y < h; y++)
        memcpy(bits.get() + size_t(dy + y) * size_t(bytesPerRow) + size_t(dx * pixelBytes),
               pixels->bits.get() + size_t(sy + y) * size_t(pixels->bytesPerRow) +
                   size_t(sx * pixelBytes),
               size_t(w * pixelBytes));
    return B_OK;
}

status_t BBitmap::SetBits(const void* data, int32 size, int32 offset) {
    if (status != B_OK) return B_NO_INIT;
    // Subtracting instead of adding offset and size avoids an int32 overflow. With length 100 and
    // offset 90, a size of 10 fits and 11 is refused.
    if (!data || size < 0 || offset < 0 || offset > length || size > length - offset)
        return B_BAD_VALUE;
    memcpy(bits.get() + offset, data, size_t(size));
    return B_OK;
}

status_t BBitmap::Archive(BMessage* archive, bool) const {
    if (!archive) return B_BAD_VALUE;
    if (status != B_OK) return status;
    // The first error skips the remaining fields, so a failed call can leave the archive partly
    // filled.
    status_t result = archive->AddString("class", kClassName);
    if (result == B_OK) result = archive->AddRect("bounds", bounds);
    if (result == B_OK) result = archive->AddInt32("colorspace", int32(space));
    if (result == B_OK) result = archive->AddData("bits", B_RAW_TYPE, bits.get(), length);
    return result;
}

BArchivable* BBitmap::Instantiate(BMessage* archive) {
    const char* className = nullptr;
    BRect bounds;
    int32 space = 0;
    const void* data = nullptr;
    ssize_t size = 0;
    if (!archive || archive->FindString("class", &className) != B_OK ||
        strcmp(className, kClassName) != 0 || archive->FindRect("bounds", &bounds) != B_OK ||
        archive->FindInt32("colorspace", &space) != B_OK ||
        archive->FindData("bits", B_RAW_TYPE, 0, &data, &size) != B_OK)
        return nullptr;
    int32 width = 0, height = 0;
    if (!knownSpace(uint32(space)) || !pixelSize(bounds, width, height)) return nullptr;
    // Checked before allocating, so a short archive cannot ask for a large picture.
    int64 expected = int64(BytesPerRowFor(color_space(space), width)) * height;
    // A 5 by 3 picture in B_CMAP8 needs 8 * 3 = 24 bytes; 15, without the row padding, is refused.
    if (size != expected) return nullptr;
    auto* bitmap = new BBitmap(bounds, color_space(space));
    if (bitmap->InitCheck() != B_OK) {
        delete bitmap;
        return nullptr;
    }
    // The size was matched to the layout above, so this fills the block exactly. The caller owns
    // the returned bitmap.
    memcpy(bitmap->bits.get(), data, size_t(size));
    return bitmap;
}

// BBitmap: a picture in memory, its bounds, colour space and pixel bytes (see GraphicsDefs.h
// for the layout of each colour space). Skin pictures and icons travel as its archive.
#pragma once

#include <memory>

#include <Archivable.h>
#include <GraphicsDefs.h>
#include <Rect.h>

class BBitmap : public BArchivable {
public:
    // A bitmap of (bounds.IntegerWidth() + 1) x (bounds.IntegerHeight() + 1) pixels, all bytes
    // zero. Invalid bounds, an unknown colour space or a size beyond kMaxEdge leave it without
    // pixels and InitCheck reports why.
    BBitmap(BRect bounds, color_space space);
    BBitmap(const BBitmap& other);
    BBitmap& operator=(const BBitmap&) = delete;
    ~BBitmap() override;

    status_t InitCheck() const { return status; }
    bool IsValid() const { return status == B_OK; }

    BRect Bounds() const { return bounds; }
    color_space ColorSpace() const { return space; }
    void* Bits() { return bits.get(); }
    const void* Bits() const { return bits.get(); }
    int32 BitsLength() const { return length; }
    int32 BytesPerRow() const { return bytesPerRow; }
    int32 PixelWidth() const { return width; }
    int32 PixelHeight() const { return height; }

    // Copies `size` bytes into the pixels from byte `offset` on, in this bitmap's own colour
    // space. B_BAD_VALUE for bytes that would not fit.
    status_t SetBits(const void* data, int32 size, int32 offset);
    // Copies a width x height block of the source's pixels at `from` to `to` in this bitmap,
    // converting between colour spaces as drawing does: transparent pixels stay transparent,
    // others take the nearest colour. The block is cut to both bitmaps; B_BAD_VALUE when
    // nothing of it is left.
    status_t ImportBits(const BBitmap* source, BPoint from, BPoint to, int32 width, int32 height);

    // Fields: "class" = "BBitmap", "bounds" (rect), "colorspace" (int32), "bits" (raw bytes,
    // BitsLength() of them).
    status_t Archive(BMessage* archive, bool deep = true) const override;
    // A new bitmap from its archive, or nullptr when any field is missing or does not fit the
    // others (the bits must be exactly rows x bytes per row).
    static BArchivable* Instantiate(BMessage* archive);

    static constexpr int32 kMaxEdge = 16384;

    // Bytes per row for a width in pixels, rounded up to whole 4-byte words; 0 when unknown.
    static int32 BytesPerRowFor(color_space space, int32 width);

private:
    BRect bounds;
    color_space space;
    int32 width = 0;
    int32 height = 0;
    int32 bytesPerRow = 0;
    int32 length = 0;
    std::unique_ptr<uint8[]> bits;
    status_t status = B_NO_INIT;
};

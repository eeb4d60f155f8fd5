/*
 * Converts pixels between a BBitmap and a 32-bit QImage, row by row. Rows are found through the
 * bitmap's own BytesPerRow, which may exceed the pixels' bytes, and 4-byte pixels go through
 * memcpy, so no alignment is assumed. B_CMAP8 and B_RGB32 mark transparency with one magic value,
 * which the two directions translate to and from alpha; any other space is copied as 32 bits per
 * pixel, unchanged.
 */
#include <BitmapImage.h>

#include <cstring>

namespace {

constexpr int kOpaqueThreshold = 128;

QRgb cmap8Pixel(uint8 index) {
    if (index == B_TRANSPARENT_MAGIC_CMAP8) return qRgba(0, 0, 0, 0);
    rgb_color c = system_colors()->color_list[index];
    return qRgb(c.red, c.green, c.blue);
}

QRgb rgb32Pixel(uint32 pixel) {
    // The top byte is left out of the comparison, so the magic colour is transparent whatever that
    // byte holds.
    if ((pixel & 0x00ffffff) == (B_TRANSPARENT_MAGIC_RGBA32 & 0x00ffffff)) return qRgba(0, 0, 0, 0);
    return pixel | 0xff000000;
}

// An opaque colour that cannot be mistaken for the transparent one.
uint32 opaqueRgb32(QRgb pixel) {
    uint32 rgb = pixel & 0x00ffffff;
    // Left as it is, such a pixel would come back transparent from rgb32Pixel. One changed bit is
    // enough, since that test wants all 24 colour bits equal.
    if (rgb == (B_TRANSPARENT_MAGIC_RGBA32 & 0x00ffffff)) rgb ^= 0x00000100; // green 0x01 -> 0
    return rgb | 0xff000000;
}

} // namespace

QImage bitmapToImage(const BBitmap& bitmap) {
    if (bitmap.InitCheck() != B_OK) return {};
    const int width = bitmap.PixelWidth(), height = bitmap.PixelHeight();
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const auto* bits = static_cast<const uint8*>(bitmap.Bits());
    for (int y = 0; y < height; ++y) {
        const uint8* row = bits + size_t(y) * bitmap.BytesPerRow();
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (bitmap.ColorSpace()) {
            case B_CMAP8:
                out[x] = cmap8Pixel(row[x]);
                break;
            case B_RGB32: {
                uint32 pixel;
                memcpy(&pixel, row + 4 * x, 4);
                out[x] = rgb32Pixel(pixel);
                break;
            }
            default:
                memcpy(&out[x], row + 4 * x, 4);
                break;
            }
        }
    }
    return image;
}

BBitmap* imageToBitmap(const QImage& source, color_space space) {
    if (source.isNull()) return nullptr;
    // After this each pixel is a QRgb with its colour not multiplied by alpha, so the scan lines
    // can be read as QRgb below.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // A BRect includes its right and bottom edges: 16 pixels across run from 0 to 15.
    auto* bitmap = new BBitmap(BRect(0, 0, image.width() - 1, image.height() - 1), space);
    if (bitmap->InitCheck() != B_OK) {
        delete bitmap;
        return nullptr;
    }
    auto* bits = static_cast<uint8*>(bitmap->Bits());
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8* row = bits + size_t(y) * bitmap->BytesPerRow();
        for (int x = 0; x < image.width(); ++x) {
            QRgb pixel = in[x];
            // Alpha 127 is transparent and 128 opaque; B_RGBA32 ignores this and keeps the alpha.
            bool transparent = qAlpha(pixel) < kOpaqueThreshold;
            if (space == B_CMAP8) {
                row[x] = transparent ? B_TRANSPARENT_MAGIC_CMAP8
                                     : index_for_color({uint8(qRed(pixel)), uint8(qGreen(pixel)),
                                                        uint8(qBlue(pixel)), 255});
            } else {
                uint32 value = pixel;
                if (space == B_RGB32)
                    value = transparent ? B_TRANSPARENT_MAGIC_RGBA32 : opaqueRgb32(pixel);
                memcpy(row + 4 * x, &value, 4);
            }
        }
    }
    return bitmap;
}

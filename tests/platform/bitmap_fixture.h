// Helpers for the bitmap tests: bitmaps with recognisable bytes and archives to damage.
#pragma once

#include <Archivable.h>
#include <Bitmap.h>
#include <Message.h>

#include <memory>
#include <string>

inline std::unique_ptr<BBitmap> PatternBitmap(BRect bounds, color_space space) {
    auto bitmap = std::make_unique<BBitmap>(bounds, space);
    auto* bits = static_cast<uint8*>(bitmap->Bits());
    for (int32 i = 0; i < bitmap->BitsLength(); ++i)
        bits[i] = uint8(i * 13 + 5);
    return bitmap;
}

inline std::string FlatArchiveOf(const BBitmap& bitmap) {
    BMessage archive;
    bitmap.Archive(&archive);
    return archive.Flatten();
}

// What a reader of an archived bitmap does: unflatten, instantiate, keep it if it is a bitmap.
inline BBitmap* BitmapFromFlat(const std::string& flat) {
    BMessage archive;
    if (archive.Unflatten(flat.data(), flat.size()) != B_OK) return nullptr;
    BArchivable* object = instantiate_object(&archive);
    auto* bitmap = dynamic_cast<BBitmap*>(object);
    if (!bitmap) delete object;
    return bitmap;
}

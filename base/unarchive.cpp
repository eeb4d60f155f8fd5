#include "unarchive.h"

#include "outside_file.h"

#include <string>

#include <Archivable.h>
#include <Bitmap.h>
#include <Message.h>

BBitmap* unflatten_bitmap(const char* data, size_t size) {
    BMessage archive;
    if (!data || archive.Unflatten(data, size) != B_OK) return nullptr;
    BArchivable* object = instantiate_object(&archive);
    auto* bitmap = dynamic_cast<BBitmap*>(object);
    if (!bitmap) delete object;
    return bitmap;
}

BBitmap* load_flat_bitmap(const char* path) {
    std::string bytes;
    // A pipe or device named as a skin picture is refused without being opened.
    if (!path || !ReadOutsideFile(path, kPictureLimit, bytes)) return nullptr;
    return unflatten_bitmap(bytes.data(), bytes.size());
}

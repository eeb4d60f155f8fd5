// Skin pictures and icons are stored as the flattened archive of one bitmap per file.
#pragma once

#include <cstddef>

class BBitmap;

// The bitmap archived in the file at `path`, owned by the caller; nullptr when the file cannot
// be read, does not hold a flattened message, or holds anything but a bitmap.
BBitmap* load_flat_bitmap(const char* path);

// The same for bytes already in memory.
BBitmap* unflatten_bitmap(const char* data, size_t size);

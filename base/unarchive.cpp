#include "unarchive.h"

#include <string>

#include <Archivable.h>
#include <Bitmap.h>
#include <File.h>
#include <Message.h>

namespace {

// A skin picture is a few kilobytes; far larger files are not read into memory.
constexpr off_t kMaxArchiveSize = 64 * 1024 * 1024;

bool readWhole(const char* path, std::string& bytes) {
    BFile file(path, B_READ_ONLY);
    off_t size = 0;
    if (file.InitCheck() != B_OK || file.GetSize(&size) != B_OK || size > kMaxArchiveSize)
        return false;
    bytes.resize(size_t(size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = file.Read(bytes.data() + done, bytes.size() - done);
        if (n < 0) return false;
        if (n == 0) break; // the file shrank while being read
        done += size_t(n);
    }
    bytes.resize(done);
    return true;
}

} // namespace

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
    if (!path || !readWhole(path, bytes)) return nullptr;
    return unflatten_bitmap(bytes.data(), bytes.size());
}

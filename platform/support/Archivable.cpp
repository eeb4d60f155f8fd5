/*
 * Finds the class named in an archive in a fixed table and lets that class rebuild the object; a
 * class is restored only if it has a row there.
 */
#include <Archivable.h>

#include <cstring>
#include <new>

#include <Bitmap.h>
#include <Message.h>

namespace {

struct Instantiator {
    const char* className;
    BArchivable* (*instantiate)(BMessage*);
};

// Every class whose archive can be brought back.
constexpr Instantiator kInstantiators[] = {
    {"BBitmap", &BBitmap::Instantiate},
};

} // namespace

BArchivable* instantiate_object(BMessage* archive) {
    const char* className = nullptr;
    if (!archive || archive->FindString("class", &className) != B_OK) return nullptr;
    for (const Instantiator& each : kInstantiators) {
        if (strcmp(each.className, className) != 0) continue;
        // Running out of memory is reported as nullptr, like a malformed archive, so callers have
        // one failure to test.
        try {
            return each.instantiate(archive);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return nullptr;
}

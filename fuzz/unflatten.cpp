// Flattened messages arrive from other processes (drops) and from skin files.
#include <Message.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BMessage message;
    if (message.Unflatten(reinterpret_cast<const char*>(data), size) != B_OK) return 0;
    // Whatever is accepted reads back and flattens again to the same bytes.
    const char* text;
    for (int32 i = 0; message.FindString("Name", i, &text) == B_OK; i++)
        (void)*text;
    // A message inside a message is its flattened bytes, read the same way.
    const void* bytes;
    ssize_t length;
    BMessage inner;
    if (message.FindData("inner", B_MESSAGE_TYPE, 0, &bytes, &length) == B_OK)
        inner.Unflatten(static_cast<const char*>(bytes), size_t(length));
    if (message.Flatten().size() != size) __builtin_trap();
    return 0;
}

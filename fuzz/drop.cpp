// What another process drops on a window: its flattened message, process id and offset, split
// from the fuzz input at the first two NUL bytes. Then the main window's handler reads it.
#include <DragAndDrop.h>
#include <Message.h>

#include <QMimeData>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t first = bytes.find('\0');
    size_t second = first == std::string::npos ? first : bytes.find('\0', first + 1);
    std::string message = bytes.substr(0, first);
    std::string pid = first == std::string::npos ? "" : bytes.substr(first + 1, second - first - 1);
    std::string offset = second == std::string::npos ? "" : bytes.substr(second + 1);

    QMimeData mime;
    mime.setData(dragdrop::kMessageFormat, QByteArray(message.data(), qsizetype(message.size())));
    mime.setData(dragdrop::kSourceFormat, QByteArray(pid.data(), qsizetype(pid.size())));
    mime.setData(dragdrop::kOffsetFormat, QByteArray(offset.data(), qsizetype(offset.size())));
    BMessage dropped;
    if (!dragdrop::DecodeDrop(&mime, BPoint(10, 10), &dropped)) return 0;
    // Read it the way the contact drop does.
    const char* text;
    for (int32 k = 0; dropped.FindString("Name", k, &text) == B_OK; k++)
        for (const char* field : {"Tel", "Note", "Location"}) dropped.FindString(field, k, &text);
    return 0;
}

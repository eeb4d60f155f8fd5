// What another process drops on the main window, as Qt hands it over: the flattened message,
// the sender's process id and the drag offset under their MIME types, and the drop point. The
// window then handles whatever the drop decodes to ('DAdd' contacts, files, anything else).
//
// Input (support/Fields.h): source byte (0 this process, 1 another, 2 no id, 3 the id text
// below), id text, offset byte (0 none, else the offset text below), offset text, drop point
// x and y bytes, then the flattened message (the rest).
#include "data.h"

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include <DragAndDrop.h>
#include <Message.h>

#include "Fields.h"
#include "MainWindow.h"
#include "Program.h"

#include <QByteArray>
#include <QMimeData>

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MainWindow* window = fuzzing::Program();
    fuzzing::ResetProgram();
    fuzzing::Fields in(data, size);
    uint8_t source = in.Byte() % 4;
    std::string id = in.Bytes();
    bool withOffset = in.Byte() != 0;
    std::string offset = in.Bytes();
    BPoint point(in.Byte(), in.Byte());

    QMimeData mime;
    mime.setData(dragdrop::kMessageFormat, Bytes(in.Rest()));
    if (source == 0) mime.setData(dragdrop::kSourceFormat, QByteArray::number(getpid()));
    if (source == 1) mime.setData(dragdrop::kSourceFormat, QByteArray::number(getpid() + 1));
    if (source == 3) mime.setData(dragdrop::kSourceFormat, Bytes(id));
    if (withOffset) mime.setData(dragdrop::kOffsetFormat, Bytes(offset));

    BMessage dropped;
    if (!dragdrop::DecodeDrop(&mime, point, &dropped)) return 0;
    if (!dropped.WasDropped() || dropped.DropPoint() != point) abort();
    if ((source == 1 || source == 2) && !dropped.IsSourceRemote()) abort();
    if (source == 0 && dropped.IsSourceRemote()) abort();
    int32 before = database->count;
    window->PostMessage(&dropped);
    fuzzing::Settle();
    fuzzing::CheckProgram();
    // A drop from this copy's own list adds nothing: its contacts are already here.
    if (source == 0 && dropped.what == 'DAdd' && database->count != before) abort();
    return 0;
}

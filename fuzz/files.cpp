// Files dropped from a file manager: a text/uri-list as the file manager writes it, decoded
// into one entry per local file, which the main window opens one by one (People files become
// contacts, a phone book replaces the store, anything else is refused).
//
// Input: the uri-list, as it is. The seeds name the files of support/Documents.h.
#include "data.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <AppDefs.h>
#include <DragAndDrop.h>
#include <Message.h>

#include "Documents.h"
#include "MainWindow.h"
#include "Program.h"

#include <QByteArray>
#include <QMimeData>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::DocumentFolder();
    MainWindow* window = fuzzing::Program();
    fuzzing::ResetProgram();
    QMimeData mime;
    mime.setData("text/uri-list", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    BMessage dropped;
    if (!dragdrop::DecodeDrop(&mime, BPoint(40, 90), &dropped)) return 0;
    // Files always come from another process, one entry per local file.
    if (dropped.what != B_SIMPLE_DATA || !dropped.IsSourceRemote()) abort();
    window->PostMessage(&dropped);
    fuzzing::Settle();
    fuzzing::CheckProgram();
    return 0;
}

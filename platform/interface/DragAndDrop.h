// Private to the interface kit and its tests: how messages and files travel through Qt's drag
// and drop. A dragged message is flattened under a MIME type of this platform's own, with the
// sending process's id and the image offset beside it; a window accepts such drops, and drops
// of local files (text/uri-list, as file managers send), and posts them to its looper.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <Point.h>
#include <SupportDefs.h>

class BBitmap;
class BMessage;
class BWindow;
class QMimeData;
class QWidget;

namespace dragdrop {

inline constexpr const char* kMessageFormat = "application/x-vindara-message";
inline constexpr const char* kSourceFormat = "application/x-vindara-source-pid";
inline constexpr const char* kOffsetFormat = "application/x-vindara-drag-offset";

// The drag data of a message: the flattened message, the sender's process id (this process
// unless one is given) and the offset, as decimal text.
// Each (type, bytes) of formats goes with it for other programs.
using Formats = std::vector<std::pair<std::string, std::string>>;
QMimeData* EncodeMessage(const BMessage& message, BPoint offset, int64 sourcePid = -1,
                         const Formats& formats = {});

// What a drop of this data posts to a window, with its drop information filled in: a dragged
// message, or B_SIMPLE_DATA with one "refs" entry per local file. False when the data holds
// neither (a malformed message, only remote URLs, plain text).
bool DecodeDrop(const QMimeData* data, BPoint screenPoint, BMessage* out);

// Makes the window's widget accept drops and post them to the window.
void AcceptDrops(QWidget* widget, BWindow* window);

// Runs the drag from the source widget: the image (taken over, may be null) hangs under the
// cursor with the offset as its hot spot. Returns when the drag is over.
void RunDrag(QWidget* source, const BMessage& message, BBitmap* image, BPoint offset,
             const Formats& formats = {});

} // namespace dragdrop

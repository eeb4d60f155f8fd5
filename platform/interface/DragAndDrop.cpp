/*
 * Carries a message through Qt's drag and drop and turns a drop back into a message for a window.
 * RunDrag packs the flattened message, the sender's process id and the offset as separate formats;
 * the filter installed by AcceptDrops accepts such drags, decodes the drop and posts it. Data
 * without the message format is read as a list of local files and becomes a B_SIMPLE_DATA message
 * with refs. A missing id makes the drag count as foreign, and a missing offset counts as zero.
 */
#include "DragAndDrop.h"

#include <QByteArray>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "BitmapImage.h"
#include "QtConvert.h"
#include <AppDefs.h>
#include <Bitmap.h>
#include <Entry.h>
#include <Message.h>
#include <Window.h>

namespace dragdrop {

namespace {

// A missing or unreadable id cannot be this process's: such a drag came from elsewhere.
bool fromThisProcess(const QMimeData* data) {
    bool ok = false;
    qint64 pid = QString::fromLatin1(data->data(kSourceFormat)).toLongLong(&ok);
    return ok && pid == qint64(getpid());
}

BPoint offsetOf(const QMimeData* data) {
    // EncodeMessage writes two numbers with one space between them, such as "12.5 3". Any other
    // number of parts, or one part that is not a number, gives a zero offset.
    QList<QByteArray> parts = data->data(kOffsetFormat).split(' ');
    if (parts.size() != 2) return BPoint(0, 0);
    bool okX = false, okY = false;
    float x = parts[0].toFloat(&okX), y = parts[1].toFloat(&okY);
    return okX && okY ? BPoint(x, y) : BPoint(0, 0);
}

bool decodeMessage(const QMimeData* data, BPoint point, BMessage* out) {
    QByteArray bytes = data->data(kMessageFormat);
    BMessage message;
    // Decoded into a local message first, so a failure leaves the caller's message as it was.
    if (message.Unflatten(bytes.constData(), size_t(bytes.size())) != B_OK) return false;
    message.SetDropInfo(point, offsetOf(data), !fromThisProcess(data));
    *out = message;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The local files of a text/uri-list, each path the exact bytes its URI escapes: a file name
// need not be UTF-8, and going through text would change it. Lines starting with "#" are
// comments; only file URIs of this machine ("file:///..." or "file://localhost/...") count.
std::vector<std::string> localFiles(const QByteArray& list) {
    std::vector<std::string> paths;
    for (QByteArray line : list.split('\n')) {
        // Trimming also removes the carriage return that is left when lines end in CR LF.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        QByteArray rest;
        if (line.startsWith("file:///"))
            rest = line.mid(7);
        else if (line.startsWith("file://localhost/"))
            rest = line.mid(16);
        else
            continue;
        std::string path;
        for (qsizetype i = 0; i < rest.size(); i++) {
            // Both digits must lie inside the line. "%41" becomes 4 * 16 + 1 = 65, the letter A,
            // while "%4" at the end or "%zz" is kept as it stands.
            int high = i + 2 < rest.size() ? hexDigit(rest[i + 1]) : -1;
            int low = i + 2 < rest.size() ? hexDigit(rest[i + 2]) : -1;
            if (rest[i] == '%' && high >= 0 && low >= 0) {
                path += char(high * 16 + low);
                i += 2;
            } else {
                path += rest[i];
            }
        }
        // An escaped zero byte ("%00") would end the path early when it is passed on as a C string
        // and so name a different file; such a path is dropped.
        if (path.find('\0') == std::string::npos) paths.push_back(path);
    }
    return paths;
}

bool decodeFiles(const QMimeData* data, BPoint point, BMessage* out) {
    BMessage message(B_SIMPLE_DATA);
    for (const std::string& path : localFiles(data->data("text/uri-list"))) {
        entry_ref ref(path.c_str());
        message.AddRef("refs", &ref);
    }
    if (message.IsEmpty()) return false;
    // Files come from a file manager, which is always another process.
    message.SetDropInfo(point, BPoint(0, 0), true);
    *out = message;
    return true;
}

// A message is judged by its format alone and not unflattened here, so a drag accepted on the way
// can still be refused at the drop.
bool canDecode(const QMimeData* data) {
    if (!data) return false;
    if (data->hasFormat(kMessageFormat)) return true;
    return !localFiles(data->data("text/uri-list")).empty();
}

// Accepts drags that carry a message or local files over the window's widget and posts the
// drop to the window.
class DropTarget : public QObject {
public:
    // The widget is also the QObject parent, so the filter is deleted with it. The window is only
    // pointed to and must outlive any drop on the widget.
    DropTarget(QWidget* widget, BWindow* window)
        : QObject(widget), widget(widget), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget) return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both. Returning true
        // keeps the event from the widget's own handlers.
        case QEvent::DragMove:
            offer(static_cast<QDragMoveEvent*>(event));
            return true;
        case QEvent::Drop:
            drop(static_cast<QDropEvent*>(event));
            return true;
        default:
            return false;
        }
    }

private:
    void offer(QDragMoveEvent* event) {
        if (!canDecode(event->mimeData())) {
            event->ignore();
            return;
        }
        // Forced to copy whatever the source proposed, so that a source offering a move is not
        // told to remove its data.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

    void drop(QDropEvent* event) {
        // The event gives a position within the widget, while the message carries a screen point.
        BPoint point = toBPoint(widget->mapToGlobal(event->position()));
        BMessage message;
        if (!DecodeDrop(event->mimeData(), point, &message)) {
            event->ignore();
            return;
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        window->PostMessage(&message);
    }

    QWidget* widget;
    BWindow* window;
};

} // namespace

QMimeData* EncodeMessage(const BMessage& message, BPoint offset, int64 sourcePid,
                         const Formats& formats) {
    auto* data = new QMimeData;
    // The caller's formats go in first, so one that used a name of ours would be replaced by the
    // values set below.
    for (const auto& [type, bytes] : formats)
        data->setData(QString::fromStdString(type),
                      QByteArray(bytes.data(), qsizetype(bytes.size())));
    std::string flat = message.Flatten();
    data->setData(kMessageFormat, QByteArray(flat.data(), qsizetype(flat.size())));
    // A negative sourcePid stands for this process, as RunDrag passes it; any other value is
    // written as given.
    qint64 pid = sourcePid >= 0 ? qint64(sourcePid) : qint64(getpid());
    data->setData(kSourceFormat, QByteArray::number(pid));
    data->setData(kOffsetFormat, QByteArray::number(offset.x) + ' ' + QByteArray::number(offset.y));
    return data;
}

bool DecodeDrop(const QMimeData* data, BPoint screenPoint, BMessage* out) {
    if (!data || !out) return false;
    // The message format wins over files. If its bytes cannot be read the drop fails, with no
    // second try as a file list.
    if (data->hasFormat(kMessageFormat)) return decodeMessage(data, screenPoint, out);
    return decodeFiles(data, screenPoint, out);
}

void AcceptDrops(QWidget* widget, BWindow* window) {
    // Without this Qt sends the widget no drag events, and the filter would see nothing.
    widget->setAcceptDrops(true);
    widget->installEventFilter(new DropTarget(widget, window));
}

void RunDrag(QWidget* source, const BMessage& message, BBitmap* image, BPoint offset,
             const Formats& formats) {
    // Takes ownership of the image, which may be null, and frees it on return.
    std::unique_ptr<BBitmap> owned(image);
    // Qt deletes the drag once it is over.
    auto* drag = new QDrag(source);
    drag->setMimeData(EncodeMessage(message, offset, -1, formats));
    if (owned) {
        QImage picture = bitmapToImage(*owned);
        if (!picture.isNull()) {
            drag->setPixmap(QPixmap::fromImage(picture));
            drag->setHotSpot(toQPoint(offset));
        }
    }
    // Blocks until the user drops or cancels, so data and picture have to be set before. Copy is
    // the one action offered, the same one DropTarget sets.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace dragdrop

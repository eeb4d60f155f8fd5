#include "DragAndDrop.h"

#include <QByteArray>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <unistd.h>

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
    QList<QByteArray> parts = data->data(kOffsetFormat).split(' ');
    if (parts.size() != 2) return BPoint(0, 0);
    bool okX = false, okY = false;
    float x = parts[0].toFloat(&okX), y = parts[1].toFloat(&okY);
    return okX && okY ? BPoint(x, y) : BPoint(0, 0);
}

bool decodeMessage(const QMimeData* data, BPoint point, BMessage* out) {
    QByteArray bytes = data->data(kMessageFormat);
    BMessage message;
    if (message.Unflatten(bytes.constData(), size_t(bytes.size())) != B_OK) return false;
    message.SetDropInfo(point, offsetOf(data), !fromThisProcess(data));
    *out = message;
    return true;
}

bool decodeFiles(const QMimeData* data, BPoint point, BMessage* out) {
    BMessage message(B_SIMPLE_DATA);
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        entry_ref ref(url.toLocalFile().toUtf8().constData());
        message.AddRef("refs", &ref);
    }
    if (message.IsEmpty()) return false;
    // Files come from a file manager, which is always another process.
    message.SetDropInfo(point, BPoint(0, 0), true);
    *out = message;
    return true;
}

bool canDecode(const QMimeData* data) {
    if (!data) return false;
    if (data->hasFormat(kMessageFormat)) return true;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

// Accepts drags that carry a message or local files over the window's widget and posts the
// drop to the window.
class DropTarget : public QObject {
public:
    DropTarget(QWidget* widget, BWindow* window)
        : QObject(widget), widget(widget), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget) return false;
        switch (event->type()) {
        case QEvent::DragEnter:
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
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

    void drop(QDropEvent* event) {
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

QMimeData* EncodeMessage(const BMessage& message, BPoint offset, int64 sourcePid) {
    auto* data = new QMimeData;
    std::string flat = message.Flatten();
    data->setData(kMessageFormat, QByteArray(flat.data(), qsizetype(flat.size())));
    qint64 pid = sourcePid >= 0 ? qint64(sourcePid) : qint64(getpid());
    data->setData(kSourceFormat, QByteArray::number(pid));
    data->setData(kOffsetFormat, QByteArray::number(offset.x) + ' ' + QByteArray::number(offset.y));
    return data;
}

bool DecodeDrop(const QMimeData* data, BPoint screenPoint, BMessage* out) {
    if (!data || !out) return false;
    if (data->hasFormat(kMessageFormat)) return decodeMessage(data, screenPoint, out);
    return decodeFiles(data, screenPoint, out);
}

void AcceptDrops(QWidget* widget, BWindow* window) {
    widget->setAcceptDrops(true);
    widget->installEventFilter(new DropTarget(widget, window));
}

void RunDrag(QWidget* source, const BMessage& message, BBitmap* image, BPoint offset) {
    std::unique_ptr<BBitmap> owned(image);
    // Qt deletes the drag once it is over.
    auto* drag = new QDrag(source);
    drag->setMimeData(EncodeMessage(message, offset));
    if (owned) {
        QImage picture = bitmapToImage(*owned);
        if (!picture.isNull()) {
            drag->setPixmap(QPixmap::fromImage(picture));
            drag->setHotSpot(toQPoint(offset));
        }
    }
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

} // namespace dragdrop

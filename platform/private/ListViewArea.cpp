/*
 * Hands the widget's Qt events to the attached BListView, which does the painting, selecting and
 * key handling itself. Mouse points are first moved out of viewport coordinates and keys turned
 * into bytes. Once the list is detached, events are dropped or left to the base class.
 */
#include "ListViewArea.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "QtConvert.h"
#include <ListView.h>

ListViewArea::ListViewArea() {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // Qt no longer clears the viewport before a paint, so paintRows has to fill the whole
    // rectangle it gets.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void ListViewArea::paintEvent(QPaintEvent* event) {
    if (!list) return;
    QPainter painter(viewport());
    list->paintRows(painter, event->rect());
}

// Mouse events arrive in viewport coordinates; the list works in its view's coordinates.
static BPoint inList(const QWidget* viewport, const QMouseEvent* event) {
    // With a top margin of 20 the viewport lies at y 20, so a click at its y 5 becomes y 25.
    return toBPoint(event->position() + QPointF(viewport->pos()));
}

void ListViewArea::press(QMouseEvent* event, bool doubleClick) {
    if (!list || event->button() != Qt::LeftButton) return;
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    Qt::KeyboardModifiers mods = event->modifiers();
    list->mousePressed(inList(viewport(), event), mods & Qt::ShiftModifier,
                       mods & Qt::ControlModifier, doubleClick);
}

void ListViewArea::mousePressEvent(QMouseEvent* event) {
    press(event, false);
}

void ListViewArea::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event, true);
}

void ListViewArea::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button() of its own; buttons() tells which are held.
    if (list && (event->buttons() & Qt::LeftButton)) list->mouseMoved(inList(viewport(), event));
}

void ListViewArea::mouseReleaseEvent(QMouseEvent* event) {
    if (list && event->button() == Qt::LeftButton) list->mouseReleased();
}

void ListViewArea::keyPressEvent(QKeyEvent* event) {
    std::string bytes = keyBytes(event);
    // Keys that give no bytes go on to Qt.
    if (!list || bytes.empty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    list->KeyDown(bytes.data(), int32(bytes.size()));
}

void ListViewArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (list) list->updateScrollRange();
}

void ListViewArea::scrollContentsBy(int, int) {
    viewport()->update();
}

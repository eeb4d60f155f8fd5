// Private to the platform: conversions between the interface's types and Qt's, decided once.
// Rectangles keep both edges: (l, t, r, b) is the QRect from (l, t) to (r, b), rounded here.
#pragma once

#include <QColor>
#include <QKeyEvent>
#include <QRect>
#include <cmath>
#include <string>

#include <GraphicsDefs.h>
#include <InterfaceDefs.h>
#include <Rect.h>

inline QRect toQRect(BRect r) {
    return QRect(QPoint(int(std::lround(r.left)), int(std::lround(r.top))),
                 QPoint(int(std::lround(r.right)), int(std::lround(r.bottom))));
}

inline BRect toBRect(const QRect& r) {
    return BRect(float(r.left()), float(r.top()), float(r.right()), float(r.bottom()));
}

inline QPoint toQPoint(BPoint p) {
    return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
}

inline BPoint toBPoint(QPointF p) {
    return BPoint(float(p.x()), float(p.y()));
}

// Colours paint opaque: the drawing modes in use do not blend.
inline QColor toQColor(rgb_color c) {
    return QColor(c.red, c.green, c.blue);
}

// The bytes a KeyDown hook receives for a key press: a key code of InterfaceDefs.h for the
// keys that are not characters, else the typed text as UTF-8; empty for keys that type nothing.
inline std::string keyBytes(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        return std::string(1, B_ESCAPE);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::string(1, B_ENTER);
    case Qt::Key_Up:
        return std::string(1, B_UP_ARROW);
    case Qt::Key_Down:
        return std::string(1, B_DOWN_ARROW);
    case Qt::Key_Left:
        return std::string(1, B_LEFT_ARROW);
    case Qt::Key_Right:
        return std::string(1, B_RIGHT_ARROW);
    case Qt::Key_Home:
        return std::string(1, B_HOME);
    case Qt::Key_End:
        return std::string(1, B_END);
    case Qt::Key_PageUp:
        return std::string(1, B_PAGE_UP);
    case Qt::Key_PageDown:
        return std::string(1, B_PAGE_DOWN);
    case Qt::Key_Delete:
        return std::string(1, B_DELETE);
    case Qt::Key_Backspace:
        return std::string(1, B_BACKSPACE);
    case Qt::Key_Tab:
        return std::string(1, B_TAB);
    case Qt::Key_Insert:
        return std::string(1, B_INSERT);
    default:
        return event->text().toUtf8().toStdString();
    }
}

// Private to the platform: the mark of the keyboard focus on controls that draw themselves (the
// picture buttons, the rows of a list): a two-pixel ring in the desktop's highlight colour just
// inside the control's edge, clear on any picture or row colour.
#pragma once

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>

inline void drawFocusRing(QPainter& painter, const QRect& area) {
    painter.save();
    QPen pen(QApplication::palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

#include "CLVHeader.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include <CLVColumn.h>
#include <ColumnListView.h>

namespace {
constexpr int kPadding = 3;
}

CLVHeader::CLVHeader(ColumnListView* list, QWidget* parent) : QWidget(parent), list(list) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    parent->installEventFilter(this);
}

bool CLVHeader::eventFilter(QObject* watched, QEvent* event) {
    // The header spans the list's width, whatever it becomes.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), height());
    return false;
}

int CLVHeader::HeightFor(const QFont& font) {
    QFontMetricsF metrics(font);
    return int(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading())) + 2 * kPadding;
}

void CLVHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!list) return;
    QFont font = list->LabelFont().QtFont();
    painter.setFont(font);
    QFontMetrics metrics(font);
    int baseline = kPadding + metrics.ascent();
    QColor divider = palette().color(QPalette::Dark);
    for (int32 i = 0; i < list->CountColumns(); i++) {
        CLVColumn* column = list->ColumnAt(i);
        int left = int(std::lround(column->Begin()));
        int right = int(std::lround(column->End()));
        painter.save();
        painter.setClipRect(QRect(QPoint(left, 0), QPoint(right - 1, height() - 1)));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(QPoint(left + 4, baseline), QString::fromUtf8(column->Label()));
        painter.restore();
        if (!(column->Flags() & CLV_MERGE_WITH_RIGHT)) {
            painter.setPen(divider);
            painter.drawLine(right, 0, right, height() - 1);
        }
    }
    painter.setPen(divider);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

// Taken so that they reach nothing below: the header has no mouse behaviour.
void CLVHeader::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void CLVHeader::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void CLVHeader::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void CLVHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

/*
 * Draws the label row of a column list and turns a drag on a column's edge into new widths. A left
 * press finds the edge with edgeAt and records the column, position and width in drag; each move
 * computes the width from that record and reports it through ColumnResized; the release ends the
 * drag. Column positions are read from the list whenever they are needed, so the header keeps no
 * copy that could go stale.
 */
#include "CLVHeader.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

#include <CLVColumn.h>
#include <ColumnListView.h>

namespace {
constexpr int kPadding = 3;
}

CLVHeader::CLVHeader(ColumnListView* list, QWidget* parent) : QWidget(parent), list(list) {
    // paintEvent fills the whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the cursor shows where an edge can be dragged
    parent->installEventFilter(this);
}

int32 CLVHeader::edgeAt(int x) const {
    if (!list) return -1;
    constexpr int kReach = 3;
    // Searched from the right, so where edges coincide the rightmost resizable column wins: one
    // shrunk to no width can be pulled open again.
    for (int32 i = list->CountColumns() - 1; i >= 0; i--) {
        CLVColumn* column = list->ColumnAt(i);
        if (column->Flags() & CLV_NOT_RESIZABLE) continue;
        // An edge at 100 is caught from 97 to 103.
        if (std::abs(x - int(std::lround(column->End()))) <= kReach) return i;
    }
    return -1;
}

bool CLVHeader::eventFilter(QObject* watched, QEvent* event) {
    // The header spans the list's width, whatever it becomes.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), height());
    // The parent still handles its own events.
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
        // A QRect made from two points includes both, so the clip stops one pixel short of the
        // divider at right and cuts a label that is too long.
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

// Every event is taken, so that none reaches the rows below.
void CLVHeader::mousePressEvent(QMouseEvent* event) {
    event->accept();
    int x = int(event->position().x());
    drag.column = event->button() == Qt::LeftButton ? edgeAt(x) : -1;
    if (drag.column < 0) return;
    // The edge of a stretching column moves its right neighbour's left edge.
    int32 sized = drag.column == list->StretchColumn() ? drag.column + 1 : drag.column;
    // A stretching column in last place has no right neighbour to resize, so no drag begins.
    if (!list->ColumnAt(sized)) {
        drag.column = -1;
        return;
    }
    drag.startX = x;
    drag.startWidth = list->ColumnAt(sized)->Width();
}

void CLVHeader::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    int x = int(event->position().x());
    if (drag.column < 0) {
        setCursor(edgeAt(x) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
        return;
    }
    // Measured from the press, not from the last move, so rounding cannot add up. With a start
    // width of 80, a move of 15 to the right gives 95, or 65 for the neighbour of a stretching
    // column.
    float moved = float(x - drag.startX);
    if (drag.column == list->StretchColumn())
        list->SetColumnWidth(drag.column + 1, drag.startWidth - moved);
    else
        list->SetColumnWidth(drag.column, drag.startWidth + moved);
    list->ColumnResized(drag.column);
}

void CLVHeader::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    drag.column = -1;
}
void CLVHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press, so it has to be taken as well.
    event->accept();
}

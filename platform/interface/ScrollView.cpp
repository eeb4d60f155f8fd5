#include <ScrollView.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "QtConvert.h"

namespace {

QFrame* newBorderWidget(border_style border) {
    auto* frame = new QFrame;
    switch (border) {
    case B_PLAIN_BORDER:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
        break;
    case B_FANCY_BORDER:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(2);
        break;
    case B_NO_BORDER:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    }
    return frame;
}

// The scroll area of a target: its widget, or a direct child of it.
QAbstractScrollArea* scrollAreaOf(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return area;
    return widget->findChild<QAbstractScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
}

// While the target has the keyboard focus, the border around it takes the highlight colour:
// the list draws its rows edge to edge, so the border is where its focus shows.
class FocusBorder : public QObject {
public:
    FocusBorder(QFrame* frame, QWidget* target) : QObject(frame), frame(frame) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText,
                             event->type() == QEvent::FocusIn
                                 ? QApplication::palette().color(QPalette::Highlight)
                                 : QApplication::palette().color(QPalette::WindowText));
            frame->setPalette(palette);
            frame->update();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QFrame* frame;
};

} // namespace

float BScrollView::borderWidth(border_style border) {
    switch (border) {
    case B_PLAIN_BORDER:
        return 1;
    case B_FANCY_BORDER:
        return 2;
    case B_NO_BORDER:
        break;
    }
    return 0;
}

BRect BScrollView::frameAround(BView* target, bool vertical, border_style border) {
    BRect frame = target ? target->Frame() : BRect(0, 0, 0, 0);
    float width = borderWidth(border);
    frame.InsetBy(-width, -width);
    if (vertical) frame.right += B_V_SCROLL_BAR_WIDTH;
    return frame;
}

BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags, bool,
                         bool vertical, border_style border)
    : BView(frameAround(target, vertical, border), name, resizingMode, flags,
            newBorderWidget(border)),
      target(target), border(border) {
    if (!target) return;
    float width = borderWidth(border);
    target->MoveTo(BPoint(width, width));
    AddChild(target);
    if (auto* frame = qobject_cast<QFrame*>(Widget()); frame && border != B_NO_BORDER)
        new FocusBorder(frame, target->Widget());
    if (!vertical) return;

    // The bar fills the space right of the target, inside the border.
    BRect targetFrame = target->Frame();
    bar = new QScrollBar(Qt::Vertical, Widget());
    bar->setGeometry(toQRect(BRect(targetFrame.right + 1, targetFrame.top,
                                   targetFrame.right + B_V_SCROLL_BAR_WIDTH, targetFrame.bottom)));
    bar->setRange(0, 0);
    if (QAbstractScrollArea* scrolled = scrollAreaOf(target->Widget())) followScrollingOf(scrolled);
    bar->show();
}

// The target keeps its own bar, hidden, and goes on scrolling itself (wheel, keys, a caret
// moving); the bar shown here mirrors it both ways.
void BScrollView::followScrollingOf(QAbstractScrollArea* scrolled) {
    scrolled->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPointer<QScrollBar> own = scrolled->verticalScrollBar();
    QScrollBar* shown = bar;
    auto copy = [own, shown] {
        if (!own) return;
        shown->setRange(own->minimum(), own->maximum());
        shown->setSingleStep(own->singleStep());
        shown->setPageStep(own->pageStep());
        shown->setValue(own->value());
    };
    copy();
    // Widgets set the page step just after the range: a second copy, once the widget is
    // done, takes that too (one for any number of changes in a row).
    auto* later = new QTimer(shown);
    later->setSingleShot(true);
    later->setInterval(0);
    QObject::connect(later, &QTimer::timeout, shown, copy);
    QObject::connect(own, &QScrollBar::rangeChanged, shown, [copy, later] {
        copy();
        if (!later->isActive()) later->start();
    });
    QObject::connect(own, &QScrollBar::valueChanged, shown, &QScrollBar::setValue);
    QObject::connect(shown, &QScrollBar::valueChanged, own, &QScrollBar::setValue);
}

void BScrollView::FrameResized(float, float) {
    if (!bar || !target) return;
    BRect targetFrame = target->Frame();
    bar->setGeometry(toQRect(BRect(targetFrame.right + 1, targetFrame.top,
                                   targetFrame.right + B_V_SCROLL_BAR_WIDTH, targetFrame.bottom)));
}

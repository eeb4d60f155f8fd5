// Private to the platform: the widget of a plain view (BView without a Qt widget of its own).
// It paints through the view's Draw and hands mouse and key events to its hooks; the
// accessibility layer finds the view through it.
#pragma once

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "QtConvert.h"
#include <View.h>

class ViewWidget : public QWidget {
public:
    explicit ViewWidget(BView* view) : view(view) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setMouseTracking(false);
    }
    void Detach() { view = nullptr; }
    // The view shown, null once it is gone.
    BView* View() const { return view; }
    bool keyboardFocus = false; // the focus came by Tab or Shift+Tab

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!view) return;
        QPainter painter(this);
        view->paintFromWidget(painter, toBRect(event->rect()));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (view) view->MouseDown(toBPoint(event->position()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (view) view->MouseUp(toBPoint(event->position()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!view) return;
        BPoint where = toBPoint(event->position());
        uint32 transit = view->Bounds().Contains(where) ? B_INSIDE_VIEW : B_OUTSIDE_VIEW;
        view->MouseMoved(where, transit, nullptr);
    }
    // A view that shows the keyboard's focus draws anew when it gains or loses it; the focus
    // counts as the keyboard's when Tab brought it (see BView::IsKeyboardFocus).
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        keyboardFocus =
            event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        keyboardFocus = false;
        update();
    }

    void keyPressEvent(QKeyEvent* event) override {
        std::string bytes = keyBytes(event);
        if (!view || bytes.empty()) {
            QWidget::keyPressEvent(event);
            return;
        }
        view->KeyDown(bytes.data(), int32(bytes.size()));
    }

private:
    BView* view;
};

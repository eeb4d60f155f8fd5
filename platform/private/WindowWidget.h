// Private to the platform: the top-level widget of a BWindow. Its close box asks the window
// instead of closing.
#pragma once

#include <QCloseEvent>
#include <QResizeEvent>
#include <QSize>
#include <QWidget>

#include <AppDefs.h>
#include <Window.h>

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(BWindow* window) : window(window) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        window->PostMessage(B_QUIT_REQUESTED);
    }
    void resizeEvent(QResizeEvent*) override { LayOut(); }

public:
    // The top-level views follow the window by their resizing modes, from the size they were
    // last laid out for (a hidden window's resize event comes only when it is shown).
    void LayOut() {
        QSize now = size();
        if (!laidOut.isValid()) laidOut = now;
        if (now == laidOut) return;
        QSize before = laidOut;
        laidOut = now;
        window->followWindow(float(now.width() - before.width()),
                             float(now.height() - before.height()));
    }
    QSize laidOut;

private:
    BWindow* window;
};

// Private to the platform: the widget of a BListView. A scroll area whose viewport shows the
// rows (painted by the list, visible rows only) and whose vertical scroll bar scrolls them in
// pixels. The bar itself is hidden: a BScrollView around the list shows one that follows it.
#pragma once

#include <QAbstractScrollArea>

class BListView;

class ListViewArea : public QAbstractScrollArea {
public:
    ListViewArea();
    void Attach(BListView* owner) { list = owner; }
    void Detach() { list = nullptr; }
    // The list shown, null once it is gone.
    BListView* List() const { return list; }
    // The rows start that many pixels below the top; the space above is for a header.
    void SetTopMargin(int pixels) { setViewportMargins(0, pixels, 0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void press(QMouseEvent* event, bool doubleClick);

    BListView* list = nullptr;
};

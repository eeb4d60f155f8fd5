// Private to the column list: the header row of a ColumnListView, a widget at the top of the
// list that shows the column labels. A drag on the right edge of a resizable column changes
// its width; nothing else the mouse does there changes anything (columns are never moved or
// sorted), and no click reaches the rows.
#pragma once

#include <QWidget>

#include <SupportDefs.h>

class ColumnListView;

class CLVHeader : public QWidget {
public:
    CLVHeader(ColumnListView* list, QWidget* parent);
    void Detach() { list = nullptr; }
    // The height of the header for that font: one line and 3 pixels above and below.
    static int HeightFor(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The resizable column whose right edge is within reach of x; -1 for none.
    int32 edgeAt(int x) const;

    ColumnListView* list;
    struct Drag {
        int32 column = -1; // -1: no drag
        int startX = 0;
        float startWidth = 0;
    } drag;
};

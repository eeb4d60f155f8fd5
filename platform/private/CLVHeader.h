// Private to the column list: the header row of a ColumnListView, a widget at the top of the
// list that shows the column labels. It takes the mouse and does nothing with it: columns are
// never moved, resized or sorted by the user.
#pragma once

#include <QWidget>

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
    ColumnListView* list;
};

// Private to the platform: what a screen reader sees of a BListView, a table. A ColumnListView
// shows its columns (the header cells carry the labels, each row's cells the texts its
// CLVListItem gives through AccessibleText); a plain list is one column without a header. Rows
// are selected through the table and report the list's selection; the focus follows the row
// the keyboard or the mouse moved to.
//
// Cells are made when asked for and kept until the rows change, so a list of 100,000 rows
// costs only the cells a reader looked at. Nothing here runs unless a reader is listening.
#pragma once

#include <QAccessibleWidget>
#include <map>

class BListView;
class ListViewArea;

class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListAccessible(ListViewArea* area);
    ~ListAccessible() override;

    // Called by the list's widget: the rows were added, removed or emptied; the selection
    // changed; the current row is now row (it takes the focus when the list has it).
    static void RowsChanged(ListViewArea* area);
    static void SelectionChanged(ListViewArea* area);
    static void CurrentRowChanged(ListViewArea* area, int row);

    // QAccessibleInterface
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // For the cells: the list (null once it is gone), a cell's text and frame, the header's.
    BListView* List() const;
    bool HasHeader() const;
    QString CellText(int row, int column) const;
    QString HeaderText(int column) const;
    QRect CellRect(int row, int column) const;
    QRect HeaderRect(int column) const;
    bool IsCurrent(int row) const;
    QAccessibleInterface* HeaderCell(int column) const;

private:
    // row -1 is the header row.
    QAccessibleInterface* cell(int row, int column) const;
    void forgetCells();
    static ListAccessible* of(ListViewArea* area);

    ListViewArea* area;
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells;
};

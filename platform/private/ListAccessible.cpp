/*
 * Presents a list to a screen reader as a table whose cells are made on demand. cell creates the
 * object for a place when it is first asked for, registers it with Qt and keeps its id in cells,
 * so a place gives the same object until forgetCells deletes them all; row -1 is the header. A
 * cell knows only its table and its place and asks the table for text, position and selection.
 * RowsChanged, SelectionChanged and CurrentRowChanged carry changes in the list to the reader, and
 * do nothing while accessibility is inactive.
 */
#include "ListAccessible.h"

#include <QAccessible>

#include "ListViewArea.h"
#include <CLVColumn.h>
#include <CLVListItem.h>
#include <ColumnListView.h>
#include <ListView.h>

namespace {

// One cell of the table, or of its header row (row -1). It holds no widget of its own and
// asks the table for everything, so it never outlives what it shows by more than a question.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(const ListAccessible* table, int row, int column)
        : owner(table), row(row), column(column) {}

    // A reader may hold a cell while its row goes away, so text, rect and state ask this first. A
    // header cell needs a list with a header, any other a row that still exists.
    bool isValid() const override {
        BListView* list = owner->List();
        return list && (row < 0 ? owner->HasHeader() : row < list->CountItems()) &&
               column < owner->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner->window(); }
    // Qt's interface wants a pointer that is not const; the cell does not own its table.
    QAccessibleInterface* parent() const override { return const_cast<ListAccessible*>(owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) return {};
        return row < 0 ? owner->HeaderText(column) : owner->CellText(row, column);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        return row < 0 ? owner->HeaderRect(column) : owner->CellRect(row, column);
    }
    QAccessible::Role role() const override {
        return row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (row < 0) return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        // Both must hold: the row is the current one and the list itself has the keyboard focus.
        state.focused = owner->IsCurrent(row) && owner->state().focused;
        if (owner->List()->ListType() == B_MULTIPLE_SELECTION_LIST) state.extSelectable = true;
        // Both rectangles are in screen coordinates. A row scrolled out of view keeps its cell and
        // is only flagged as out of sight.
        QRect shown = owner->rect();
        if (!shown.intersects(rect())) state.invisible = state.offscreen = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Header cells do not offer the table cell interface, which is why indexOfChild has to
        // find them another way.
        if (type == QAccessible::TableCellInterface && row >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return row >= 0 && owner->isRowSelected(row); }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        if (!owner->HasHeader()) return {};
        return {owner->HeaderCell(column)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const ListAccessible* owner;
    int row, column;
};

} // namespace

ListAccessible::ListAccessible(ListViewArea* area)
    : QAccessibleWidget(area, QAccessible::Table), area(area) {}

ListAccessible::~ListAccessible() {
    // Each cell points back to this table, so none may remain registered once it is gone.
    forgetCells();
}

ListAccessible* ListAccessible::of(ListViewArea* area) {
    if (!QAccessible::isActive()) return nullptr;
    // Qt makes the interface here if the area has none yet. The cast gives nullptr if what it
    // returns is not this class.
    return dynamic_cast<ListAccessible*>(QAccessible::queryAccessibleInterface(area));
}

void ListAccessible::RowsChanged(ListViewArea* area) {
    ListAccessible* table = of(area);
    // If no cell was ever made, no reader holds one that could be out of date, and no event is
    // sent.
    if (!table || table->cells.empty()) return;
    // The cells go before the event, since a reader may answer it by asking for cells at once and
    // must then get new ones.
    table->forgetCells();
    QAccessibleTableModelChangeEvent reset(area, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
}

void ListAccessible::SelectionChanged(ListViewArea* area) {
    if (!of(area)) return;
    QAccessibleEvent changed(area, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&changed);
}

void ListAccessible::CurrentRowChanged(ListViewArea* area, int row) {
    ListAccessible* table = of(area);
    // Without the focus check, a row that changes in the background would pull the reader away
    // from where the person is typing.
    if (!table || !area->hasFocus() || row < 0 || row >= table->rowCount()) return;
    // The name's column when there is one: what a person reads a row by.
    QAccessibleEvent focus(table->cellAt(row, table->columnCount() > 1 ? 1 : 0),
                           QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void ListAccessible::forgetCells() {
    // Qt owns registered interfaces, so they are deleted through their ids and not with delete.
    for (auto& [place, id] : cells)
        QAccessible::deleteAccessibleInterface(id);
    cells.clear();
}

BListView* ListAccessible::List() const {
    return area->List();
}

bool ListAccessible::HasHeader() const {
    // The header exists exactly when the list is a ColumnListView; a plain list is a table of one
    // column without one.
    return dynamic_cast<ColumnListView*>(List()) != nullptr;
}

QAccessible::State ListAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (List() && List()->ListType() == B_MULTIPLE_SELECTION_LIST) state.multiSelectable = true;
    return state;
}

int ListAccessible::columnCount() const {
    BListView* list = List();
    if (!list) return 0;
    auto* columns = dynamic_cast<ColumnListView*>(list);
    return columns ? columns->CountColumns() : 1;
}

int ListAccessible::rowCount() const {
    return List() ? List()->CountItems() : 0;
}

// The header's cells come first, then the rows' cells row by row.
int ListAccessible::childCount() const {
    return (rowCount() + (HasHeader() ? 1 : 0)) * columnCount();
}

QAccessibleInterface* ListAccessible::child(int index) const {
    int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    // With a header and three columns, index 7 gives row 7 / 3 - 1 = 1 and column 7 % 3 = 1;
    // indexes 0 to 2 give row -1, the header.
    int row = index / columns - (HasHeader() ? 1 : 0);
    return cell(row, index % columns);
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessibleTableCellInterface* asCell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    int header = HasHeader() ? 1 : 0;
    // The reverse of child: row 1, column 1 of three columns gives (1 + 1) * 3 + 1 = 7.
    if (asCell) return (asCell->rowIndex() + header) * columnCount() + asCell->columnIndex();
    if (child && child->role() == QAccessible::ColumnHeader) {
        // Header cells are recognised by comparing pointers, which works because cell returns the
        // same object for the same place.
        for (int column = 0; column < columnCount(); column++)
            if (cell(-1, column) == child) return column;
    }
    return -1;
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const {
    BListView* list = List();
    if (!list) return nullptr;
    // The point comes in screen coordinates; the header and cell rectangles are in those too, but
    // the row search needs the list's own.
    QPoint inList = area->mapFromGlobal(QPoint(x, y));
    for (int column = 0; column < columnCount(); column++) {
        if (HasHeader() && HeaderRect(column).contains(x, y)) return cell(-1, column);
    }
    // Takes off the space above the rows and adds what is scrolled away: y 50 with rowsTop 20 and
    // an offset of 100 looks for the row at 130.
    int32 row = list->indexAt(float(inList.y() - list->rowsTop + list->scrollOffset()));
    if (row < 0) return nullptr;
    // Columns need not fill the row's width, so a point beside them finds a row but no cell.
    for (int column = 0; column < columnCount(); column++)
        if (CellRect(row, column).contains(x, y)) return cell(row, column);
    return nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const {
    BListView* list = List();
    if (!list || !area->hasFocus()) return nullptr;
    // The anchor counts before the first selected row. IsCurrent follows the same rule, and the
    // two must agree, or the focused child would not report itself as focused.
    int row = list->anchor >= 0 ? list->anchor : list->CurrentSelection(0);
    if (row < 0) return nullptr;
    return cell(row, columnCount() > 1 ? 1 : 0);
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListAccessible::cellAt(int row, int column) const {
    // Qt's table interface counts data rows only, so row -1 is refused here, while cell accepts it
    // for the header.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return cell(row, column);
}

// Does no range check of its own, so callers pass a place inside the table, or row -1 for the
// header.
QAccessibleInterface* ListAccessible::cell(int row, int column) const {
    auto found = cells.find({row, column});
    if (found != cells.end()) return QAccessible::accessibleInterface(found->second);
    auto* made = new CellAccessible(this, row, column);
    // Registering hands the object over to Qt; only the id is kept here.
    cells[{row, column}] = QAccessible::registerAccessibleInterface(made);
    return made;
}

QAccessibleInterface* ListAccessible::HeaderCell(int column) const {
    return cell(-1, column);
}

int ListAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

QList<int> ListAccessible::selectedRows() const {
    QList<int> rows;
    BListView* list = List();
    if (!list) return rows;
    // CurrentSelection gives the i-th selected row and a negative number after the last, which
    // ends the loop.
    for (int32 i = 0, row; (row = list->CurrentSelection(i)) >= 0; i++)
        rows.append(row);
    return rows;
}

int ListAccessible::selectedCellCount() const {
    // Selection goes by whole rows, so each selected row counts with all its columns.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> ListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> chosen;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); column++)
            chosen.append(cell(row, column));
    return chosen;
}

bool ListAccessible::isRowSelected(int row) const {
    return List() && List()->IsItemSelected(row);
}

bool ListAccessible::selectRow(int row) {
    BListView* list = List();
    if (!list || row < 0 || row >= rowCount()) return false;
    // The second argument extends the selection, so rows chosen before are kept where the list
    // allows several.
    list->Select(row, true);
    list->ScrollToSelection();
    return true;
}

bool ListAccessible::unselectRow(int row) {
    BListView* list = List();
    // A row that is not selected, or is out of range, reports failure and sends no event.
    if (!list || !list->IsItemSelected(row)) return false;
    // The row is deselected first, so that both the repaint and a reader answering the event see
    // the new selection.
    list->setSelected(row, false);
    list->repaint();
    SelectionChanged(area);
    return true;
}

QString ListAccessible::columnDescription(int column) const {
    return HasHeader() ? HeaderText(column) : QString();
}

QString ListAccessible::HeaderText(int column) const {
    auto* list = dynamic_cast<ColumnListView*>(List());
    CLVColumn* shown = list ? list->ColumnAt(column) : nullptr;
    return shown ? QString::fromUtf8(shown->Label()) : QString();
}

QString ListAccessible::CellText(int row, int column) const {
    // An item that is no CLVListItem has no text to offer, and its cell gets an empty name.
    auto* item = dynamic_cast<CLVListItem*>(List() ? List()->ItemAt(row) : nullptr);
    return item ? QString::fromUtf8(item->AccessibleText(column)) : QString();
}

// A column's span along the row, in the list's coordinates: the whole width for a plain list.
static std::pair<int, int> columnSpan(BListView* list, int column, int width) {
    auto* columns = dynamic_cast<ColumnListView*>(list);
    CLVColumn* shown = columns ? columns->ColumnAt(column) : nullptr;
    // The right end is included, as in the QRect made from it: a width of 200 spans 0 to 199.
    if (!shown) return {0, width - 1};
    return {int(shown->Begin()), int(shown->End())};
}

QRect ListAccessible::CellRect(int row, int column) const {
    BListView* list = List();
    if (!list) return {};
    BRect frame = list->ItemFrame(row);
    auto [left, right] = columnSpan(list, column, area->width());
    QRect inList(QPoint(left, int(frame.top)), QPoint(right, int(frame.bottom)));
    // Only the corner is moved to screen coordinates; the size stays as it was.
    return QRect(area->mapToGlobal(inList.topLeft()), inList.size());
}

QRect ListAccessible::HeaderRect(int column) const {
    auto* list = dynamic_cast<ColumnListView*>(List());
    if (!list) return {};
    auto [left, right] = columnSpan(list, column, area->width());
    QRect inList(QPoint(left, 0), QPoint(right, list->HeaderHeight() - 1));
    return QRect(area->mapToGlobal(inList.topLeft()), inList.size());
}

bool ListAccessible::IsCurrent(int row) const {
    BListView* list = List();
    if (!list) return false;
    // With neither anchor nor selection this is negative, and no row of the list matches.
    int current = list->anchor >= 0 ? list->anchor : list->CurrentSelection(0);
    return current == row;
}

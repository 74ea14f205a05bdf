#include "editing/TableCommands.h"

#include "text/TableLook.h"

#include <QTextCursor>
#include <QTextTable>

namespace {

// Runs a change on the cursor's table and cell; false outside tables.
template <typename Change>
bool onCell(QTextCursor &cursor, Change change)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    change(table, table->cellAt(cursor));
    return true;
}

// After a row or column is gone the cursor stays in the table, in the cell that took the
// place of its own; a table that is gone takes nothing with it.
void stayIn(QTextCursor &cursor, QTextTable *table, int row, int column)
{
    cursor = table->cellAt(qMin(row, table->rows() - 1), qMin(column, table->columns() - 1))
                 .firstCursorPosition();
}

} // namespace

namespace TableCommands {

void insertTable(QTextCursor &cursor, int rows, int columns)
{
    cursor.beginEditBlock();
    // The text after the cursor goes on after the table.
    QTextTableFormat format = TableLook::format(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *table = cursor.insertTable(rows, columns, format);
    cursor = table->cellAt(0, 0).firstCursorPosition();
    cursor.endEditBlock();
}

// Fixed column widths follow the columns: QTextTable gives a new column its neighbour's.
bool addRow(QTextCursor &cursor)
{
    return onCell(cursor, [](QTextTable *table, const QTextTableCell &cell) {
        table->insertRows(cell.row() + cell.rowSpan(), 1);
    });
}

bool addColumn(QTextCursor &cursor)
{
    return onCell(cursor, [](QTextTable *table, const QTextTableCell &cell) {
        table->insertColumns(cell.column() + cell.columnSpan(), 1);
    });
}

bool removeRow(QTextCursor &cursor)
{
    return onCell(cursor, [&cursor](QTextTable *table, const QTextTableCell &cell) {
        const bool last = table->rows() == 1;
        table->removeRows(cell.row(), 1);
        if (!last)
            stayIn(cursor, table, cell.row(), cell.column());
    });
}

bool removeColumn(QTextCursor &cursor)
{
    return onCell(cursor, [&cursor](QTextTable *table, const QTextTableCell &cell) {
        const bool last = table->columns() == 1;
        table->removeColumns(cell.column(), 1);
        if (!last)
            stayIn(cursor, table, cell.row(), cell.column());
    });
}

} // namespace TableCommands

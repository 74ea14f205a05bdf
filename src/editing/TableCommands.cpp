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

// A row (Horizontal) or a column (Vertical) goes with the cursor's cell; the last one
// takes the table with it.
bool removeLine(QTextCursor &cursor, Qt::Orientation line)
{
    return onCell(cursor, [&cursor, line](QTextTable *table, const QTextTableCell &cell) {
        const bool rows = line == Qt::Horizontal;
        const bool last = (rows ? table->rows() : table->columns()) == 1;
        if (rows)
            table->removeRows(cell.row(), 1);
        else
            table->removeColumns(cell.column(), 1);
        if (!last)
            stayIn(cursor, table, cell.row(), cell.column());
    });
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
    return removeLine(cursor, Qt::Horizontal);
}

bool removeColumn(QTextCursor &cursor)
{
    return removeLine(cursor, Qt::Vertical);
}

} // namespace TableCommands

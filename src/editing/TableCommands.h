#pragma once

class QTextCursor;

// The table commands of the text window, on the cursor's table: a new table, and rows
// and columns added after the cursor's cell or removed with it. Each is one undo step;
// the row and column commands do nothing outside a table.
namespace TableCommands {

void insertTable(QTextCursor &cursor, int rows = 2, int columns = 2);
bool addRow(QTextCursor &cursor);
bool addColumn(QTextCursor &cursor);
// Removing the last row or column removes the table.
bool removeRow(QTextCursor &cursor);
bool removeColumn(QTextCursor &cursor);

} // namespace TableCommands

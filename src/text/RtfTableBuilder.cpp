#include "text/RtfTableBuilder.h"

#include "platform/Twips.h"
#include "text/RtfColorTable.h"
#include "text/TableLook.h"

#include <QTextTable>

namespace {

// Twips a cell's edge may lie at: 22 inches, the widest page a word processor offers.
constexpr int maxTwips = 31680;

} // namespace

bool RtfTableBuilder::place(int level, QTextCursor &cursor, const QTextCharFormat &format,
                            bool keepBefore)
{
    level = qBound(0, level, maxDepth);
    if (level == depth() && m_placed)
        return false;
    m_format = format;
    while (depth() > level) {
        // What follows a table goes to the block after it, in the cell around it or on
        // the page.
        cursor = close()->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }
    if (depth() > 0) {
        Open &top = m_open.last();
        // Each row added makes the table lay out its cells again: rows come in growing
        // batches, and the spare ones go when the table ends.
        if (top.row >= top.table->rows())
            top.table->appendRows(qMax(top.row - top.table->rows() + 1, top.table->rows()));
        top.used = qMax(top.used, top.row + 1);
        if (top.column >= top.table->columns())
            top.table->appendColumns(top.column - top.table->columns() + 1);
        cursor = top.table->cellAt(top.row, top.column).lastCursorPosition();
    }
    while (depth() < level) {
        if (cursor.block().length() <= 1 && !keepBefore)
            cursor.setBlockCharFormat(format);
        keepBefore = false;
        // The cursor stands in the new table's first cell.
        Open open;
        open.table = cursor.insertTable(1, 1, TableLook::format(false));
        open.used = 1;
        m_open.append(open);
    }
    if (cursor.block().length() <= 1)
        cursor.setBlockCharFormat(format);
    m_placed = true;
    return true;
}

void RtfTableBuilder::endCell(int level)
{
    if (level < 1 || level > depth())
        return;
    Open &open = m_open[level - 1];
    if (open.column < RtfTableRow::maxCells - 1)
        ++open.column;
    m_placed = false;
}

void RtfTableBuilder::endRow(int level, const RtfTableRow &row)
{
    if (level < 1 || level > depth())
        return;
    // A table within a cell whose row ends ends with it.
    while (depth() > level)
        close();
    Open &open = m_open[level - 1];
    apply(open, row);
    if (open.row < maxRows - 1)
        ++open.row;
    open.column = 0;
    m_placed = false;
}

// The widths and borders come from the first row that names them; each row shades its
// own cells.
void RtfTableBuilder::apply(Open &open, const RtfTableRow &row)
{
    QTextTable *table = open.table;
    if (open.row >= open.used)
        return; // a row without a cell
    if (row.rights.size() > table->columns())
        table->appendColumns(int(row.rights.size()) - table->columns());
    if (!open.sized && !row.rights.isEmpty()) {
        open.sized = true;
        QTextTableFormat format = table->format();
        QList<QTextLength> widths;
        int left = 0;
        for (const int right : row.rights) {
            // A cell with no width of its own (its edge at or before the last) takes a
            // share of what is left, as one with no width given.
            const int edge = qBound(0, right, maxTwips);
            widths.append(edge > left ? QTextLength(QTextLength::FixedLength,
                                                    (edge - left) / Twips::perPixel(96))
                                      : QTextLength());
            left = qMax(left, edge);
        }
        while (widths.size() < table->columns())
            widths.append(QTextLength());
        format.setColumnWidthConstraints(widths);
        format.setBorder(row.borders ? 1 : 0);
        table->setFormat(format);
    }
    for (int c = 0; c < row.shading.size() && c < table->columns(); ++c) {
        const QColor color = m_colors.color(row.shading.at(c));
        if (!color.isValid())
            continue;
        QTextTableCell cell = table->cellAt(open.row, c);
        QTextCharFormat format = cell.format();
        format.setBackground(color);
        cell.setFormat(format);
    }
}

QTextTable *RtfTableBuilder::close()
{
    const Open open = m_open.takeLast();
    QTextTable *table = open.table;
    if (open.used > 0 && table->rows() > open.used)
        table->removeRows(open.used, table->rows() - open.used);
    QTextCursor after = table->lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    if (after.block().length() <= 1)
        after.setBlockCharFormat(m_format);
    m_placed = false;
    return table;
}

void RtfTableBuilder::closeAll()
{
    while (depth() > 0)
        close();
}

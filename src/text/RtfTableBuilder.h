#pragma once

#include "text/RtfTableRow.h"

#include <QList>
#include <QTextCharFormat>
#include <QTextCursor>

class QTextTable;
class RtfColorTable;

// Builds the tables of a page as its rows are read: the cell a paragraph goes to, tables
// within cells, and the widths, borders and shading the rows define. Cells come before
// the row's end says how many there are, so rows and columns are added as text reaches
// them.
class RtfTableBuilder
{
public:
    // Tables within tables deeper than this are read as text of the deepest.
    static constexpr int maxDepth = 8;
    // A hostile file may ask for endless rows; past this many the rest go into the last.
    static constexpr int maxRows = 10000;

    explicit RtfTableBuilder(const RtfColorTable &colors) : m_colors(colors) {}

    // Puts the cursor where a paragraph of table depth `level` (0 outside tables) goes:
    // closes deeper tables, opens the missing ones at the cursor. True when the cursor
    // moved, so the block it stands in is a fresh one.
    // Empty blocks the move comes to (the one before a table, a new cell's) take `format`,
    // the format of the text that comes; with `keepBefore` the block before a new table
    // keeps its own, an empty paragraph the file gave a format.
    bool place(int level, QTextCursor &cursor, const QTextCharFormat &format, bool keepBefore);
    int depth() const { return int(m_open.size()); }
    // Whether a cell or row has ended since the cursor was placed.
    bool needsPlace() const { return !m_placed; }
    // The end of a cell or a row of the table at `level`; what follows goes to the next.
    void endCell(int level);
    void endRow(int level, const RtfTableRow &row);
    // Ends every open table: the page is read.
    void closeAll();

private:
    struct Open
    {
        QTextTable *table = nullptr;
        int row = 0;
        int column = 0;
        bool sized = false; // widths and borders taken from a row already
        int used = 0;       // rows that hold cells; the table may have spare ones beyond
    };
    void apply(Open &open, const RtfTableRow &row);
    // Closes the innermost table, without its spare rows.
    QTextTable *close();

    const RtfColorTable &m_colors;
    QList<Open> m_open;
    QTextCharFormat m_format; // of the text last placed, for the empty blocks around tables
    bool m_placed = true;
};

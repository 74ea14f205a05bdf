// The parser's tables: the rows' definitions, and the ends of cells and rows.
#include "text/RtfParser.h"

// \cell and \row end a cell and a row of the outermost table, \nestcell and \nestrow of
// the table the paragraph stands in. A row's definition (\trowd and the cell words after
// it) may come before its cells or after them; a nested table's comes in \nesttableprops
// just before its \nestrow.
void RtfParser::tableWord(RtfWord word, const RtfToken &token)
{
    RtfGroupState &s = state();
    RtfParaState &p = s.para;
    const int param = token.param;
    const int nested = qMax(2, p.tableLevel);
    switch (word) {
    case RtfWord::InTable: p.tableLevel = qMax(p.tableLevel, 1); break;
    case RtfWord::TableLevel:
        p.tableLevel = qBound(0, token.hasParam ? param : 1, RtfTableBuilder::maxDepth);
        break;
    case RtfWord::RowDefaults:
        // Old writers give the row's paragraphs no \intbl: what follows a row's definition
        // is in the table.
        p.tableLevel = qMax(p.tableLevel, 1);
        rowAt(s.nestProps ? nested : 1).clear();
        break;
    case RtfWord::CellRight: rowAt(s.nestProps ? nested : 1).addCell(param); break;
    case RtfWord::CellShading: rowAt(s.nestProps ? nested : 1).nextShading = param; break;
    case RtfWord::CellBorder: rowAt(s.nestProps ? nested : 1).borders = true; break;
    case RtfWord::CellMerge:
        // Merged cells are read as cells of their own: the merge is lost at a save.
        noteDropped();
        break;
    case RtfWord::Cell: endCell(1); break;
    case RtfWord::NestCell: endCell(nested); break;
    case RtfWord::Row:
        endRow(1);
        p.tableLevel = 0;
        break;
    case RtfWord::NestRow: endRow(nested); break;
    default: break;
    }
}

RtfTableRow &RtfParser::rowAt(int level)
{
    return m_rows[qBound(1, level, RtfTableBuilder::maxDepth)];
}

// Within a note a table is text: its cells apart by tabs, its rows as paragraphs.
void RtfParser::endCell(int level)
{
    m_text.endRun();
    flushText();
    showMarker(); // the marker of an empty item belongs to it, not to what comes next
    if (&sink() != m_page) {
        sink().appendText(QStringLiteral("\t"), state().chars, state().para);
        return;
    }
    m_page->endCell(qMin(level, RtfTableBuilder::maxDepth), state().chars, state().para);
}

void RtfParser::endRow(int level)
{
    m_text.endRun();
    flushText();
    showMarker();
    if (&sink() != m_page) {
        sink().endParagraph(state().chars, state().para);
        return;
    }
    level = qMin(level, RtfTableBuilder::maxDepth);
    m_page->endRow(level, m_rows[level]);
}

#include "text/RtfTableWriter.h"

#include "platform/Twips.h"
#include "text/RtfWriterTables.h"

#include <QTextTable>

namespace {

QColor cellColor(const QTextTableCell &cell)
{
    const QTextCharFormat format = cell.format();
    if (!format.hasProperty(QTextFormat::BackgroundBrush))
        return QColor();
    const QBrush brush = format.background();
    return brush.style() == Qt::NoBrush ? QColor() : QColor(brush.color().rgb());
}

// The right edge of each column: fixed widths as they are, the others sharing what the
// page has left.
QList<int> columnEdges(const QTextTable &table)
{
    const int columns = table.columns();
    QList<QTextLength> widths = table.format().columnWidthConstraints();
    widths.resize(columns);
    QList<int> twips(columns, 0);
    int fixed = 0;
    int open = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength &w = widths.at(c);
        if (w.type() == QTextLength::FixedLength) {
            twips[c] = qRound(w.rawValue() * Twips::perPixel(96));
        } else if (w.type() == QTextLength::PercentageLength) {
            twips[c] = qRound(w.rawValue() * RtfTableWriter::pageWidth / 100);
        } else {
            ++open;
            continue;
        }
        fixed += twips[c];
    }
    const int share = open ? qMax(360, (RtfTableWriter::pageWidth - fixed) / open) : 0;
    QList<int> edges;
    int right = 0;
    for (int c = 0; c < columns; ++c) {
        const QTextLength &w = widths.at(c);
        right += w.type() == QTextLength::VariableLength ? share : qMax(1, twips.at(c));
        // No edge beyond the widest page, where the reader holds them.
        edges.append(qMin(right, RtfTableWriter::maxEdge));
    }
    return edges;
}

} // namespace

namespace RtfTableWriter {

QByteArray rowDefinition(const QTextTable &table, int row, RtfWriterTables &tables)
{
    QByteArray out("\\trowd\\trgaph108");
    const bool borders = table.format().border() > 0;
    const QList<int> edges = columnEdges(table);
    for (int c = 0; c < table.columns(); ++c) {
        const int color = tables.color(cellColor(table.cellAt(row, c)));
        if (color)
            out += "\\clcbpat" + QByteArray::number(color);
        if (borders)
            out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                   "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        out += "\\cellx" + QByteArray::number(edges.at(c));
    }
    return out;
}

void addColors(const QTextTable &table, RtfWriterTables &tables)
{
    for (int r = 0; r < table.rows(); ++r) {
        for (int c = 0; c < table.columns(); ++c)
            tables.color(cellColor(table.cellAt(r, c)));
    }
}

} // namespace RtfTableWriter

#pragma once

#include <QByteArray>

class QTextTable;
class RtfWriterTables;

// The words that define a table row in RTF: \trowd, and for each cell its shading, its
// borders and its right edge.
namespace RtfTableWriter {

// Twips a table takes when its widths are not fixed: the text width of an A4 page with
// margins of 2 cm.
constexpr int pageWidth = 9638;
// The farthest a cell's edge goes: 22 inches, the widest page a word processor offers.
constexpr int maxEdge = 31680;

QByteArray rowDefinition(const QTextTable &table, int row, RtfWriterTables &tables);
// The cell colours a table uses, so the colour table can name them first.
void addColors(const QTextTable &table, RtfWriterTables &tables);

} // namespace RtfTableWriter

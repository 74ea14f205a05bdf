#pragma once

#include <QColor>
#include <QFont>
#include <QTextCharFormat>

class QPagedPaintDevice;
class QTextCursor;
class QTextDocument;

// The formatting operations of the formatting panel and the settings dialog's text tab,
// on a document and its selection.
namespace TextFormatting {

// Paragraph alignment codes as the settings and panel buttons name them.
enum AlignmentCode { Left = 0, Right = 1, Centre = 2 };

// The paragraphs the cursor touches take the alignment.
void align(QTextCursor &cursor, AlignmentCode code);
// The alignment code of the cursor's paragraph (justified text counts as left).
AlignmentCode alignment(const QTextCursor &cursor);

// What the font dialog's choice gives the selection: name, size, bold, italic and
// underline. Strikethrough and colour stay as the text has them.
QTextCharFormat fontFormat(const QFont &font);
QTextCharFormat colorFormat(const QColor &color);

// A colour as the settings file stores it: red in the low byte, then green, then blue.
qint32 storedColor(const QColor &color);

// Prints the selection when there is one, else the whole document.
void print(const QTextDocument &document, const QTextCursor &selection, QPagedPaintDevice *device);

} // namespace TextFormatting

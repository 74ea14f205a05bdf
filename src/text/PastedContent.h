#pragma once

#include <QFont>

class QMimeData;
class QTextDocument;

// Rich content from the clipboard (or a drop) in the forms a page keeps: font, size in
// points, bold, italic, underline, strike, colours, alignment and indents, links and
// pictures. List items become paragraphs that start with their bullet or number, table
// cells tab-separated lines; whatever else the source had is left behind here, so the
// text window never shows more than the next save writes.
namespace PastedContent {

// Fills `into` from the richest form `source` offers (RTF, then HTML, then a picture).
// False when it offers none of them; plain text is the caller's.
bool read(const QMimeData &source, QTextDocument *into, const QFont &baseFont);

// The HTML step on its own: `document` holds imported HTML and is brought to the page's
// forms in place.
void keepPageForms(QTextDocument *document, const QFont &baseFont);

} // namespace PastedContent

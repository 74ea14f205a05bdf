/*
 * Sends RTF data through the parser and loads anything else as plain text.
 */
#include "text/RtfReader.h"

#include "text/RtfParser.h"
#include "text/RtfPlainText.h"

#include <QTextDocument>

void RtfReader::read(const QByteArray &data, QTextDocument *document, RtfReadNotes *notes)
{
    if (!RtfPlainText::looksLikeRtf(data)) {
        // Undo is off during the load so that it can't be undone, then returns to its earlier
        // setting.
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        document->setPlainText(RtfPlainText::decode(data));
        document->setUndoRedoEnabled(undo);
        document->setModified(false);
        return;
    }
    RtfParser parser(data, document, notes);
    parser.run();
}

#pragma once

#include "text/RtfDropped.h"

#include <QByteArray>

class QTextDocument;

// Reads RTF into a rich text document, replacing its content. Any byte sequence loads:
// what can be read is shown, and data that is not RTF at all loads as plain text.
class RtfReader
{
public:
    // `notes`, when given, learns whether the file held content the page does not keep.
    static void read(const QByteArray &data, QTextDocument *document,
                     RtfReadNotes *notes = nullptr);
};

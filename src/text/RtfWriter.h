#pragma once

#include <QByteArray>

class QTextDocument;

// Writes a rich text document as ASCII-only RTF that RtfReader and word processors read back.
class RtfWriter
{
public:
    static QByteArray write(const QTextDocument &document);
};

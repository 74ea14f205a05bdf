// Temporary plain-text stand-in until the RTF reader and writer land; replaced as a whole.
#include "text/RtfFile.h"
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTextDocument>

void RtfReader::read(const QByteArray &data, QTextDocument *document)
{
    // Bytes that are not valid UTF-8 become replacement characters rather than making the load
    // fail.
    document->setPlainText(QString::fromUtf8(data));
}

QByteArray RtfWriter::write(const QTextDocument &document)
{
    return document.toPlainText().toUtf8();
}

bool RtfFile::load(const QString &path, QTextDocument *document, QString *)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    RtfReader::read(f.readAll(), document);
    return true;
}

bool RtfFile::save(const QTextDocument &document, const QString &path, QString *)
{
    // Writes go to a temporary file, so the file at the path keeps its old content until commit()
    // succeeds.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = RtfWriter::write(document);
    // A short write skips commit(), and the unfinished data is then discarded.
    return f.write(data) == data.size() && f.commit();
}

/*
 * Turns the raw bytes of a small text file into text; lines() decodes first and then cuts, so it
 * splits characters and not bytes.
 */
#include "text/LegacyText.h"

#include <QStringDecoder>

namespace LegacyText {

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Bytes such as CF F0 E8 are not valid UTF-8; one error has the whole input decoded again as
    // Windows-1251.
    if (utf8.hasError()) {
        QStringDecoder cp1251("windows-1251");
        text = cp1251.decode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList lines(const QByteArray &bytes)
{
    const QString text = decode(bytes);
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        result << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        result << text.mid(start);
    return result;
}

} // namespace LegacyText

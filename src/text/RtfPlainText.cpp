#include "text/RtfPlainText.h"

#include "text/LegacyText.h"

#include <QStringDecoder>

namespace {

QByteArrayView withoutBom(QByteArrayView data)
{
    return data.startsWith("\xef\xbb\xbf") ? data.sliced(3) : data;
}

} // namespace

bool RtfPlainText::looksLikeRtf(QByteArrayView data)
{
    data = withoutBom(data);
    qsizetype i = 0;
    while (i < data.size() &&
           (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

namespace {

// A byte order mark names the encoding outright (Notepad writes UTF-16 with one); without
// one the text is UTF-8 or, failing that, Windows Cyrillic.
QString decodeText(QByteArrayView data)
{
    if (data.startsWith("\xff\xfe"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(data.sliced(2));
    if (data.startsWith("\xfe\xff"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(data.sliced(2));
    if (data.startsWith("\xef\xbb\xbf"))
        return QStringDecoder(QStringDecoder::Utf8).decode(data.sliced(3));
    return LegacyText::decode(data.toByteArray());
}

} // namespace

QString RtfPlainText::decode(QByteArrayView data)
{
    const QString text = decodeText(data);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out.append(u'\n');
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1 || c.unicode() == 0xfffc) {
            out.append(QChar::ReplacementCharacter); // the document's frame and picture marks
        } else if (c.isSurrogate()) {
            // UTF-16 files may hold half a pair, which no saved page can.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out.append(c);
                out.append(text.at(++i));
            } else {
                out.append(QChar::ReplacementCharacter);
            }
        } else if (c == u'\n' || c == u'\t' || c.unicode() >= 0x20) {
            out.append(c);
        }
    }
    return out;
}

#include "app/SettingsText.h"

#include <QStringDecoder>

namespace SettingsText {

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.decode(bytes);
}

QStringList lines(const QByteArray &bytes)
{
    QString text = decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.isEmpty())
        return {};
    QStringList result = text.split(u'\n');
    if (result.last().isEmpty())
        result.removeLast(); // the end of the last line, not a line of its own
    for (QString &line : result) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return result;
}

QByteArray encode(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

QString field(const QString &line, int column, int length)
{
    if (column < 1 || column > line.size())
        return {};
    return line.mid(column - 1, length);
}

} // namespace SettingsText

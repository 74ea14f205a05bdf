/*
 * Cuts setting lines by column and joins them into bytes; decoding is left to LegacyText.
 */
#include "app/SettingsText.h"

#include "text/LegacyText.h"

namespace SettingsText {

QStringList lines(const QByteArray &bytes)
{
    return LegacyText::lines(bytes);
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
    // In "IsFul=1" column 7 gives "1", while column 8 gives an empty string.
    if (column < 1 || column > line.size())
        return {};
    return line.mid(column - 1, length);
}

} // namespace SettingsText

#include "export/ExportFormat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ExportFormat {

Format forPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (Format f : all()) {
        if (suffixes(f).contains(suffix))
            return f;
    }
    return Format::None;
}

QStringList suffixes(Format format)
{
    switch (format) {
    case Format::PlainText:
        return {QStringLiteral("txt")};
    case Format::Html:
        return {QStringLiteral("html"), QStringLiteral("htm")};
    case Format::Markdown:
        return {QStringLiteral("md"), QStringLiteral("markdown")};
    case Format::Odt:
        return {QStringLiteral("odt")};
    case Format::Pdf:
        return {QStringLiteral("pdf")};
    case Format::None:
        break;
    }
    return {};
}

QList<Format> all()
{
    return {Format::PlainText, Format::Html, Format::Markdown, Format::Odt, Format::Pdf};
}

QString filter(Format format)
{
    QString name;
    switch (format) {
    case Format::PlainText:
        name = QCoreApplication::translate("ExportFormat", "Текст");
        break;
    case Format::Html:
        name = QCoreApplication::translate("ExportFormat", "Веб-страница");
        break;
    case Format::Markdown:
        name = QCoreApplication::translate("ExportFormat", "Markdown");
        break;
    case Format::Odt:
        name = QCoreApplication::translate("ExportFormat", "Документ OpenDocument");
        break;
    case Format::Pdf:
        name = QCoreApplication::translate("ExportFormat", "Документ PDF");
        break;
    case Format::None:
        return {};
    }
    QStringList patterns;
    for (const QString &s : suffixes(format))
        patterns << QStringLiteral("*.") + s;
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
}

QString withSuffix(const QString &path, Format format)
{
    const QStringList own = suffixes(format);
    if (own.isEmpty() || own.contains(QFileInfo(path).suffix().toLower()))
        return path;
    return path + QLatin1Char('.') + own.first();
}

} // namespace ExportFormat

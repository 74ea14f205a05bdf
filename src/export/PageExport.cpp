#include "export/PageExport.h"

#include "export/ExportCopy.h"
#include "platform/SafeSave.h"
#include "text/RtfFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <memory>

namespace PageExport {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QByteArray plainText(const QTextDocument &page)
{
    std::unique_ptr<QTextDocument> copy = ExportCopy::withoutPictures(page);
    QString text = copy->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text.toUtf8();
}

bool odt(const QTextDocument &page, QByteArray *out)
{
    QBuffer buffer(out);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    return writer.write(ExportCopy::forOpenDocument(page).get());
}

bool pdf(const QTextDocument &page, QByteArray *out)
{
    QBuffer buffer(out);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setCreator(QStringLiteral("Plumka"));
    // A copy laid out for the PDF's pages; the page's own layout stays as the window has it.
    std::unique_ptr<QTextDocument> copy(page.clone());
    copy->print(&writer);
    return true;
}

} // namespace

bool render(const QTextDocument &page, ExportFormat::Format format, QByteArray *out,
            QString *error)
{
    using ExportFormat::Format;
    out->clear();
    switch (format) {
    case Format::PlainText:
        *out = plainText(page);
        return true;
    case Format::Html:
        *out = ExportCopy::withPicturesInside(page)->toHtml().toUtf8();
        return true;
    case Format::Markdown:
        *out = ExportCopy::withoutPictures(page)
                   ->toMarkdown(QTextDocument::MarkdownDialectGitHub)
                   .toUtf8();
        return true;
    case Format::Odt:
        if (odt(page, out))
            return true;
        return fail(error, QCoreApplication::translate("PageExport",
                                                       "не удалось составить документ OpenDocument"));
    case Format::Pdf:
        if (pdf(page, out) && !out->isEmpty())
            return true;
        return fail(error, QCoreApplication::translate("PageExport", "не удалось составить PDF"));
    case Format::None:
        break;
    }
    return fail(error, QCoreApplication::translate("PageExport", "неизвестный тип файла"));
}

bool write(const QTextDocument &page, const QString &path, QString *error)
{
    const ExportFormat::Format format = ExportFormat::forPath(path);
    if (format == ExportFormat::Format::None)
        return fail(error, QCoreApplication::translate(
                               "PageExport", "неизвестный тип файла: можно .txt, .html, .md, "
                                             ".odt или .pdf"));
    QByteArray data;
    if (!render(page, format, &data, error))
        return false;
    return SafeSave::write(path, data, error);
}

bool exportFile(const QString &rtfPath, const QString &outPath, QString *error)
{
    QTextDocument page;
    QString reason;
    if (!RtfFile::load(rtfPath, &page, &reason))
        return fail(error, QCoreApplication::translate("PageExport",
                                                       "Не удалось прочитать страницу «%1»: %2")
                               .arg(rtfPath, reason));
    if (!write(page, outPath, &reason))
        return fail(error, QCoreApplication::translate("PageExport",
                                                       "Не удалось записать файл «%1»: %2")
                               .arg(outPath, reason));
    return true;
}

} // namespace PageExport

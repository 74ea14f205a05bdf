#include "export/ExportFormat.h"
#include "export/PageExport.h"
#include "text/TextPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

Q_DECLARE_METATYPE(ExportFormat::Format)

using ExportFormat::Format;

class TestPageExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formatByName_data();
    void formatByName();
    void plainText();
    void html();
    void markdown();
    void odtReadByLibreOffice();
    void pdf();
    void thePageStaysAsItWas();

private:
    QString exported(const QString &name);
    static QString run(const QString &program, const QStringList &args, int timeoutMs = 30000);

    QTemporaryDir m_dir;
    QTextDocument m_page;
    QImage m_picture;
};

// One rich page: a heading, bold and italic words, a list, a table, a link and a picture.
void TestPageExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_page.setHtml(QStringLiteral(
        "<h1>Заголовок</h1>"
        "<p>Обычный <b>жирный</b> и <i>курсив</i>, <a href=\"https://example.org/\">ссылка</a></p>"
        "<ul><li>первый пункт</li><li>второй пункт</li></ul>"
        "<table><tr><td>ячейка1</td><td>ячейка2</td></tr><tr><td>ячейка3</td><td>ячейка4</td></tr></table>"
        "<p>Картинка: </p>"));
    m_picture = QImage(12, 7, QImage::Format_RGB32);
    m_picture.fill(QColor(10, 200, 30));
    QTextCursor cursor(&m_page);
    cursor.movePosition(QTextCursor::End);
    QVERIFY(TextPictures::insertImage(cursor, m_picture));
}

void TestPageExport::formatByName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Format>("format");
    QTest::newRow("txt") << "/a/b.txt" << Format::PlainText;
    QTest::newRow("HTM in capitals") << "b.HTM" << Format::Html;
    QTest::newRow("md") << "b.md" << Format::Markdown;
    QTest::newRow("odt") << "b.odt" << Format::Odt;
    QTest::newRow("pdf") << "Дела.pdf" << Format::Pdf;
    QTest::newRow("doc is none") << "b.doc" << Format::None;
    QTest::newRow("no ending") << "b" << Format::None;
}

void TestPageExport::formatByName()
{
    QFETCH(QString, path);
    QFETCH(Format, format);
    QCOMPARE(ExportFormat::forPath(path), format);
    if (format != Format::None) {
        QCOMPARE(ExportFormat::withSuffix(path, format), path);
        QCOMPARE(ExportFormat::forPath(ExportFormat::withSuffix(QStringLiteral("x"), format)), format);
    }
    // A name with another ending keeps it and gets the chosen one.
    QCOMPARE(ExportFormat::withSuffix(QStringLiteral("notes.md"), Format::PlainText),
             QStringLiteral("notes.md.txt"));
}

QString TestPageExport::exported(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QString error;
    if (!PageExport::write(m_page, path, &error)) {
        qWarning("export to %s failed: %s", qPrintable(name), qPrintable(error));
        return {};
    }
    return path;
}

QString TestPageExport::run(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

static QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestPageExport::plainText()
{
    const QString path = exported(QStringLiteral("page.txt"));
    QVERIFY(!path.isEmpty());
    const QString text = QString::fromUtf8(bytesOf(path));
    for (const char *word : {"Заголовок", "Обычный жирный и курсив, ссылка", "второй пункт", "ячейка4"})
        QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    QVERIFY(!text.contains(QChar::ObjectReplacementCharacter));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
}

// Read back by Qt's HTML reader: the bold word is bold, and the picture travels inside
// the file as its own PNG.
void TestPageExport::html()
{
    const QString path = exported(QStringLiteral("page.html"));
    QVERIFY(!path.isEmpty());
    const QString html = QString::fromUtf8(bytesOf(path));
    QTextDocument back;
    back.setHtml(html);
    QVERIFY(back.toPlainText().contains(QStringLiteral("Обычный жирный и курсив")));
    bool bold = false;
    for (QTextBlock b = back.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text() == QStringLiteral("жирный"))
                bold = it.fragment().charFormat().fontWeight() >= QFont::Bold;
        }
    }
    QVERIFY(bold);
    const QRegularExpressionMatch src =
        QRegularExpression(QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"")).match(html);
    QVERIFY(src.hasMatch());
    const QImage picture = QImage::fromData(QByteArray::fromBase64(src.captured(1).toLatin1()), "PNG");
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), m_picture);
}

void TestPageExport::markdown()
{
    const QString path = exported(QStringLiteral("page.md"));
    QVERIFY(!path.isEmpty());
    const QString md = QString::fromUtf8(bytesOf(path));
    for (const char *mark : {"# Заголовок", "**жирный**", "*курсив*", "[ссылка](https://example.org/)",
                             "- первый пункт", "|ячейка1|ячейка2|"}) {
        QVERIFY2(md.contains(QString::fromUtf8(mark)), qPrintable(QString::fromUtf8(mark) + QStringLiteral(" in:\n") + md));
    }
    QVERIFY(!md.contains(QStringLiteral("![")));
}

// LibreOffice opens the file and finds the text, the bold word and the picture.
void TestPageExport::odtReadByLibreOffice()
{
    const QString path = exported(QStringLiteral("page.odt"));
    QVERIFY(!path.isEmpty());
    QVERIFY(bytesOf(path).startsWith("PK"));
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString out = m_dir.filePath(QStringLiteral("office"));
    const QString profile = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("profile"))).toString();
    QProcess process;
    process.start(office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--convert-to"), QStringLiteral("html"), QStringLiteral("--outdir"), out,
                           path});
    QVERIFY(process.waitForFinished(180000));
    const QString html = QString::fromUtf8(bytesOf(QDir(out).filePath(QStringLiteral("page.html"))));
    QVERIFY2(!html.isEmpty(), process.readAllStandardError().constData());
    QVERIFY2(html.contains(QStringLiteral("ячейка4")), qPrintable(html));
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("<b>\\s*жирный\\s*</b>"))));
    QVERIFY(html.contains(QStringLiteral("<img")));
}

void TestPageExport::pdf()
{
    const QString path = exported(QStringLiteral("page.pdf"));
    QVERIFY(!path.isEmpty());
    QVERIFY(bytesOf(path).startsWith("%PDF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Обычный жирный и курсив")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("ячейка4")));
    // The bold word is set in a bold face.
    const QString fonts = run(QStringLiteral("pdffonts"), {path});
    QVERIFY2(fonts.contains(QStringLiteral("Bold")), qPrintable(fonts));
}

void TestPageExport::thePageStaysAsItWas()
{
    const QString before = m_page.toHtml();
    for (const char *name : {"again.txt", "again.html", "again.md", "again.odt", "again.pdf"})
        QVERIFY(!exported(QString::fromLatin1(name)).isEmpty());
    QCOMPARE(m_page.toHtml(), before);
    QString error;
    QVERIFY(!PageExport::write(m_page, m_dir.filePath(QStringLiteral("page.doc")), &error));
    QVERIFY(error.contains(QStringLiteral(".odt")));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("page.doc"))));
}

QTEST_MAIN(TestPageExport)
#include "tst_pageexport.moc"

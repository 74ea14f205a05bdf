/*
 * Puts HTML, RTF, a bare image and plain text on a stand-alone QMimeData and checks what comes out
 * as a document. Each test reads into a fresh document and looks at its text, formats and
 * pictures. The HTML and image tests then send the result through the RTF writer and reader, since
 * a form that shows but does not survive this trip would be lost at the next save.
 */
#include "RtfTestSupport.h"
#include "text/PastedContent.h"
#include "text/RtfWriter.h"
#include "text/TextPictures.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>

namespace {

// Encodes a small image in memory, so the bytes are a real PNG that can stand inside the HTML.
QByteArray pngBytes()
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() needs a device already open for writing.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Counts only pictures whose bytes are stored with the document; an image that is a mere reference
// has none and is left out.
int pictureCount(const QTextDocument &document)
{
    int n = 0;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (!TextPictures::stored(document, it.fragment().charFormat()).data.isEmpty())
                n += it.fragment().length();
    // Neighbouring pictures with the same format share one fragment, one character each, which is
    // why the fragment's length is added and not 1.
    return n;
}

// What a save and a new load of `document` give: the page as it will be kept.
QString keptText(const QTextDocument &document)
{
    return readText(RtfWriter::write(document));
}

} // namespace

// Pasted rich content comes in only in the forms the page keeps, so nothing shown is lost
// at the next save.
class tst_PastedContent : public QObject
{
    Q_OBJECT
private slots:
    void htmlInThePagesForms();
    void rtfThroughTheReader();
    void pictureFromTheClipboard();
    void plainTextIsTheCallers();
};

void tst_PastedContent::htmlInThePagesForms()
{
    QMimeData mime;
    // One of each form: heading, bold, link, both kinds of list, a 2 by 2 table, a picture carried
    // in the HTML and one that lies on the web.
    mime.setHtml(
        QStringLiteral("<h1>Заголовок</h1><p>обычный <b>жирный</b> <a "
                       "href=\"http://example.org/\">ссылка</a></p>"
                       "<ul><li>один</li><li>два</li></ul><ol><li>первый</li><li>второй</li></ol>"
                       "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>"
                       "<p><img src=\"data:image/png;base64,%1\"><img "
                       "src=\"http://example.org/away.png\"></p>")
            .arg(QString::fromLatin1(pngBytes().toBase64())));
    QTextDocument pasted;
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSize(10);
    QVERIFY(PastedContent::read(mime, &pasted, base));

    const QStringList lines = contents(pasted).split(u'\n');
    // List marks and numbers become typed text, and each table row becomes one paragraph with a
    // tab between its cells.
    QCOMPARE(lines.mid(0, 8),
             (QStringList{QStringLiteral("Заголовок"), QStringLiteral("обычный жирный ссылка"),
                          QStringLiteral("\u2022 один"), QStringLiteral("\u2022 два"),
                          QStringLiteral("1. первый"), QStringLiteral("2. второй"),
                          QStringLiteral("a\tb"), QStringLiteral("c\td")}));
    // One object mark for two img tags: the embedded picture stays, the one on the web leaves not
    // even a mark.
    QCOMPARE(lines.value(8), QStringLiteral("\uFFFC"));
    QCOMPARE(pictureCount(pasted), 1);
    // The heading's size is a size in points, larger than the text's.
    QVERIFY(formatAt(pasted, 0).fontPointSize() > formatAt(pasted, 12).fontPointSize());
    QVERIFY(formatAt(pasted, 0).fontWeight() >= QFont::Bold);
    // contents() puts one character between paragraphs, just as the document counts them, so an
    // index in this string is also a document position.
    const int link = contents(pasted).indexOf(QStringLiteral("ссылка"));
    QCOMPARE(formatAt(pasted, link).anchorHref(), QStringLiteral("http://example.org/"));
    for (QTextBlock b = pasted.begin(); b.isValid(); b = b.next())
        QVERIFY(!b.textList());
    // A table would be a child frame of the root, so an empty list shows that none is left.
    QVERIFY(pasted.rootFrame()->childFrames().isEmpty());

    // What shows is what the page keeps.
    QCOMPARE(keptText(pasted), contents(pasted));
    // Writing, reading and writing again must give the same bytes, so repeated saves don't go on
    // changing the page.
    QTextDocument kept;
    RtfReader::read(RtfWriter::write(pasted), &kept);
    QCOMPARE(RtfWriter::write(kept), RtfWriter::write(pasted));
}

void tst_PastedContent::rtfThroughTheReader()
{
    QMimeData mime;
    // The header group holds text that must not turn up in the page. \fs counts half points, so 40
    // means 20 points.
    mime.setData(QStringLiteral("text/rtf"),
                 "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 big {\\b bold}"
                 "{\\header not kept}\\par x}");
    mime.setText(QStringLiteral("big bold\nx"));
    QTextDocument pasted;
    QVERIFY(PastedContent::read(mime, &pasted, QFont()));
    QCOMPARE(contents(pasted), QStringLiteral("big bold\nx"));
    // The plain text on offer reads the same, so only this size tells that the RTF was used.
    QCOMPARE(formatAt(pasted, 0).fontPointSize(), 20.0);
}

void tst_PastedContent::pictureFromTheClipboard()
{
    QMimeData mime;
    // Raw pixels without any encoded file. pictureCount() asks for stored bytes, so the paste has
    // to produce them.
    QImage image(7, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    mime.setImageData(image);
    QTextDocument pasted;
    QVERIFY(PastedContent::read(mime, &pasted, QFont()));
    QCOMPARE(pictureCount(pasted), 1);
    QTextDocument kept;
    RtfReader::read(RtfWriter::write(pasted), &kept);
    QCOMPARE(pictureCount(kept), 1);
}

void tst_PastedContent::plainTextIsTheCallers()
{
    QMimeData mime;
    mime.setText(QStringLiteral("plain"));
    QTextDocument pasted;
    // False with plain text only: nothing rich was read, and inserting the text is left to the
    // caller.
    QVERIFY(!PastedContent::read(mime, &pasted, QFont()));
}

QTEST_MAIN(tst_PastedContent)
#include "tst_PastedContent.moc"

#include "RtfTestSupport.h"
#include "text/RtfReader.h"

#include <QFile>
#include <QTest>

// What a page may hold that the reader does not keep is noticed, so that the page's file
// can be kept aside before a save drops it; what every editor writes (document
// information, style sheets, a closing NUL) is not.
class tst_RtfDropped : public QObject
{
    Q_OBJECT
private slots:
    void noticed_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("dropped");
        const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}";
        QTest::newRow("plain text") << head + "text\\par}" << false;
        QTest::newRow("formatting") << head + "{\\b\\i\\ul x}\\qc\\par}" << false;
        QTest::newRow("document information")
            << head + "{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}x}" << false;
        QTest::newRow("unknown bookkeeping")
            << head + "{\\*\\generator W;}{\\*\\rsidtbl 1}x}" << false;
        QTest::newRow("closing NUL and blank") << head + "x}\r\n" + QByteArray(1, '\0') << false;
        QTest::newRow("picture") << head + "{\\pict\\pngblip 89504e47}x}" << true;
        QTest::newRow("shape picture") << head + "{\\*\\shppict{\\pict\\jpegblip ffd8}}x}" << true;
        QTest::newRow("object") << head + "{\\object\\objemb{\\result x}}}" << true;
        QTest::newRow("table") << head + "\\trowd\\cellx100 a\\cell\\row}" << false;
        QTest::newRow("footnote") << head + "x{\\footnote note}}" << true;
        QTest::newRow("text box")
            << head + "{\\shp{\\*\\shpinst{\\shptxt box}}}x}" << true;
        QTest::newRow("header") << head + "{\\header top\\par}x}" << true;
        QTest::newRow("footer") << head + "{\\footerr bottom\\par}x}" << true;
        // Links and PNG or JPEG pictures are kept; other fields and pictures are not.
        QTest::newRow("link field") << head + "{\\field{\\*\\fldinst HYPERLINK \"http://a.b/\"}"
                                              "{\\fldrslt a}}}"
                                    << false;
        QTest::newRow("other field") << head + "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}" << true;
        QTest::newRow("kept picture")
            << head + "{\\pict\\pngblip 89504e470d0a1a0a0000000d4948445200000001000000010802"
                      "000000907753de0000000c49444154789c63f8cfc0000003010100c9fe92ef000000004945"
                      "4e44ae426082}x}"
            << false;
        QTest::newRow("metafile picture") << head + "{\\pict\\wmetafile8 0100}x}" << true;
        QTest::newRow("second document") << head + "x}{\\rtf1 y}" << true;
        QTest::newRow("text after the document") << head + "x} more" << true;
    }

    void noticed()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, dropped);
        QTextDocument document;
        // A new one for each row, so a true from one row can't carry over to the next.
        RtfReadNotes notes;
        RtfReader::read(rtf, &document, &notes);
        QCOMPARE(notes.droppedContent, dropped);
    }

    // A text file in the page's place, with a byte order mark as Notepad writes them.
    void plainTextByItsByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("Привет мир\nвторая");
        // QString::replace() changes the string in place, hence the copy; `text` keeps its bare
        // \n.
        const QString crlf = QString(text).replace("\n", "\r\n");
        // The byte order mark goes in first, before the loop adds the characters.
        QByteArray le("\xff\xfe"), be("\xfe\xff");
        // Each 16-bit unit is split by hand: П is U+041F, so `le` gets 1F 04 and `be` gets 04 1F.
        for (const QChar c : crlf) {
            le.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        }
        QTest::newRow("UTF-16 LE") << le;
        QTest::newRow("UTF-16 BE") << be;
        QTest::newRow("UTF-8") << QByteArray("\xef\xbb\xbf") + crlf.toUtf8();
        // Without a mark the bytes must still be recognised as UTF-8 and not be read in a one-byte
        // code page.
        QTest::newRow("UTF-8 without a mark") << crlf.toUtf8();
    }

    void plainTextByItsByteOrderMark()
    {
        QFETCH(QByteArray, bytes);
        // Each \r\n has to come back as a single paragraph break, with no stray \r in the text.
        QCOMPARE(readText(bytes), QStringLiteral("Привет мир\nвторая"));
    }
};

QTEST_MAIN(tst_RtfDropped)
#include "tst_RtfDropped.moc"

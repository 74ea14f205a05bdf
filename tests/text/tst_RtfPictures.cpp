#include "RtfTestSupport.h"
#include "text/RtfPicture.h"
#include "text/RtfWriter.h"
#include "text/TextPictures.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

// Draws a red image with one blue corner pixel and returns it as file bytes. The buffer writes
// into the local array, so it has to be open before the image is saved.
QByteArray encoded(const char *format, QSize size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    image.setPixel(0, 0, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Encoded once at static initialisation with the default size of 4 by 3. The tests compare stored
// data with these exact bytes, so a reader that re-encoded pictures would fail.
const QByteArray png = encoded("PNG");
const QByteArray jpeg = encoded("JPEG");

// The header sets code page 1251 and a Cyrillic font 0, so escapes in a body decode as Cyrillic:
// \'e0 is the letter а. The closing brace added here is the last byte of the input, which matters
// to a body that leaves a group open.
QByteArray rtf(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}" + body +
           "}";
}

struct Picture
{
    int position = -1;
    QTextImageFormat format;
    TextPictures::Stored stored;
};

// Collects pictures in document order by walking the fragments of each block. It goes by the image
// format, so an object replacement character without one is not counted.
QList<Picture> pictures(const QTextDocument &document)
{
    QList<Picture> found;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat())
                found.append({f.position(), f.charFormat().toImageFormat(),
                              TextPictures::stored(document, f.charFormat())});
        }
    }
    return found;
}

// A 1x1 PNG whose header claims another size, its checksum mended.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // The PNG header chunk has fixed offsets: its type at 12, width at 16, height at 20 and
    // checksum at 29. The checksum has to match, or a decoder could refuse the file as damaged
    // before the claimed size is ever considered.
    QByteArray bytes = encoded("PNG", QSize(1, 1));
    // Writes the value with its high byte first, as PNG wants: 60000 becomes 00 00 EA 60.
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(v >> (24 - 8 * i));
    };
    put32(16, width);
    put32(20, height);
    // CRC-32 starts from all ones and is inverted when stored. It covers the chunk's type and its
    // 13 bytes of data, 17 bytes from 12 to 28, and leaves out the length before them.
    quint32 crc = 0xffffffffu;
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(bytes.at(i));
        // The bracketed subtraction gives all ones when the low bit is set and zero otherwise, so
        // the polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put32(29, ~crc);
    return bytes;
}

} // namespace

// Pictures and links in pages: what the reader keeps, how it shows them, and that they
// come back unchanged through the writer.
class tst_RtfPictures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, and the test then runs once per row.
    void reading_data();
    void reading();
    void roundTripIsByteStable_data();
    void roundTripIsByteStable();
    void hostilePictures();
    void objectWithoutPictureIsNotWritten();
    void links_data();
    void links();
    void linkRoundTrip();
    void linkAddressEscapes();
};

void tst_RtfPictures::reading_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("data"); // of the one picture; empty: no picture
    QTest::addColumn<QSizeF>("shown");    // pixels

    const QByteArray hex = png.toHex();
    QTest::newRow("png at its goal size")
        << "a{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450\r\n" + hex + "}b"
        << QStringLiteral("a\uFFFCb") << png << QSizeF(40, 30);
    QTest::newRow("png scaled")
        << "a{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450\\picscalex50\\picscaley200 " +
               hex + "}b"
        << QStringLiteral("a\uFFFCb") << png << QSizeF(20, 60);
    QTest::newRow("jpeg without goal: pixels at 96 DPI")
        << "{\\pict\\jpegblip\\picw4\\pich3 " + jpeg.toHex() + "}" << QStringLiteral("\uFFFC")
        << jpeg << QSizeF(4, 3);
    QTest::newRow("no sizes: the picture's own")
        << "{\\pict\\pngblip " + hex + "}" << QStringLiteral("\uFFFC") << png << QSizeF(4, 3);
    QTest::newRow("word's picture with its metafile fallback")
        << "x{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn a}{\\sv 1}}}\\pngblip\\picw4\\pich3"
           "\\picwgoal60\\pichgoal45{\\*\\blipuid 0123}" +
               hex + "}}{\\nonshppict{\\pict\\wmetafile8\\picw4\\pich3 0100090000}}y"
        << QStringLiteral("x\uFFFCy") << png << QSizeF(4, 3);
    QTest::newRow("binary data") << "a{\\pict\\pngblip\\picw4\\pich3\\bin" +
                                        QByteArray::number(png.size()) + " " + png + "}b"
                                 << QStringLiteral("a\uFFFCb") << png << QSizeF(4, 3);
    QTest::newRow("metafile skipped")
        << QByteArray("a{\\pict\\wmetafile8\\picw10\\pich10 0100090000037a}b")
        << QStringLiteral("ab") << QByteArray() << QSizeF();
    QTest::newRow("emf skipped") << QByteArray("a{\\pict\\emfblip 0100}b{\\i c}")
                                 << QStringLiteral("abc") << QByteArray() << QSizeF();
    QTest::newRow("not a png") << QByteArray("a{\\pict\\pngblip 0102030405060708}b")
                               << QStringLiteral("ab") << QByteArray() << QSizeF();
    QTest::newRow("png marked jpeg")
        << "a{\\pict\\jpegblip " + hex + "}b" << QStringLiteral("ab") << QByteArray() << QSizeF();
    QTest::newRow("cut short at the end of the file")
        << "a{\\pict\\pngblip " + hex.left(hex.size() / 2) << QStringLiteral("a") << QByteArray()
        << QSizeF();
    QTest::newRow("in a table cell")
        << "\\trowd\\cellx1000\\cellx2000 a\\cell{\\pict\\pngblip " + hex + "}\\cell\\row"
        << QStringLiteral("\n[a|\uFFFC]\n") << png << QSizeF(4, 3);
}

void tst_RtfPictures::reading()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QByteArray, data);
    QFETCH(QSizeF, shown);
    QTextDocument document;
    RtfReader::read(rtf(body), &document);
    QCOMPARE(structure(document), text);
    const QList<Picture> found = pictures(document);
    if (data.isEmpty()) {
        QVERIFY(found.isEmpty());
        return;
    }
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().stored.data, data);
    QCOMPARE(QSizeF(found.first().format.width(), found.first().format.height()), shown);
    QCOMPARE(found.first().stored.pixels, QSize(4, 3));
    // The layout has the picture itself to draw.
    const QVariant image =
        document.resource(QTextDocument::ImageResource, QUrl(found.first().format.name()));
    QCOMPARE(image.value<QImage>().size(), QSize(4, 3));
}

void tst_RtfPictures::roundTripIsByteStable_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("png") << "x{\\b a}{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450 " +
                                png.toHex() + "}y\\par z";
    // A goal of 90 by 120 twips is 6 by 8 pixels, which differs from the picture's own 4 by 3, so
    // a lost goal size would show in the comparison of twips.
    QTest::newRow("jpeg stays jpeg")
        << "{\\pict\\jpegblip\\picwgoal90\\pichgoal120 " + jpeg.toHex() + "}";
    QTest::newRow("two of the same")
        << "{\\pict\\pngblip " + png.toHex() + "}{\\pict\\pngblip " + png.toHex() + "}";
}

void tst_RtfPictures::roundTripIsByteStable()
{
    QFETCH(QByteArray, body);
    QTextDocument first;
    RtfReader::read(rtf(body), &first);
    const QByteArray written = RtfWriter::write(first);
    QTextDocument second;
    RtfReader::read(written, &second);
    // The comparison is between two written forms, not with the input, because the writer may
    // spell the same content differently from the body.
    QCOMPARE(RtfWriter::write(second), written);
    QCOMPARE(contents(second), contents(first));
    const QList<Picture> before = pictures(first);
    const QList<Picture> after = pictures(second);
    // Without this check a reader that dropped the pictures would pass, since two empty lists are
    // equal; first() below also needs an element.
    QVERIFY(!before.isEmpty());
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].stored.data, before[i].stored.data);
        QCOMPARE(after[i].stored.twips, before[i].stored.twips);
        QCOMPARE(after[i].stored.kind, before[i].stored.kind);
    }
    QVERIFY(written.contains(before.first().stored.kind == TextPictures::Kind::Png ? "\\pngblip"
                                                                                   : "\\jpegblip"));
}

// Sizes and data that would take the memory of the machine: the text around them stays.
void tst_RtfPictures::hostilePictures()
{
    QTextDocument document;
    // The sizes are the largest 32-bit int, so multiplying one by the scale would overflow that
    // type. The goal height is negative, yet the shown height must come out above zero.
    RtfReader::read(rtf("a{\\pict\\pngblip\\picw2147483647\\pich2147483647\\picwgoal2147483647"
                        "\\pichgoal-5\\picscalex2147483647 " +
                        png.toHex() + "}b"),
                    &document);
    QList<Picture> found = pictures(document);
    QCOMPARE(found.size(), 1);
    QVERIFY(found.first().format.width() <= TextPictures::maxSideTwips / 15);
    QVERIFY(found.first().format.height() > 0);

    // A claimed size beyond what may be decoded: left out.
    RtfReader::read(rtf("a{\\pict\\pngblip " + pngClaiming(60000, 60000).toHex() + "}b"),
                    &document);
    QCOMPARE(contents(document), QStringLiteral("ab"));

    // A picture is read whole or not at all: data beyond the bound is not kept.
    const QByteArray hex = png.toHex();
    for (const bool asBinary : {false, true}) {
        // The limit is one byte short here and exact for the second picture, which pins it as
        // inclusive. It counts decoded bytes: the hex form has twice as many characters and still
        // fits.
        RtfPicture picture(png.size() - 1);
        picture.setWord(RtfPicture::Word::Png, 0, false);
        if (asBinary)
            picture.addBinary(png);
        else
            picture.addHex(hex);
        QVERIFY(!picture.kept());
        QVERIFY(picture.data().isEmpty());
        RtfPicture whole(png.size());
        whole.setWord(RtfPicture::Word::Png, 0, false);
        if (asBinary)
            whole.addBinary(png);
        else
            whole.addHex(hex);
        QVERIFY(whole.kept());
    }
    // Data of kinds that are not kept is never stored.
    RtfPicture metafile;
    // The letter a is a valid hex digit, so these characters would decode to 2048 bytes if the
    // kind were kept.
    metafile.setWord(RtfPicture::Word::OtherKind, 8, true);
    metafile.addHex(QByteArray(4096, 'a'));
    QVERIFY(metafile.data().isEmpty());
}

void tst_RtfPictures::objectWithoutPictureIsNotWritten()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("a"));
    // This image has a name but no stored bytes, and the next insertion adds a bare object
    // character as plain text. Neither has anything to write as a picture.
    QTextImageFormat foreign;
    foreign.setName(QStringLiteral("http://example.org/x.png"));
    cursor.insertImage(foreign);
    cursor.insertText(QStringLiteral("b") + QChar(QChar::ObjectReplacementCharacter) +
                      QStringLiteral("c"));
    const QByteArray written = RtfWriter::write(document);
    // 65532 is U+FFFC, the object replacement character, in decimal.
    QVERIFY(!written.contains("65532"));
    QVERIFY(!written.contains("\\pict"));
    QCOMPARE(readText(written), QStringLiteral("abc"));
}

void tst_RtfPictures::links_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("href"); // of the link's text; empty: no link
    QTest::addColumn<int>("at");

    // Position 5 is the x of Example, inside the link. The space after the closing quote belongs
    // to the instruction and not to the address.
    QTest::newRow("word's hyperlink")
        << QByteArray("see {\\field{\\*\\fldinst{HYPERLINK \"http://example.org/a?b=1\" }}"
                      "{\\fldrslt{\\ul\\cf1 Example}}} now")
        << "see Example now"
        << "http://example.org/a?b=1" << 5;
    QTest::newRow("address without quotes")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK mailto:x@example.org}{\\fldrslt mail}}")
        << "mail"
        << "mailto:x@example.org" << 1;
    // Both the address and the shown text are decoded through code page 1251: \'ef\'f0 is пр.
    QTest::newRow("cyrillic text and address")
        << QByteArray("{\\field{\\*\\fldinst{HYPERLINK \"http://\\'ef\\'f0.example/\"}}"
                      "{\\fldrslt \\'f1\\'e0\\'e9\\'f2}}")
        << QStringLiteral("сайт") << QStringLiteral("http://пр.example/") << 1;
    // After C++ escaping the RTF holds a doubled backslash, which is a literal one, so the field's
    // instruction sees a \l switch followed by a bookmark name.
    QTest::newRow("bookmark in the document stays text")
        << QByteArray("{\\field{\\*\\fldinst{HYPERLINK \\\\l \"part\"}}{\\fldrslt part}}") << "part"
        << QString() << 1;
    QTest::newRow("other field: its result as text")
        << QByteArray("p{\\field{\\*\\fldinst{ PAGE }}{\\fldrslt 3}}") << "p3" << QString() << 1;
    // Position 1 is the b after the field, where the link's format must have ended with its group.
    QTest::newRow("text after the link is plain")
        << QByteArray("{\\field{\\*\\fldinst{HYPERLINK \"http://a.example\"}}{\\fldrslt a}}b")
        << "ab" << QString() << 1;
}

void tst_RtfPictures::links()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QString, href);
    QFETCH(int, at);
    QTextDocument document;
    RtfReader::read(rtf(body), &document);
    QCOMPARE(contents(document), text);
    const QTextCharFormat format = formatAt(document, at);
    // The anchor flag is compared as well as the address, so plain text may not be marked as a
    // link with an empty address.
    QCOMPARE(format.isAnchor(), !href.isEmpty());
    QCOMPARE(format.anchorHref(), href);
}

// A link is written back as a field and reads back the same, its formatting with it.
void tst_RtfPictures::linkRoundTrip()
{
    QTextDocument first;
    RtfReader::read(rtf("{\\b x}{\\field{\\*\\fldinst{HYPERLINK \"http://example.org/\\'e0\"}}"
                        "{\\fldrslt{\\ul\\i Пр}{\\i0 \\'e8}}} y{\\field{\\*\\fldinst HYPERLINK "
                        "\"http://example.org/\"}{\\fldrslt z}}\\par "
                        "{\\field{\\*\\fldinst HYPERLINK \"http://example.org/\"}{\\fldrslt w}}"),
                    &first);
    const QByteArray written = RtfWriter::write(first);
    QVERIFY(written.contains("{\\field{\\*\\fldinst{HYPERLINK \"http://example.org/%D0%B0\"}}"));
    QTextDocument second;
    RtfReader::read(written, &second);
    QCOMPARE(RtfWriter::write(second), written);
    QCOMPARE(contents(second), contents(first));
    for (int i = 0; i < first.characterCount() - 1; ++i) {
        QCOMPARE(formatAt(second, i).anchorHref(), formatAt(first, i).anchorHref());
        QCOMPARE(describe(formatAt(second, i)), describe(formatAt(first, i)));
    }
    QCOMPARE(formatAt(second, 1).anchorHref(), QStringLiteral("http://example.org/а"));
    QCOMPARE(formatAt(second, 0).anchorHref(), QString());
}

// An address holding what the field's instruction cannot (a quote, a tab, a line break)
// is written percent-encoded, so that saving again gives the same bytes.
void tst_RtfPictures::linkAddressEscapes()
{
    QTextDocument first;
    QTextCursor cursor(&first);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral(u"http://a.example/\"q\"\tt\u2028l"));
    cursor.insertText(QStringLiteral("x"), link);
    const QByteArray written = RtfWriter::write(first);
    QVERIFY(written.contains("HYPERLINK \"http://a.example/%22q%22%09t%E2%80%A8l\""));
    QTextDocument second;
    RtfReader::read(written, &second);
    // Encoded ASCII stays encoded; what was beyond ASCII reads as the character again.
    QCOMPARE(formatAt(second, 1).anchorHref(),
             QStringLiteral(u"http://a.example/%22q%22%09t\u2028l"));
    QCOMPARE(RtfWriter::write(second), written);
}

// The class is declared in a .cpp file, so its moc output is included here, after the declaration
// it depends on.
QTEST_MAIN(tst_RtfPictures)
#include "tst_RtfPictures.moc"

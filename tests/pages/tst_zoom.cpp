#include "app/OwnSettings.h"
#include "editing/TextZoom.h"
#include "pages/RichTextEdit.h"
#include "pages/ZoomControl.h"
#include "text/TextPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>

class TestZoom : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void zoomLeavesTheSavedBytesUnchanged();
    void zoomIsKeptBetweenRuns();
    void ctrlWheelZooms();
    void theLettersAreDrawnBigger();

private:
    static QByteArray bytesOf(const QString &path);
};

void TestZoom::steps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("normal") << 100 << 110 << 90;
    QTest::newRow("the top stays") << 400 << 400 << 350;
    QTest::newRow("the bottom stays") << 10 << 25 << 10;
    QTest::newRow("between steps") << 105 << 110 << 100;
}

void TestZoom::steps()
{
    QFETCH(int, from);
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(TextZoom::stepIn(from), in);
    QCOMPARE(TextZoom::stepOut(from), out);
    QCOMPARE(TextZoom::fromStored(QStringLiteral("1000")), 400);
    QCOMPARE(TextZoom::fromStored(QStringLiteral("5")), 10);
    QCOMPARE(TextZoom::fromStored(QStringLiteral("big")), 100);
    QCOMPARE(TextZoom::fromStored(QVariant()), 100);
}

QByteArray TestZoom::bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The zoom is the window's look: the layout grows, the page's formats and its file do not
// change (fonts of several sizes, a picture, the window's width).
void TestZoom::zoomLeavesTheSavedBytesUnchanged()
{
    QTemporaryDir dir;
    RichTextEdit text;
    text.resize(300, 200);
    text.show();
    text.setHtml(QStringLiteral("<p style='font-size:11pt'>Plain <b>bold</b></p>"
                                "<p style='font-size:20pt'>Large text that wraps in a narrow window</p>"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QTextCursor cursor(text.document());
    cursor.movePosition(QTextCursor::End);
    QVERIFY(TextPictures::insertImage(cursor, image));
    const QString plain = dir.filePath(QStringLiteral("plain.rtf"));
    const QString zoomed = dir.filePath(QStringLiteral("zoomed.rtf"));
    QVERIFY(text.saveFile(plain));
    const qreal height = text.document()->documentLayout()->documentSize().height();

    text.setZoomPercent(200);
    const qreal zoomedHeight = text.document()->documentLayout()->documentSize().height();
    QVERIFY2(zoomedHeight > height * 1.6, qPrintable(QStringLiteral("%1 -> %2").arg(height).arg(zoomedHeight)));
    QVERIFY(text.saveFile(zoomed));
    QCOMPARE(bytesOf(zoomed), bytesOf(plain));

    text.setZoomPercent(100);
    QCOMPARE(text.document()->documentLayout()->documentSize().height(), height);
}

void TestZoom::zoomIsKeptBetweenRuns()
{
    QTemporaryDir dir;
    {
        RichTextEdit text;
        ZoomControl zoom(&text, dir.path());
        QCOMPARE(zoom.percent(), 100);
        zoom.zoomIn();
        zoom.zoomIn();
        QCOMPARE(zoom.percent(), 125);
        QCOMPARE(text.zoomPercent(), 125);
    }
    QCOMPARE(OwnSettings(dir.path()).value(QLatin1String(TextZoom::settingsKey())).toInt(), 125);
    RichTextEdit text;
    ZoomControl zoom(&text, dir.path());
    QCOMPARE(text.zoomPercent(), 125);
    zoom.reset();
    QCOMPARE(text.zoomPercent(), 100);
    QCOMPARE(OwnSettings(dir.path()).value(QLatin1String(TextZoom::settingsKey())).toInt(), 100);
}

void TestZoom::ctrlWheelZooms()
{
    QTemporaryDir dir;
    RichTextEdit text;
    text.resize(200, 100);
    text.show();
    ZoomControl zoom(&text, dir.path());
    const auto turn = [&text](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, text.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(text.viewport(), &wheel);
    };
    turn(120, Qt::ControlModifier);
    QCOMPARE(zoom.percent(), 110);
    // A touchpad's small pieces add up to a notch.
    turn(-60, Qt::ControlModifier);
    QCOMPARE(zoom.percent(), 110);
    turn(-60, Qt::ControlModifier);
    turn(-120, Qt::ControlModifier);
    QCOMPARE(zoom.percent(), 90);
    turn(-120, Qt::NoModifier);
    QCOMPARE(zoom.percent(), 90);
}

// The ink of one line of text, in pixel rows: the glyphs themselves must grow, not only
// the room the layout gives them.
static int inkedRows(QWidget *viewport)
{
    const QImage shot = viewport->grab().toImage();
    int rows = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

void TestZoom::theLettersAreDrawnBigger()
{
    RichTextEdit text;
    text.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text.setBackColor(0xFFFFFF);
    text.resize(400, 200);
    text.setHtml(QStringLiteral("<p style='font-size:12pt; color:#000'>HHHH</p>"));
    text.show();
    QVERIFY(QTest::qWaitForWindowExposed(&text));
    const int normal = inkedRows(text.viewport());
    text.setZoomPercent(200);
    const int zoomed = inkedRows(text.viewport());
    QVERIFY2(normal > 0 && zoomed >= normal * 18 / 10, qPrintable(QStringLiteral("%1 -> %2").arg(normal).arg(zoomed)));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"

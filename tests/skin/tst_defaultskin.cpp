#include "skin/ShapeRegion.h"
#include "skin/SkinIni.h"
#include "skin/SkinPicture.h"

#include <QTest>

// The skins the build paints into the program folder: the default one and the others
// shipped beside it, each loadable and cut exactly to its picture.
class TestDefaultSkin : public QObject
{
    Q_OBJECT
private slots:
    void layoutAndPictures_data() { skins(); }
    void layoutAndPictures();
    void textAreaIsCutAndFramed_data() { skins(); }
    void textAreaIsCutAndFramed();
    void shapesDiffer();

private:
    static QStringList names() { return {"Default", "Sea", "Graphite", "Meadow"}; }
    static QString folderOf(const QString &name) { return QStringLiteral(PLUMKA_SKINS_DIR "/") + name; }
    static void skins()
    {
        QTest::addColumn<QString>("folder");
        for (const QString &name : names())
            QTest::newRow(qPrintable(name)) << folderOf(name);
    }
};

void TestDefaultSkin::layoutAndPictures()
{
    QFETCH(QString, folder);
    const QString &m_folder = folder;
    QFile ini(m_folder + "/skin.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray bytes = ini.readAll();
    QCOMPARE(bytes.count("\r\n"), 54);
    const SkinIniResult r = SkinIni::parse(bytes);
    QVERIFY2(r.ok(), qPrintable(r.error));

    for (int i = 0; i < skinButtonCount; ++i) {
        const SkinButtonInfo &info = skinButtonInfo(SkinButtonId(i));
        const SkinRect &rect = r.layout.buttons[i];
        for (const char *suffix : {"_pres.bmp", "_mouse.bmp"}) {
            QString error;
            const QImage picture = SkinPicture::load(
                m_folder + "/" + QLatin1String(info.stem) + QLatin1String(suffix), &error);
            QVERIFY2(!picture.isNull(), qPrintable(error));
            QCOMPARE(picture.size(), QSize(qRound(rect.width / 15), qRound(rect.height / 15)));
        }
    }
    QVERIFY(!SkinPicture::load(m_folder + "/Skin_view.bmp").isNull());
}

void TestDefaultSkin::textAreaIsCutAndFramed()
{
    QFETCH(QString, folder);
    const QString &m_folder = folder;
    const SkinLayout l = SkinIni::read(m_folder + "/skin.ini").layout;
    const QImage main = SkinPicture::load(m_folder + "/main.bmp");
    QVERIFY(!main.isNull());
    const QRegion shape = BuildShapeRegion(main, 15, 15);
    const QRect text(l.textOffsetX / 15, l.textOffsetY / 15, l.textWidth / 15, l.textHeight / 15);
    const QRect skin(0, 0, qRound(l.skinWidth / 15), qRound(l.skinHeight / 15));

    // The text window fills the hole exactly: nothing of the frame under it, and the
    // frame all around it, so the desktop never shows in between.
    QVERIFY(shape.intersected(text).isEmpty());
    const QRegion ring = QRegion(text.adjusted(-1, -1, 1, 1)).subtracted(text);
    QVERIFY(shape.intersected(ring).xored(ring).isEmpty());
    // Only the picture's own outline is shown: nothing of the surface beyond the window.
    const QRegion visible = shape.intersected(skin);
    QVERIFY(!visible.isEmpty());
    QVERIFY(main.width() <= 585 && main.height() <= 516);
    QVERIFY(shape.intersected(QRect(0, 0, main.width(), main.height())).xored(visible).isEmpty());
    for (const SkinRect &b : l.buttons)
        QVERIFY(shape.contains(QRect(b.left / 15, b.top / 15, b.width / 15, b.height / 15)));
    // The outline spans the whole skin and no more; its corners are cut off, and the
    // clock and the drag area lie on the frame.
    QCOMPARE(visible.boundingRect(), skin);
    for (const QPoint corner : {skin.topLeft(), skin.topRight(), skin.bottomLeft(), skin.bottomRight()})
        QVERIFY(!visible.contains(corner));
    const QRect clock(l.clockLeft / 15, l.clockTop / 15, 49, 17);
    QVERIFY(shape.contains(clock));
    QVERIFY(shape.intersected(QRect(l.dragArea.left / 15, l.dragArea.top / 15,
                                    l.dragArea.width / 15, l.dragArea.height / 15)) != QRegion());
}

// Every skin has a shape of its own, not the default one in other colours.
void TestDefaultSkin::shapesDiffer()
{
    QList<QRegion> shapes;
    for (const QString &name : names()) {
        const QImage main = SkinPicture::load(folderOf(name) + "/main.bmp");
        QVERIFY(!main.isNull());
        const QRegion shape =
            BuildShapeRegion(main, 15, 15).intersected(QRect(QPoint(0, 0), main.size()));
        for (const QRegion &other : shapes)
            QVERIFY2(shape != other, qPrintable(name));
        shapes << shape;
    }
}

QTEST_GUILESS_MAIN(TestDefaultSkin)
#include "tst_defaultskin.moc"

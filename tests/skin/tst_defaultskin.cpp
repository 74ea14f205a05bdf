#include "skin/ShapeRegion.h"
#include "skin/SkinIni.h"
#include "skin/SkinPicture.h"

#include <QTest>

// The default skin as the build paints it into the program folder.
class TestDefaultSkin : public QObject
{
    Q_OBJECT
private slots:
    void layoutAndPictures();
    void textAreaIsCutAndFramed();

private:
    const QString m_folder = QStringLiteral(PLUMKA_DEFAULT_SKIN_DIR);
};

void TestDefaultSkin::layoutAndPictures()
{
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
}

QTEST_GUILESS_MAIN(TestDefaultSkin)
#include "tst_defaultskin.moc"

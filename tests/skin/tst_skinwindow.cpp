#include "platform/FakeDesktop.h"
#include "skin/ClockFace.h"
#include "skin/ClockText.h"
#include "skin/ShapeRegion.h"
#include "skin/SkinIni.h"
#include "skin/SkinSurface.h"
#include "skin/SkinWindow.h"
#include "skin/WindowFollower.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFontMetricsF>
#include <QTest>
#include <QTimer>

namespace {

// Buttons in a row, 30 px square, 40 px apart; the drag area above them.
SkinLayout rowLayout()
{
    // Sizes are in twips, 15 to a pixel: the text offset of 300 and 600 is 20 x 40 px, and the
    // width of 7000 is 466.67 px, which the tests expect to be rounded to 467.
    SkinLayout l;
    l.textOffsetX = 300;
    l.textOffsetY = 600;
    l.dragArea = {240, 6000, 0, 0};
    // The four values are height, width, top and left. Button 0 starts at 10 * 15 = 150 twips,
    // button 1 at 50 * 15 = 750, and all have their top at 300 twips, 20 px down.
    for (int i = 0; i < skinButtonCount; ++i)
        l.buttons[i] = {450, 450, 300, float((10 + 40 * i) * 15)};
    l.skinWidth = 7000;
    l.skinHeight = 3000;
    l.visibleWidth = 7000;
    l.visibleHeight = 3000;
    l.clockTop = 1000;
    l.clockLeft = 150;
    return l;
}

QPixmap solid(QColor c)
{
    QPixmap p(30, 30);
    p.fill(c);
    return p;
}

// A failed QVERIFY normally returns from this helper only: the test is marked as failed, but its
// function runs on with the picture missing.
void writePicture(const QString &path, QRgb colour, QSize size = QSize(30, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "BMP"));
}

// An existing file is replaced, which lets a test write skin.ini a second time. The file is closed
// when f goes out of scope, so the bytes are there for the next reader.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A complete skin folder: layout, twenty button pictures and the main picture.
void writeSkin(const QString &folder, const SkinLayout &layout)
{
    writeFile(folder + "/skin.ini", SkinIni::write(layout));
    for (int i = 0; i < skinButtonCount; ++i) {
        const QString stem = QString::fromLatin1(skinButtonInfo(SkinButtonId(i)).stem);
        writePicture(folder + "/" + stem + "_pres.bmp", qRgb(200, 0, 0));
        writePicture(folder + "/" + stem + "_mouse.bmp", qRgb(0, 200, 0));
    }
    writePicture(folder + "/main.bmp", qRgb(90, 40, 110), QSize(400, 300));
}

// The event goes straight to the target, without the window system, and has been handled when this
// returns. As in Qt, button is the one that caused the event and held is the state after it: a
// release no longer lists its own button, and a move has no button of its own.
void mouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
           QPoint local = QPoint(5, 5))
{
    QMouseEvent e(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// Takes a screen position, for drags: the window moves under the mouse, so the same local point
// would mean another place on the screen after each step. The local position is worked out anew at
// each call.
void mouseAt(QWidget *target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
             QPoint global)
{
    QMouseEvent e(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

void move(QWidget *target, Qt::MouseButtons held = Qt::NoButton)
{
    mouse(target, QEvent::MouseMove, Qt::NoButton, held);
}

} // namespace

class TestSkinWindow : public QObject
{
    Q_OBJECT
private slots:
    void clockTextFitsItsBox_data();
    void clockTextFitsItsBox();
    void init();
    void cleanup();
    void hoverFollowsTheMouse();
    void leftHeldKeepsThePressedPicture();
    void actions_data();
    void actions();
    void releaseActionFromTheKeyTable();
    void dragAreaRightPressOnlyChangesTheLeader();
    void dragAreaLeftPressMovesBothWindows();
    void loadSkinAppliesWhatItRead();
    void loadSkinStopsAtMissingPicture();
    void shapeFromMainPicture();
    void windowNeverLargerThanTheSurface();
    void charactersAreForwarded();
    void clockTicksOnlyWhileShown();
    void toolTips();

private:
    // Shared by all tests and handed to each window by pointer, so it has to outlive them.
    FakeDesktop m_desktop;
    SkinWindow *m_window = nullptr;
    QStringList m_log;

    SkinButton *button(SkinButtonId id) { return m_window->button(id); }
    SkinButton::Look look(SkinButtonId id) { return button(id)->look(); }
};

void TestSkinWindow::init()
{
    m_window = new SkinWindow(&m_desktop);
    m_window->applyLayout(rowLayout(), SkinIni::valueLines);
    for (int i = 0; i < skinButtonCount; ++i) {
        m_window->button(SkinButtonId(i))->setPressedPicture(solid(Qt::red));
        m_window->button(SkinButtonId(i))->setHoverPicture(solid(Qt::green));
    }
    // The test object lives through the whole run, so entries of the test before would still be
    // here.
    m_log.clear();
    // Makes one slot per name. The lambda keeps only the pointer, which is enough because the
    // names are string literals. The connections end with the window, so a later test does not log
    // twice.
    auto log = [this](const char *name) { return [this, name] { m_log << name; }; };
    connect(m_window, &SkinWindow::pageMenuRequested, this, [this] { m_log << "pages"; });
    connect(m_window, &SkinWindow::copyRequested, this, log("copy"));
    connect(m_window, &SkinWindow::cutRequested, this, log("cut"));
    connect(m_window, &SkinWindow::pasteRequested, this, log("paste"));
    connect(m_window, &SkinWindow::findRequested, this, log("find"));
    connect(m_window, &SkinWindow::switchModeRequested, this, log("switch"));
    connect(m_window, &SkinWindow::optionsRequested, this, log("options"));
    connect(m_window, &SkinWindow::helpRequested, this, log("help"));
    connect(m_window, &SkinWindow::trayRequested, this, log("tray"));
    connect(m_window, &SkinWindow::exitRequested, this, log("exit"));
}

void TestSkinWindow::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestSkinWindow::hoverFollowsTheMouse()
{
    move(button(SkinButtonId::Cut));
    QCOMPARE(look(SkinButtonId::Cut), SkinButton::Look::Hover);
    move(button(SkinButtonId::Copy));
    QCOMPARE(look(SkinButtonId::Cut), SkinButton::Look::Normal);
    QCOMPARE(look(SkinButtonId::Copy), SkinButton::Look::Hover);
    // No button lies under the mouse now, so the hover picture has to go although no other button
    // takes it over. The drag area below has to have the same effect.
    move(m_window->surface());
    QCOMPARE(look(SkinButtonId::Copy), SkinButton::Look::Normal);
    move(button(SkinButtonId::Exit));
    move(m_window->dragArea());
    QCOMPARE(look(SkinButtonId::Exit), SkinButton::Look::Normal);
    // With the right button held a button still shows its hover picture.
    move(button(SkinButtonId::Help), Qt::RightButton);
    QCOMPARE(look(SkinButtonId::Help), SkinButton::Look::Hover);
}

void TestSkinWindow::leftHeldKeepsThePressedPicture()
{
    SkinButton *cut = button(SkinButtonId::Cut);
    mouse(cut, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(look(SkinButtonId::Cut), SkinButton::Look::Pressed);
    // While only the left button is held, a move neither gives Copy its hover picture nor takes
    // the pressed one from Cut. No action runs until the release.
    move(button(SkinButtonId::Copy), Qt::LeftButton);
    move(cut, Qt::LeftButton);
    QCOMPARE(look(SkinButtonId::Cut), SkinButton::Look::Pressed);
    QCOMPARE(look(SkinButtonId::Copy), SkinButton::Look::Normal);
    QVERIFY(m_log.isEmpty());
    mouse(cut, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(look(SkinButtonId::Cut), SkinButton::Look::Normal);
    QCOMPARE(m_log, QStringList{"cut"});

    // Left and right held is not "exactly the left button".
    mouse(cut, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // With both buttons held the move counts as plain hovering: Cut loses its pressed picture
    // without a release, and Copy lights up.
    move(button(SkinButtonId::Copy), Qt::LeftButton | Qt::RightButton);
    QCOMPARE(look(SkinButtonId::Cut), SkinButton::Look::Normal);
    QCOMPARE(look(SkinButtonId::Copy), SkinButton::Look::Hover);
}

void TestSkinWindow::actions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("onPress");
    QTest::addColumn<QStringList>("onRelease");
    const QStringList none;
    // List and Copy act on the press, the others on the release. The ids travel as int, a type the
    // test data can hold without registering the enum.
    QTest::newRow("bList") << int(SkinButtonId::List) << QStringList{"pages"} << none;
    QTest::newRow("Copy") << int(SkinButtonId::Copy) << QStringList{"copy"} << none;
    QTest::newRow("Cut") << int(SkinButtonId::Cut) << none << QStringList{"cut"};
    QTest::newRow("Paste") << int(SkinButtonId::Paste) << none << QStringList{"paste"};
    QTest::newRow("Find") << int(SkinButtonId::Find) << none << QStringList{"find"};
    QTest::newRow("Rej") << int(SkinButtonId::Switch) << none << QStringList{"switch"};
    QTest::newRow("Options") << int(SkinButtonId::Options) << none << QStringList{"options"};
    QTest::newRow("Help") << int(SkinButtonId::Help) << none << QStringList{"help"};
    QTest::newRow("Tray") << int(SkinButtonId::Tray) << none << QStringList{"tray"};
    QTest::newRow("Exit1") << int(SkinButtonId::Exit) << none << QStringList{"exit"};
}

void TestSkinWindow::actions()
{
    QFETCH(int, id);
    QFETCH(QStringList, onPress);
    QFETCH(QStringList, onRelease);
    SkinButton *b = button(SkinButtonId(id));

    // Any mouse button runs the action; only the left one changes the picture.
    for (Qt::MouseButton which : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const bool left = which == Qt::LeftButton;
        m_log.clear();
        mouse(b, QEvent::MouseButtonPress, which, which);
        QCOMPARE(m_log, onPress);
        QCOMPARE(b->look(), left ? SkinButton::Look::Pressed : SkinButton::Look::Normal);
        mouse(b, QEvent::MouseButtonRelease, which, Qt::NoButton);
        // The log is not cleared between press and release, so the lists add up: Cut has nothing
        // and then "cut", while Copy has "copy" after the press and must not get a second one.
        QCOMPARE(m_log, onPress + onRelease);
        QCOMPARE(b->look(), SkinButton::Look::Normal);
    }

    // A right click leaves a hover picture as it is.
    move(b);
    mouse(b, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    mouse(b, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
    QCOMPARE(b->look(), SkinButton::Look::Hover);
}

void TestSkinWindow::releaseActionFromTheKeyTable()
{
    move(button(SkinButtonId::Find));
    // No mouse event is involved here: the call itself has to put the hover picture away and send
    // the signal.
    m_window->runReleaseAction(SkinButtonId::Find);
    QCOMPARE(look(SkinButtonId::Find), SkinButton::Look::Normal);
    QCOMPARE(m_log, QStringList{"find"});
}

void TestSkinWindow::dragAreaRightPressOnlyChangesTheLeader()
{
    QWidget text(nullptr, Qt::FramelessWindowHint);
    WindowFollower follower(&text, m_window, &m_desktop);
    follower.setLayout(rowLayout());
    m_window->setFollower(&follower);
    text.move(300, 300);
    m_window->show();
    text.show();
    // The text window leads at first and stands at (300, 300), so the skin window is put 20 x 40
    // px up and left of it, at (280, 260).
    follower.startFormSinh();
    QCOMPARE(m_window->pos(), QPoint(280, 260));

    QWidget *area = m_window->dragArea();
    // The press alone swaps the leader. The move and release that follow must not drag the window,
    // as only the left button does that.
    mouse(area, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    QVERIFY(!follower.formSinhRunning());
    QVERIFY(follower.formSinh2Running());
    mouse(area, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPoint(60, 10));
    mouse(area, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(60, 10));
    QCOMPARE(m_window->pos(), QPoint(280, 260));
    // The skin window leads now: moving the text window leaves it where it is.
    text.move(400, 400);
    // Gives a late follow step the chance to run. If the text window still led, the skin window
    // would end up at (380, 360).
    QTest::qWait(10);
    QCOMPARE(m_window->pos(), QPoint(280, 260));
}

void TestSkinWindow::dragAreaLeftPressMovesBothWindows()
{
    QWidget text(nullptr, Qt::FramelessWindowHint);
    WindowFollower follower(&text, m_window, &m_desktop);
    follower.setLayout(rowLayout());
    m_window->setFollower(&follower);
    m_window->move(100, 100);
    m_window->show();
    text.show();

    QWidget *area = m_window->dragArea();
    // This point is 10 px right and 5 px down in a window at (100, 100), inside the drag area,
    // which is 16 px high.
    const QPoint press(110, 105);
    mouseAt(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, press);
    QVERIFY(follower.formSinh2Running());
    // Moved live, while the button is still held; the text window keeps to the offset.
    mouseAt(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, press + QPoint(30, 20));
    QTRY_COMPARE(m_window->pos(), QPoint(130, 120));
    QTRY_COMPARE(text.pos(), QPoint(130 + 20, 120 + 40));
    // The offset counts from the press, not from the last move: 100 + 50 gives 150 for the skin
    // window, and the text window stands 20 px further right, at 170.
    mouseAt(area, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, press + QPoint(50, 20));
    QTRY_COMPARE(text.pos(), QPoint(150 + 20, 120 + 40));
    mouseAt(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, press + QPoint(50, 20));
    // After the release the drag is over, so a move without a button must leave the window at
    // (150, 120).
    mouseAt(area, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, press + QPoint(90, 20));
    QCOMPARE(m_window->pos(), QPoint(150, 120));
}

void TestSkinWindow::loadSkinAppliesWhatItRead()
{
    QTemporaryDir dir;
    writeSkin(dir.path(), rowLayout());
    SkinLayout other = rowLayout();
    other.button(SkinButtonId::Switch) = {480, 450, 900, 6300};
    other.button(SkinButtonId::Options) = {480, 450, 900, 7000};
    // Keeps the first 30 lines. The cut falls after the values of Switch and before those of
    // Options, so one button has to move and the other has to stay.
    QList<QByteArray> lines = SkinIni::write(other).split('\n').mid(0, 30);
    writeFile(dir.filePath("skin.ini"), lines.join('\n'));

    SkinWindow fresh(&m_desktop);
    // Read before loading, since the place Options has in a new window is what must survive the
    // short file.
    const QRect optionsBefore = fresh.button(SkinButtonId::Options)->geometry();
    const SkinLoadResult r = fresh.LoadSkin(dir.path());
    QVERIFY(!r.ok);
    QCOMPARE(r.linesApplied, 30);
    // Height, width, top, left in twips: 32 x 30 px at (420, 60).
    QCOMPARE(fresh.button(SkinButtonId::Switch)->geometry(), QRect(420, 60, 30, 32));
    QCOMPARE(fresh.button(SkinButtonId::Options)->geometry(), optionsBefore);
    // A layout that ends early stops the loading before the pictures, though all of them are in
    // the folder.
    QVERIFY(fresh.button(SkinButtonId::List)->pressedPicture().isNull());

    // The same window is loaded again, now from a complete file, so a failed load must not stand
    // in the way of a later one.
    writeFile(dir.filePath("skin.ini"), SkinIni::write(other));
    const SkinLoadResult all = fresh.LoadSkin(dir.path());
    QVERIFY2(all.ok, qPrintable(all.error));
    // 7000 twips are 466.67 px, rounded to 467; top, width and height are 60, 30 and 32 px as for
    // Switch.
    QCOMPARE(fresh.button(SkinButtonId::Options)->geometry(), QRect(467, 60, 30, 32));
    QCOMPARE(fresh.size(), QSize(467, 200));
    QCOMPARE(fresh.clock()->pos(), QPoint(10, 67));
    QCOMPARE(fresh.surface()->picture().size(), QSize(400, 300));
    // The text offset stays in twips in the layout: 600, not 40.
    QCOMPARE(fresh.layout().textOffsetY, qint16(600));
}

void TestSkinWindow::loadSkinStopsAtMissingPicture()
{
    QTemporaryDir dir;
    writeSkin(dir.path(), rowLayout());
    QVERIFY(QFile::remove(dir.filePath("switch_mouse.bmp")));
    // A second fault, later in the order of loading: the error must name the first one,
    // switch_mouse.bmp.
    writeFile(dir.filePath("main.bmp"), "BM broken");

    SkinWindow fresh(&m_desktop);
    const SkinLoadResult r = fresh.LoadSkin(dir.path());
    QVERIFY(!r.ok);
    // All lines of the layout are applied before the first picture is read, so the count is full
    // even though the load fails.
    QCOMPARE(r.linesApplied, 54);
    QVERIFY(r.error.contains("switch_mouse.bmp"));
    for (int i = 0; i < skinButtonCount; ++i) {
        const SkinButton *b = fresh.button(SkinButtonId(i));
        const bool before = i < int(SkinButtonId::Switch);
        // Pictures load button by button in the order of the ids, pressed before hover. So buttons
        // before Switch have both, Switch has only its pressed picture and those after it have
        // none.
        QCOMPARE(b->pressedPicture().isNull(), i > int(SkinButtonId::Switch));
        QCOMPARE(b->hoverPicture().isNull(), !before);
    }
    QVERIFY(fresh.surface()->picture().isNull());
}

void TestSkinWindow::shapeFromMainPicture()
{
    QTemporaryDir dir;
    QString error;
    // Without main.bmp the call fails and the window stays without a mask, that is, in its full
    // rectangle.
    QVERIFY(!m_window->applyShape(dir.path(), &error));
    QVERIFY(m_window->mask().isEmpty());

    QImage frame(400, 300, QImage::Format_RGB32);
    frame.fill(Qt::white);
    frame.setPixel(3, 4, qRgb(0, 0, 0));
    QVERIFY(frame.save(dir.filePath("main.bmp"), "BMP"));
    QVERIFY(m_window->applyShape(dir.path(), &error));
    // The mask must be exactly the region built from the picture, whose one black pixel in the
    // white is at (3, 4).
    QCOMPARE(m_window->mask(), BuildShapeRegion(frame, 15, 15));
    QCOMPARE(m_window->surface()->picture().size(), QSize(400, 300));

    // All white over the whole surface: nothing of the window is shown or clickable (an
    // empty mask would show all of it).
    QImage blank(585, 516, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QVERIFY(blank.save(dir.filePath("main.bmp"), "BMP"));
    QVERIFY(m_window->applyShape(dir.path(), &error));
    QVERIFY(!m_window->mask().isEmpty());
    // The mask has to hold something, yet nothing inside the window's own rectangle.
    QVERIFY(m_window->mask().intersected(m_window->rect()).isEmpty());
}

void TestSkinWindow::windowNeverLargerThanTheSurface()
{
    SkinLayout huge = rowLayout();
    huge.skinWidth = 999999;
    huge.skinHeight = 999999;
    m_window->applyLayout(huge, SkinIni::valueLines);
    // 999999 twips would be about 66,667 px; both sides are cut to the size of the surface, 585 x
    // 516.
    QCOMPARE(m_window->size(), QSize(585, 516));
}

void TestSkinWindow::charactersAreForwarded()
{
    QStringList typed;
    connect(m_window, &SkinWindow::characterKeyPressed, this,
            [&typed](const QString &text, int key, Qt::KeyboardModifiers modifiers) {
                typed << QStringLiteral("%1/%2/%3").arg(text).arg(key).arg(int(modifiers));
            });
    QTest::keyClick(m_window, Qt::Key_A);
    // A letter without a key code of its own still has to arrive, by its text.
    QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key_unknown, QStringLiteral("ж"), {});
    QTest::keyClick(m_window, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Shift);
    // Four keys were clicked but three count: Shift alone produces no character. A click is press
    // and release, so the release must not be forwarded either.
    QCOMPARE(typed.size(), 3);
    QCOMPARE(typed.at(0), QStringLiteral("a/%1/0").arg(int(Qt::Key_A)));
    QVERIFY(typed.at(1).startsWith(QStringLiteral("ж/")));
    // Only key and modifiers are compared, not the text that comes with Ctrl+F.
    QVERIFY(typed.at(2).endsWith(
        QStringLiteral("/%1/%2").arg(int(Qt::Key_F)).arg(int(Qt::ControlModifier))));
}

// The clock's box is fixed by the skin; the longest times of the locales still fit it, and
// a time that fits keeps the skin's font.
void TestSkinWindow::clockTextFitsItsBox_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::newRow("ru_RU") << "ru_RU" << QTime(23, 58, 58);
    QTest::newRow("en_US afternoon") << "en_US" << QTime(13, 28, 38);
    QTest::newRow("en_US widest") << "en_US" << QTime(10, 58, 58);
    QTest::newRow("ko_KR") << "ko_KR" << QTime(22, 58, 58);
}

void TestSkinWindow::clockTextFitsItsBox()
{
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    const ClockFace *clock = m_window->clock();
    const QString text = ClockText(time, QLocale(locale));
    const QFont font = ClockFont(clock->font(), text, clock->width());
    QVERIFY2(QFontMetricsF(font).horizontalAdvance(text) <= clock->width(), qPrintable(text));
    const QString short24 = QStringLiteral("13:28:38");
    if (QFontMetricsF(clock->font()).horizontalAdvance(short24) <= clock->width())
        QCOMPARE(ClockFont(clock->font(), short24, clock->width()), clock->font());
}

void TestSkinWindow::clockTicksOnlyWhileShown()
{
    auto *timer = m_window->findChild<QTimer *>(QStringLiteral("tClock"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    m_window->show();
    QVERIFY(timer->isActive());
    // The timer fires once and has to be started again at each tick; that it is still active after
    // the text has changed shows that this happens.
    QVERIFY(timer->isSingleShot());
    QVERIFY(timer->interval() <= 1001);
    // The pattern has no end anchor, so something may follow the seconds.
    QVERIFY(
        QRegularExpression("^\\d{1,2}:\\d\\d:\\d\\d").match(m_window->clock()->text()).hasMatch());
    const QString before = m_window->clock()->text();
    // The text shows seconds, so 2.5 s leaves room for at least one change.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->clock()->text() != before, 2500);
    QVERIFY(timer->isActive());
    m_window->hide();
    QVERIFY(!timer->isActive());
}

void TestSkinWindow::toolTips()
{
    QCOMPARE(button(SkinButtonId::Cut)->toolTip(), QStringLiteral("Вырезать"));
    QCOMPARE(button(SkinButtonId::Find)->toolTip(), QStringLiteral("Найти..."));
    QCOMPARE(button(SkinButtonId::Switch)->objectName(), QStringLiteral("Rej"));
    // The tip of the page button keeps the folder but drops the ending .rtf.
    m_window->setPageToolTip(QStringLiteral("/home/u/Plumka/Главная страница.rtf"));
    QCOMPARE(button(SkinButtonId::List)->toolTip(),
             QStringLiteral("/home/u/Plumka/Главная страница"));
}

QTEST_MAIN(TestSkinWindow)
#include "tst_skinwindow.moc"

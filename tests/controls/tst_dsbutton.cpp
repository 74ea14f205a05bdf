/*
 * Drives a DsButton with hand-made mouse, leave and key events and checks its signals, colours,
 * border, icon offset and painted pixels, then checks the images that ButtonIcons builds. A
 * typical test constructs a button, passes it to settle(), attaches its signal spies, sends events
 * and compares the outcome. That order matters, because a spy attached before settle() would also
 * count the leave report that comes with the first pass of the event loop. Buttons are local to
 * their test; the state shared between tests is the real mouse pointer, which is parked before
 * each one.
 */
#include "controls/ButtonIcons.h"
#include "controls/DsButton.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A shown button whose creation-time leave report has already happened.
void settle(DsButton &b, QSize size = {120, 25})
{
    b.resize(size);
    b.show();
    // The leave report is delivered by the event loop and not by the constructor, so it has to be
    // drained here or it would turn up later in a test's count.
    QCoreApplication::processEvents();
}

// Pointer events go straight to the button, so that tests do not depend on where an
// earlier test left the pointer.
void send(DsButton &b, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
          Qt::MouseButtons held = Qt::NoButton)
{
    // As in Qt's own events, "held" is the button state after the event: a press lists its own
    // button there, a release does not.
    QMouseEvent e(type, pos, b.mapToGlobal(pos), button, held, {});
    // sendEvent() returns after the button has handled the event, so callers can check the result
    // at once.
    QCoreApplication::sendEvent(&b, &e);
}

void move(DsButton &b, QPoint pos, Qt::MouseButtons held = Qt::NoButton)
{
    send(b, QEvent::MouseMove, pos, Qt::NoButton, held);
}

void click(DsButton &b, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(b, QEvent::MouseButtonPress, pos, button, button);
    send(b, QEvent::MouseButtonRelease, pos, button);
}

void leave(DsButton &b)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(&b, &e);
}

QColor pixel(DsButton &b, QPoint at)
{
    // Renders the widget afresh, so this checks what is painted and not just what the accessors
    // claim.
    return b.grab().toImage().pixelColor(at);
}

// Records the keys that reach a window after its button has passed them on.
class KeyRecorder : public QObject
{
public:
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        // Returning false lets the event continue to the window; the recorder only listens.
        return false;
    }
};

} // namespace

class TestDsButton : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and data row. noLeaveReportWhenCreatedUnderPointer() puts the
    // pointer over its own window, and a later button created beneath it would not send the leave
    // report that other tests expect.
    void init() { QCursor::setPos(799, 799); }
    void layout_data();
    void layout();
    void placeholderCaptionShowsName_data();
    void placeholderCaptionShowsName();
    void hoverThenLeave();
    void clickShowsPressedIcon();
    void releaseAwayIsNoClick();
    void dragOutReportsLeave();
    void toggleKeepsLookWhenLeft();
    void valueNeedsToggle();
    void disabledIgnoresPointerAndGreysCaption();
    void leaveReportedOnceAfterCreation();
    void noLeaveReportWhenCreatedUnderPointer();
    void keysArePassedOnNotClicked();
    void iconLooks();
};

void TestDsButton::layout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cut");
    QTest::newRow("fits") << 120 << QStringLiteral("Да") << false;
    QTest::newRow("too wide") << 60 << QStringLiteral("Установить настройки по умлочанию     ")
                              << true;
}

// An empty icon cell still pushes the caption: its centre lies 11.5 pixels right of the
// face centre, and a caption wider than the face less the cell is cut.
void TestDsButton::layout()
{
    QFETCH(int, width);
    QFETCH(QString, caption);
    QFETCH(bool, cut);
    DsButton b(caption);
    settle(b, {width, 25});
    QCOMPARE(b.iconRest(), QPoint(6, 5));
    const QRectF r = b.captionRect();
    if (cut) {
        // At width 60 the caption gets 60 - 17 - 3 = 40 pixels: the face less the icon cell and a
        // margin of 3.
        QCOMPARE(r.width(), width - 17.0 - 3.0);
    } else {
        QVERIFY(r.width() < width - 20);
        // At width 120 the centre is 60 + 11.5 = 71.5.
        QCOMPARE(r.center().x(), width / 2.0 + 11.5);
    }
    // The halving is done in integers, so the top edge falls on a whole pixel: a caption 16 high
    // would start at (25 - 16) / 2 = 4.
    QCOMPARE(r.top(), double((25 - int(r.height())) / 2));
}

void TestDsButton::placeholderCaptionShowsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("placeholder") << "bYes"
                                 << "dsButton"
                                 << "bYes";
    QTest::newRow("own caption") << "bYes"
                                 << "Да"
                                 << "Да";
    QTest::newRow("no name") << ""
                             << "dsButton"
                             << "dsButton";
}

void TestDsButton::placeholderCaptionShowsName()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    DsButton b(caption);
    b.setObjectName(name);
    // Setting the object name does not change the caption by itself; a placeholder is replaced
    // only by the time settle() has shown the button.
    QCOMPARE(b.caption(), caption);
    settle(b);
    QCOMPARE(b.caption(), shown);
}

void TestDsButton::hoverThenLeave()
{
    DsButton b(QStringLiteral("Да"));
    settle(b);
    QSignalSpy out(&b, &DsButton::mouseOut);
    QSignalSpy moved(&b, &DsButton::mouseMove);
    move(b, QPoint(30, 10));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(b.faceColor(), DsButton::hoverFace);
    QVERIFY(b.borderVisible());
    // Hovering lifts the icon up and left by one pixel, here from (6, 5) to (5, 4).
    QCOMPARE(b.iconPos(), b.iconRest() - QPoint(1, 1));
    QCOMPARE(pixel(b, {0, 0}), DsButton::hoverBorder);
    // Columns run from 0 to 119, so this point is just inside the right edge. It shows the plain
    // face next to the border.
    QCOMPARE(pixel(b, {118, 2}), DsButton::hoverFace);

    leave(b);
    QCOMPARE(out.count(), 1);
    QCOMPARE(b.faceColor(), DsButton::normalFace);
    QVERIFY(!b.borderVisible());
    // The icon comes to rest one pixel right of and below where it started.
    QCOMPARE(b.iconPos(), b.iconRest() + QPoint(1, 1));
    QCOMPARE(pixel(b, {0, 0}), DsButton::normalFace);
}

void TestDsButton::clickShowsPressedIcon()
{
    DsButton b(QStringLiteral("Да"));
    settle(b);
    QSignalSpy clicked(&b, &DsButton::clicked);
    move(b, QPoint(30, 10));
    click(b, QPoint(30, 10));
    QCOMPARE(clicked.count(), 1);
    // The click ends with the icon at the pressed offset, (7, 6), although the pointer is still
    // over the face and hovering had put it at (5, 4).
    QCOMPARE(b.iconPos(), b.iconRest() + QPoint(1, 1));
    // Without a picture the pressed icon is a plain square of the pressed colour.
    QCOMPARE(b.picture().toImage().pixelColor(9, 9), DsButton::pressedFace);
    QCOMPARE(pixel(b, b.iconPos() + QPoint(9, 9)), DsButton::pressedFace);
    // Without toggle mode a click leaves no lasting value.
    QVERIFY(!b.value());

    click(b, QPoint(30, 10), Qt::RightButton);
    QCOMPARE(clicked.count(), 1);

    // The second press of a double click is no click of its own.
    QSignalSpy doubled(&b, &DsButton::doubleClicked);
    click(b, QPoint(30, 10));
    // Qt sends a double click as press, release, double-click, release, with the third event in
    // place of a second press. The total therefore rises from 1 to 2 and not to 3.
    send(b, QEvent::MouseButtonDblClick, QPoint(30, 10), Qt::LeftButton, Qt::LeftButton);
    send(b, QEvent::MouseButtonRelease, QPoint(30, 10), Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(doubled.count(), 1);
}

void TestDsButton::releaseAwayIsNoClick()
{
    // The holder owns the button and deletes it as its child.
    auto holder = std::make_unique<QWidget>();
    holder->resize(300, 100);
    auto *b = new DsButton(QStringLiteral("Да"), holder.get());
    b->setGeometry(10, 10, 120, 25);
    holder->show();
    QCoreApplication::processEvents();
    QSignalSpy clicked(b, &DsButton::clicked);
    send(*b, QEvent::MouseButtonPress, QPoint(30, 10), Qt::LeftButton, Qt::LeftButton);
    // Positions are relative to the button, which is 120 by 25, so (200, 60) is outside it on both
    // axes.
    send(*b, QEvent::MouseButtonRelease, QPoint(200, 60), Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
}

void TestDsButton::dragOutReportsLeave()
{
    DsButton b(QStringLiteral("Да"));
    settle(b);
    QSignalSpy out(&b, &DsButton::mouseOut);
    QSignalSpy clicked(&b, &DsButton::clicked);
    move(b, QPoint(30, 10));
    // Sent directly because click() would release at once and there would be no drag.
    send(b, QEvent::MouseButtonPress, QPoint(30, 10), Qt::LeftButton, Qt::LeftButton);
    move(b, QPoint(40, 12), Qt::LeftButton);
    // Dragging over the face with the left button drops the border.
    QVERIFY(!b.borderVisible());
    QCOMPARE(out.count(), 0);
    // While a button is held, the widget keeps receiving moves outside its area. The leave has to
    // be worked out from the position, as no Leave event has been sent yet.
    move(b, QPoint(300, 12), Qt::LeftButton);
    QCOMPARE(out.count(), 1);
    QCOMPARE(b.faceColor(), DsButton::normalFace);
    send(b, QEvent::MouseButtonRelease, QPoint(300, 12), Qt::LeftButton);
    // The real Leave event comes after the drag has already reported one, and must not be counted
    // twice.
    leave(b);
    QCOMPARE(out.count(), 1);
    QCOMPARE(clicked.count(), 0);
}

void TestDsButton::toggleKeepsLookWhenLeft()
{
    DsButton b(QStringLiteral("Да"));
    b.setToggle(true);
    settle(b);
    QSignalSpy out(&b, &DsButton::mouseOut);
    move(b, QPoint(30, 10));
    click(b, QPoint(30, 10));
    QVERIFY(b.value());
    leave(b);
    // The leave is still reported; only the return to the normal look is held back while the value
    // is set.
    QCOMPARE(out.count(), 1);
    QCOMPARE(b.faceColor(), DsButton::hoverFace);
    QVERIFY(b.borderVisible());

    move(b, QPoint(30, 10));
    click(b, QPoint(30, 10));
    QVERIFY(!b.value());
    // No leave was sent since the second click, so switching the value off restores the normal
    // look by itself, even under the pointer.
    QCOMPARE(b.faceColor(), DsButton::normalFace);
    QVERIFY(!b.borderVisible());

    b.setValue(true);
    // Ending toggle mode also clears the value, so a plain button is never left looking switched
    // on.
    b.setToggle(false);
    QVERIFY(!b.value());
    QCOMPARE(b.faceColor(), DsButton::normalFace);
}

void TestDsButton::valueNeedsToggle()
{
    DsButton b(QStringLiteral("Да"));
    settle(b);
    b.setValue(true);
    QVERIFY(!b.value());
    QCOMPARE(b.faceColor(), DsButton::normalFace);
    QVERIFY(!b.borderVisible());

    b.setToggle(true);
    b.setValue(true);
    QVERIFY(b.value());
    // A value set from code shows the pressed face, whereas one set by a click under the pointer
    // kept the hover face in toggleKeepsLookWhenLeft().
    QCOMPARE(b.faceColor(), DsButton::pressedFace);
    QCOMPARE(b.borderColor(), DsButton::valueBorder);
    QCOMPARE(pixel(b, {0, 0}), DsButton::valueBorder);
    b.setValue(false);
    move(b, QPoint(30, 10));
    // The darker border stays for later hovers.
    QVERIFY(b.borderVisible());
    QCOMPARE(b.borderColor(), DsButton::valueBorder);
}

void TestDsButton::disabledIgnoresPointerAndGreysCaption()
{
    DsButton b(QStringLiteral("Закрыть"));
    settle(b);
    // Taken before disabling, as the reference for the greyed caption.
    const QImage enabled = b.grab().toImage();
    b.setEnabled(false);
    QSignalSpy clicked(&b, &DsButton::clicked);
    QSignalSpy down(&b, &DsButton::mouseDown);
    move(b, QPoint(30, 10));
    click(b, QPoint(30, 10));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(down.count(), 0);
    QCOMPARE(b.faceColor(), DsButton::normalFace);
    QVERIFY(!b.borderVisible());
    const QImage disabled = b.grab().toImage();
    // The caption rectangle may have fractional edges; this rounds outwards so that no caption
    // pixel is left out. Comparing only this area keeps a change elsewhere on the face from
    // passing the test.
    const QRect caption = b.captionRect().toAlignedRect();
    QVERIFY(enabled.copy(caption) != disabled.copy(caption));
}

void TestDsButton::leaveReportedOnceAfterCreation()
{
    // settle() is not used here, because the spy has to be in place before the first events are
    // processed.
    DsButton b(QStringLiteral("Да"));
    QSignalSpy out(&b, &DsButton::mouseOut);
    QCOMPARE(out.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(out.count(), 1);
    QVERIFY(!b.watchingPointer());
    // Nothing watches until the pointer moves over the face again.
    leave(b);
    QCoreApplication::processEvents();
    QCOMPARE(out.count(), 1);
    b.resize(120, 25);
    b.show();
    // The move starts the watch again, so the leave that follows is the second report.
    move(b, QPoint(30, 10));
    leave(b);
    QCOMPARE(out.count(), 2);
}

void TestDsButton::noLeaveReportWhenCreatedUnderPointer()
{
    auto holder = std::make_unique<QWidget>();
    holder->setGeometry(100, 100, 300, 100);
    holder->show();
    // The point (40, 20) in the holder is (30, 10) in the button placed at (10, 10), so the
    // pointer is already over the face when the button appears.
    QCursor::setPos(holder->mapToGlobal(QPoint(40, 20)));
    auto *b = new DsButton(QStringLiteral("Да"), holder.get());
    b->setGeometry(10, 10, 120, 25);
    b->show();
    QSignalSpy out(b, &DsButton::mouseOut);
    QCoreApplication::processEvents();
    QCOMPARE(out.count(), 0);
    // The button goes on watching, so the first leave is reported without any move before it.
    QVERIFY(b->watchingPointer());
    leave(*b);
    QCOMPARE(out.count(), 1);
}

void TestDsButton::keysArePassedOnNotClicked()
{
    QWidget holder;
    KeyRecorder recorder;
    // Qt offers a key event that a widget ignores to its parent, so the filter on the holder sees
    // just the keys the button did not keep.
    holder.installEventFilter(&recorder);
    auto *b = new DsButton(QStringLiteral("Да"), &holder);
    holder.show();
    QSignalSpy clicked(b, &DsButton::clicked);
    QSignalSpy down(b, &DsButton::keyDown);
    QSignalSpy typed(b, &DsButton::keyPress);
    QSignalSpy up(b, &DsButton::keyUp);
    // An ordinary push button would take Space as a click; this one must only report it.
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(down.count(), 2);
    QCOMPARE(up.count(), 2);
    QCOMPARE(typed.first().first().toString(), QStringLiteral(" "));
    QCOMPARE(recorder.keys, (QList<int>{Qt::Key_Space, Qt::Key_Return}));
}

// Mask-coloured pixels vanish into the face, the hover icon gets its shadow two pixels
// down and right, and a second picture is drawn over the first.
void TestDsButton::iconLooks()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(DsButton::defaultMask);
    picture.setPixelColor(1, 1, Qt::red);
    ButtonIcons icons;
    icons.assign(picture, DsButton::defaultMask);
    // The picture is 4 by 4, yet the result fills the whole 17 by 17 icon cell.
    QCOMPARE(icons.masked().size(), QSize(17, 17));
    QCOMPARE(icons.masked().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(icons.masked().pixelColor(0, 0), ButtonIcons::face);
    QCOMPARE(icons.hover().pixelColor(1, 1), QColor(Qt::red));
    // The red pixel at (1, 1) casts its shadow at (1 + 2, 1 + 2).
    QCOMPARE(icons.hover().pixelColor(3, 3), ButtonIcons::shadow);
    QCOMPARE(icons.hover().pixelColor(0, 0), ButtonIcons::hoverFace);
    QCOMPARE(icons.pressed().pixelColor(1, 1), QColor(Qt::red));
    // The pressed icon has no shadow, so the same spot shows the plain face.
    QCOMPARE(icons.pressed().pixelColor(3, 3), ButtonIcons::pressedFace);

    picture.fill(DsButton::defaultMask);
    picture.setPixelColor(2, 0, Qt::blue);
    icons.assign(picture, DsButton::defaultMask);
    // The masked icon is built anew, so the red pixel is gone from it. The hover icon below keeps
    // red and gains blue.
    QCOMPARE(icons.masked().pixelColor(1, 1), ButtonIcons::face);
    QCOMPARE(icons.hover().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(icons.hover().pixelColor(2, 0), QColor(Qt::blue));

    DsButton b(QStringLiteral("Да"));
    b.setPicture(QPixmap::fromImage(picture));
    settle(b);
    move(b, QPoint(30, 10));
    QCOMPARE(b.picture().toImage().pixelColor(2, 0), QColor(Qt::blue));
    // Hovering makes picture() the hover icon, where the blue pixel at (2, 0) has its shadow at
    // (4, 2).
    QCOMPARE(b.picture().toImage().pixelColor(4, 2), ButtonIcons::shadow);
}

QTEST_MAIN(TestDsButton)
#include "tst_dsbutton.moc"

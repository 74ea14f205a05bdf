/*
 * Drives a TrayController through hiding, restoring and leaving, with fakes for the notification
 * area, the windows and the messages. init() builds a new controller for each test or data row,
 * and its hooks count their calls in members, so a test can check which windows come back and
 * which hooks ran. A test usually sets the visible windows with showOnly(), hides, returns by one
 * of several ways and compares shown(). The ways differ: a click brings back every recorded
 * window, the menu restore fewer, and an exit leaves the find dialog hidden.
 */
#include "platform/FakeTrayHost.h"
#include "platform/Messages.h"
#include "tray/TrayController.h"
#include "tray/TrayIcons.h"

#include <QTest>

using W = TrayWindow;
using WindowList = QList<TrayWindow>;
// Lets a list of windows be a test data column, since addColumn() and QFETCH work through the
// metatype system.
Q_DECLARE_METATYPE(WindowList)

namespace {

// Visibility is one flag per window, indexed by the enum value, so the TrayWindow values must run
// from 0 to trayWindowCount - 1.
class FakeWindows : public TrayWindows
{
public:
    std::array<bool, trayWindowCount> visible{};
    bool isVisible(TrayWindow w) const override { return visible[int(w)]; }
    void show(TrayWindow w) override { visible[int(w)] = true; }
    void hide(TrayWindow w) override { visible[int(w)] = false; }

    void showOnly(const WindowList &list)
    {
        // Clearing first makes the list the whole state, whatever an earlier step left visible.
        visible.fill(false);
        for (TrayWindow w : list)
            visible[int(w)] = true;
    }
    // The result is in enum order, not in the order of showing. List comparison respects order, so
    // expected lists must also be written in enum order, with W::Full before W::First.
    WindowList shown() const
    {
        WindowList list;
        for (int i = 0; i < trayWindowCount; ++i) {
            if (visible[i])
                list.append(TrayWindow(i));
        }
        return list;
    }
};

// QIcon has no equality operator, so icons are compared as rendered images. Converting to one
// format keeps a mere difference in storage format from counting as a different picture.
QImage pixels(const QIcon &icon)
{
    return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Hiding to the notification area and coming back, against a fake notification area.
class TestTrayController : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void restoreBringsBackRecordedWindows_data();
    void restoreBringsBackRecordedWindows();
    void modeIsReappliedAndTextPlacedOnlyInFramedMode();
    void toolTip_data();
    void toolTip();
    void iconFollowsSlider_data();
    void iconFollowsSlider();
    void noNotificationAreaRefusesAndLaterOneWorks();
    void startHidden_data();
    void startHidden();
    void secondHideKeepsRecord();
    void hostLostBringsWindowsBack();
    void scheduledRestoreWithoutHide();
    void exitFromTray_data();
    void exitFromTray();

private:
    TrayController *makeController();

    // Created in init() and deleted in cleanup(). The windows and messages below are plain members
    // that live on between tests, so init() resets them.
    FakeTrayHost *m_host = nullptr;
    FakeWindows m_windows;
    RecordedMessages m_messages;
    TrayController *m_tray = nullptr;
    QString m_page = QStringLiteral("/home/u/Plumka/Главная страница.rtf");
    int m_icon = 0;
    int m_placed = 0;
    int m_reapplied = 0;
    int m_locked = 0;
    // What the exitProgram hook returns; false plays a failed save.
    bool m_exitSucceeds = true;
    int m_exits = 0;
};

void TestTrayController::init()
{
    m_host = new FakeTrayHost;
    // Tests start in framed mode, with the skin and text windows shown, unless they call
    // showOnly() themselves.
    m_windows.showOnly({W::Full, W::First});
    m_messages.shown.clear();
    m_icon = 0;
    m_placed = m_reapplied = m_locked = m_exits = 0;
    m_exitSucceeds = true;
    m_tray = makeController();
}

void TestTrayController::cleanup()
{
    // The controller holds a pointer to the host, so it must go first.
    delete m_tray;
    delete m_host;
}

TrayController *TestTrayController::makeController()
{
    TrayController::Hooks hooks;
    // The hooks capture this and read the members when called, so a test can change m_page, m_icon
    // or m_exitSucceeds after init() and still have the controller see the new value.
    hooks.currentPagePath = [this] { return m_page; };
    hooks.iconIndex = [this] { return m_icon; };
    hooks.placeTextAtSkin = [this] { ++m_placed; };
    // Re-applying the mode must find the frame as the user left it.
    hooks.reapplyMode = [this] { ++m_reapplied; };
    hooks.lockTextSizeBoxes = [this] { ++m_locked; };
    hooks.exitProgram = [this] {
        ++m_exits;
        return m_exitSucceeds;
    };
    return new TrayController(m_host, &m_windows, &m_messages, std::move(hooks));
}

void TestTrayController::restoreBringsBackRecordedWindows_data()
{
    QTest::addColumn<WindowList>("open");
    QTest::addColumn<WindowList>("afterClick");
    QTest::addColumn<WindowList>("afterMenuRestore");

    QTest::newRow("framed") << WindowList{W::Full, W::First} << WindowList{W::Full, W::First}
                            << WindowList{W::Full, W::First};
    QTest::newRow("text-only") << WindowList{W::First} << WindowList{W::First}
                               << WindowList{W::First};
    // A click restores the find dialog; the menu restore leaves it hidden.
    QTest::newRow("find dialog open")
        << WindowList{W::Full, W::First, W::Find} << WindowList{W::Full, W::First, W::Find}
        << WindowList{W::Full, W::First};
    // Of the dialogs here, only W::Settings also returns through the menu.
    QTest::newRow("text-only with dialogs")
        << WindowList{W::First,    W::Settings, W::About, W::TaskWizard,
                      W::ListProp, W::Panel,    W::Quest}
        << WindowList{W::First,    W::Settings, W::About, W::TaskWizard,
                      W::ListProp, W::Panel,    W::Quest}
        << WindowList{W::First, W::Settings};
}

void TestTrayController::restoreBringsBackRecordedWindows()
{
    QFETCH(WindowList, open);
    QFETCH(WindowList, afterClick);
    QFETCH(WindowList, afterMenuRestore);

    // Both ways run on the same controller, so the second pass also shows that a finished restore
    // leaves it ready to hide again.
    for (bool byMenu : {false, true}) {
        m_windows.showOnly(open);
        QVERIFY(m_tray->hideToTray());
        QVERIFY(m_tray->inTray());
        QVERIFY(m_windows.shown().isEmpty());
        QVERIFY(m_host->shown);
        if (byMenu)
            m_tray->restoreMainWindows();
        else
            m_host->click();
        QCOMPARE(m_windows.shown(), byMenu ? afterMenuRestore : afterClick);
        QVERIFY(!m_host->shown);
        QVERIFY(!m_tray->inTray());
    }
    QVERIFY(m_messages.shown.isEmpty());
}

void TestTrayController::modeIsReappliedAndTextPlacedOnlyInFramedMode()
{
    QVERIFY(m_tray->hideToTray());
    m_host->click();
    // The counters start at 0 in init() and are not reset between the two halves of this test.
    QCOMPARE(m_reapplied, 1);
    QCOMPARE(m_placed, 1);
    QCOMPARE(m_locked, 1);

    // Text-only: the hidden frame stays where framed mode left it, and the text window
    // does not jump to it.
    m_windows.showOnly({W::First});
    QVERIFY(m_tray->hideToTray());
    m_tray->restoreMainWindows();
    QCOMPARE(m_windows.shown(), WindowList{W::First});
    // Without W::Full among the hidden windows only the mode is applied again, taking its count
    // from 1 to 2; placing the text and locking the size boxes stay at 1.
    QCOMPARE(m_reapplied, 2);
    QCOMPARE(m_placed, 1);
    QCOMPARE(m_locked, 1);
}

void TestTrayController::toolTip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("tip");

    // The folder stays, the .rtf ending goes and the program name is added.
    QTest::newRow("page") << QStringLiteral("C:\\Notes\\Главная страница.rtf")
                          << QStringLiteral("C:\\Notes\\Главная страница - Plumka");
    // One slash and 52 letters are 53 characters. With the x that makes 54, and " - Plumka" adds
    // 9, which gives exactly 63.
    const QString path54 = QStringLiteral("/") + QString(52, QLatin1Char('a'));
    QTest::newRow("exactly 63") << path54 + QStringLiteral("x.rtf")
                                << path54 + QStringLiteral("x - Plumka");
    // One letter more makes 64, so the last letter of the program name is cut.
    QTest::newRow("one more loses the name's end")
        << path54 + QStringLiteral("xy.rtf") << path54 + QStringLiteral("xy - Plumk");
    // The folder part is 17 characters, so 46 of the 80 letters fit into 63 and the program name
    // is lost entirely.
    const QString longPath = QStringLiteral("/home/user/notes/") + QString(80, QChar(0x0436));
    QTest::newRow("long path keeps its start")
        << longPath + QStringLiteral(".rtf") << longPath.left(63);
    // The emoji takes two UTF-16 units, the 63rd and 64th. Cutting at 63 would leave half of it,
    // so the tip stops at 62.
    const QString before = QString(62, QLatin1Char('b'));
    QTest::newRow("no half character") << before + QStringLiteral("\U0001F600 tail.rtf") << before;
}

void TestTrayController::toolTip()
{
    QFETCH(QString, path);
    QFETCH(QString, tip);
    QCOMPARE(TrayController::toolTip(path), tip);

    // The second half checks that hiding passes the same text to the host, with the path read
    // through the hook at that time.
    m_page = path;
    QVERIFY(m_tray->hideToTray());
    QCOMPARE(m_host->toolTip, tip);
}

void TestTrayController::iconFollowsSlider_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("shownIcon");
    QTest::newRow("program's own") << 0 << 0;
    QTest::newRow("position 1") << 1 << 1;
    QTest::newRow("position 3") << 3 << 3;
}

void TestTrayController::iconFollowsSlider()
{
    QFETCH(int, slider);
    QFETCH(int, shownIcon);
    m_icon = slider;
    QVERIFY(m_tray->hideToTray());
    QCOMPARE(pixels(m_host->icon), pixels(TrayIcons::icon(shownIcon)));
    // Without this loop the test would also pass if all the icons looked the same.
    for (int other = 0; other < 4; ++other) {
        if (other != shownIcon)
            QVERIFY(pixels(m_host->icon) != pixels(TrayIcons::icon(other)));
    }
}

void TestTrayController::noNotificationAreaRefusesAndLaterOneWorks()
{
    m_host->present = false;
    QVERIFY(!m_tray->hideToTray());
    // A refused hide must leave the windows alone, or the user would have no icon to bring them
    // back with.
    QCOMPARE(m_windows.shown(), (WindowList{W::Full, W::First}));
    QVERIFY(!m_host->shown);
    QVERIFY(!m_tray->inTray());
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, TrayController::noTrayMessage);

    // The panel comes up later: the next hide works.
    m_host->present = true;
    QVERIFY(m_tray->hideToTray());
    QVERIFY(m_windows.shown().isEmpty());
    // Still the one message from the refusal; a successful hide adds none.
    QCOMPARE(m_messages.shown.size(), 1);
}

void TestTrayController::startHidden_data()
{
    QTest::addColumn<WindowList>("startUp");
    // The text window is not shown yet when start-up hides; the first restore shows framed
    // mode from either stored mode.
    QTest::newRow("framed") << WindowList{W::Full};
    QTest::newRow("text-only") << WindowList{};
}

void TestTrayController::startHidden()
{
    QFETCH(WindowList, startUp);

    m_windows.showOnly(startUp);
    m_host->present = false;
    // Unlike hideToTray(), a refused hidden start reports nothing and only returns false.
    QVERIFY(!m_tray->startHidden());
    QCOMPARE(m_windows.shown(), startUp);
    QVERIFY(m_messages.shown.isEmpty());

    m_host->present = true;
    QVERIFY(m_tray->startHidden());
    QVERIFY(m_windows.shown().isEmpty());
    QVERIFY(m_host->shown);
    m_host->click();
    // W::First was not visible in either row, and W::Full only in one, so this result cannot come
    // from recording the visible windows.
    QCOMPARE(m_windows.shown(), (WindowList{W::Full, W::First}));
}

void TestTrayController::secondHideKeepsRecord()
{
    QVERIFY(m_tray->hideToTray());
    // Nothing is visible at the second hide. Recording again would replace the list with an empty
    // one, and the click would then show nothing.
    QVERIFY(m_tray->hideToTray());
    m_host->click();
    QCOMPARE(m_windows.shown(), (WindowList{W::Full, W::First}));
}

void TestTrayController::hostLostBringsWindowsBack()
{
    m_windows.showOnly({W::First, W::Find});
    QVERIFY(m_tray->hideToTray());
    m_host->loseHost();
    // Losing the host restores the find dialog too, as a click does and the menu restore does not.
    QCOMPARE(m_windows.shown(), (WindowList{W::First, W::Find}));
    QVERIFY(!m_tray->inTray());
    QVERIFY(!m_host->shown);

    // Not in the tray: a lost host changes nothing.
    m_windows.showOnly({W::Full, W::First});
    // The count is taken after the first loss, so the comparison shows that the second one applies
    // no mode.
    const int reapplied = m_reapplied;
    m_host->loseHost();
    QCOMPARE(m_reapplied, reapplied);
}

// The scheduler's restore while the windows are shown: before any hide nothing is shown;
// after a hide and restore, the windows of that hide come back even when closed since.
void TestTrayController::scheduledRestoreWithoutHide()
{
    m_windows.showOnly({});
    m_tray->restoreFromTray();
    QVERIFY(m_windows.shown().isEmpty());
    // The mode is applied even with nothing recorded, but the host is not asked to remove an icon
    // that was never added.
    QCOMPARE(m_reapplied, 1);
    QVERIFY(!m_host->shown);
    QCOMPARE(m_host->removals, 0);

    m_windows.showOnly({W::Full, W::First, W::Settings});
    QVERIFY(m_tray->hideToTray());
    m_host->click();
    // Closing the window after the restore does not change the record, so the next restore opens
    // it again.
    m_windows.hide(W::Settings);
    m_tray->restoreFromTray();
    QCOMPARE(m_windows.shown(), (WindowList{W::Full, W::First, W::Settings}));
    // One placement comes from the click and one from the last restore; the first restore had no
    // W::Full recorded and adds none.
    QCOMPARE(m_placed, 2);
}

void TestTrayController::exitFromTray_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved") << true;
    QTest::newRow("save failed") << false;
}

// Every way out shows the recorded skin and text windows first, so that the settings
// file records the display mode, and takes the icon away.
void TestTrayController::exitFromTray()
{
    QFETCH(bool, saved);
    m_exitSucceeds = saved;
    m_windows.showOnly({W::Full, W::First, W::Find});
    QVERIFY(m_tray->hideToTray());
    m_tray->exitFromTray();
    QCOMPARE(m_exits, 1);
    // The find dialog was recorded as well but stays hidden on the way out.
    QCOMPARE(m_windows.shown(), (WindowList{W::Full, W::First}));
    QVERIFY(!m_host->shown);
    QVERIFY(!m_tray->inTray());
    // The program stays after a failed save: the frame gets its mode back.
    QCOMPARE(m_reapplied, saved ? 0 : 1);

    // Another way out (the scheduler's quit) while in the tray.
    m_windows.showOnly({W::First});
    // This hide replaces the earlier record. Had the old one remained, W::Full would appear below
    // as well.
    QVERIFY(m_tray->hideToTray());
    m_tray->leaveForExit();
    QCOMPARE(m_windows.shown(), WindowList{W::First});
    QVERIFY(!m_host->shown);
}

// Creates the application object that the pixmaps in pixels() need.
QTEST_MAIN(TestTrayController)
#include "tst_traycontroller.moc"

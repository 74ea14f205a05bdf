#include "app/DisplayMode.h"
#include "app/FrameFallback.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"
#include "settings/SettingsDialog.h"

#include <QTest>

// Where the window manager keeps the pair apart, framed mode gives way to text-only mode,
// with one message for the run.
class TestFrameFallback : public QObject
{
    Q_OBJECT
private slots:
    void refusedPlacementEndsFramedMode()
    {
        FakeDesktop desktop;
        QWidget full;
        TextWindow first(&desktop);
        SettingsDialog settings;
        DisplayMode mode(&full, &first, &settings);
        RecordedMessages messages;
        FrameFallback fallback(&mode, &messages);

        // In text-only mode a window kept elsewhere splits nothing.
        fallback.placementRefused();
        QVERIFY(messages.shown.isEmpty());

        mode.switchMode();
        QVERIFY(mode.framed());
        fallback.placementRefused();
        QVERIFY(!mode.framed());
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().title, QStringLiteral("Plumka"));
        QVERIFY(messages.shown.first().text.contains(QStringLiteral("без шкуры")));

        // Ctrl+S no longer brings the split frame back, nor a second message.
        mode.switchMode();
        QVERIFY(!mode.framed());
        fallback.placementRefused();
        QCOMPARE(messages.shown.size(), 1);
    }
};

QTEST_MAIN(TestFrameFallback)
#include "tst_framefallback.moc"

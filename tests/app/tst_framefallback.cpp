#include "app/DisplayMode.h"
#include "app/FrameFallback.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"
#include "settings/SettingsDialog.h"

#include <QTest>

// Where the window manager keeps the pair apart, framed mode gives way to text-only mode,
// with one message for the run; where the text window can still be put at the frame, it
// stays framed.
class TestFrameFallback : public QObject
{
    Q_OBJECT
private slots:
    // The manager kept a window off its place: the text window is put at the skin's offset
    // again; when the pair still stands apart, one message and text-only mode.
    void refusedPlacement_data()
    {
        QTest::addColumn<bool>("textFollows");
        QTest::newRow("the text window comes to the frame") << true;
        QTest::newRow("the pair stays apart") << false;
    }
    void refusedPlacement()
    {
        QFETCH(bool, textFollows);
        FakeDesktop desktop;
        QWidget full;
        TextWindow first(&desktop);
        SettingsDialog settings;
        DisplayMode mode(&full, &first, &settings);
        RecordedMessages messages;
        bool together = false;
        int textMoves = 0;
        FrameFallback fallback(&mode, &messages,
                               {[&] { return together; },
                                [&] {
                                    ++textMoves;
                                    together = textFollows;
                                }});

        // In text-only mode a window kept elsewhere splits nothing.
        fallback.placementRefused();
        QCOMPARE(textMoves, 0);

        mode.switchMode();
        QVERIFY(mode.framed());
        fallback.placementRefused();
        QCOMPARE(textMoves, 1);
        QTest::qWait(FrameFallback::settleMs + 200);
        QCOMPARE(mode.framed(), textFollows);
        QCOMPARE(messages.shown.size(), textFollows ? 0 : 1);
        if (textFollows)
            return;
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

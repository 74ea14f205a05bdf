/*
 * Lets the caret stop blinking after 50 ms without input and wakes it with a key. The state is the
 * application-wide cursor flash time, which is 0 while stopped and must return to its earlier
 * value.
 */
#include "pages/CursorBlinkTimeout.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

class TestBlinkTimeout : public QObject
{
    Q_OBJECT
private slots:
    void stopsAfterQuietAndComesBackOnInput()
    {
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        // With a flash time of 0 from the start, stopped and blinking could not be told apart.
        QVERIFY(flash > 0);
        QLineEdit edit;
        edit.show();
        CursorBlinkTimeout timeout(50);
        QSignalSpy paused(&timeout, &CursorBlinkTimeout::stopped);
        QTRY_VERIFY(!timeout.blinking());
        QCOMPARE(paused.size(), 1);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        QTest::keyClick(&edit, Qt::Key_A);
        // Checked without waiting, so blinking must resume while the key is being handled.
        QVERIFY(timeout.blinking());
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flash);
        QTRY_VERIFY(!timeout.blinking());
        QCOMPARE(paused.size(), 2);
    }
};

QTEST_MAIN(TestBlinkTimeout)
#include "tst_blinktimeout.moc"

#include "platform/FakeAutostart.h"
#include "platform/Messages.h"
#include "settings/AutostartChoice.h"
#include "settings/SettingsDialog.h"

#include <QCheckBox>
#include <QTest>

// "Запускать при входе в систему": the box shows the desktop's autostart entry and a
// click changes the entry at once.
class TestAutostartChoice : public QObject
{
    Q_OBJECT
private slots:
    void boxFollowsTheEntry()
    {
        FakeAutostart autostart;
        RecordedMessages messages;
        SettingsDialog dialog(nullptr, {QStringLiteral("/")});
        QCheckBox *box = dialog.findChild<QCheckBox *>(QStringLiteral("cAutoStart"));
        QCOMPARE(box, dialog.cAutoStart);
        QCOMPARE(box->text(), QStringLiteral("Запускать при входе в систему"));
        autostart.on = true;
        new AutostartChoice(box, &autostart, &messages);
        QVERIFY(box->isChecked());

        // Changed by the desktop while the dialog was hidden: the next showing tells.
        autostart.on = false;
        dialog.show();
        QVERIFY(!box->isChecked());
        QCOMPARE(autostart.changes, 0);

        box->click();
        QVERIFY(autostart.on);
        QVERIFY(box->isChecked());
        box->click();
        QVERIFY(!autostart.on);
        QCOMPARE(autostart.changes, 2);
        QVERIFY(messages.shown.isEmpty());

        // An entry that cannot be written: the box says so and shows what stands.
        autostart.failing = true;
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first().text,
                 QStringLiteral("Не удалось включить запуск при входе в систему"));
    }
};

QTEST_MAIN(TestAutostartChoice)
#include "tst_autostartchoice.moc"

#include "app/InterfaceLanguage.h"
#include "app/OwnSettings.h"
#include "platform/Messages.h"
#include "settings/LanguageChoice.h"
#include "settings/SettingsDialog.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// "Язык интерфейса:": the box offers the system's language, Russian and each translation,
// shows plumka.conf's choice and writes the user's at once.
class TestLanguageChoice : public QObject
{
    Q_OBJECT
private:
    static void choose(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

private slots:
    void offersAndStoresTheChoice()
    {
        QTemporaryDir folder;
        QVERIFY(OwnSettings(folder.path()).setValue(InterfaceLanguage::settingsKey(), "en"));
        RecordedMessages messages;
        SettingsDialog dialog(nullptr, {QStringLiteral("/")});
        QComboBox *box = dialog.findChild<QComboBox *>(QStringLiteral("cLanguage"));
        QCOMPARE(box, dialog.cLanguage);
        new LanguageChoice(box, {QStringLiteral("en")}, QStringLiteral("en"), folder.path(),
                           &messages);
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QStringLiteral("Как в системе"));
        QCOMPARE(box->itemText(1), QStringLiteral("Русский"));
        QCOMPARE(box->itemText(2), QStringLiteral("English"));
        QCOMPARE(box->currentIndex(), 2);

        // Russian is stored at once and takes effect at the next start, which "Да" tells.
        choose(box, 1);
        QCOMPARE(OwnSettings(folder.path()).value(InterfaceLanguage::settingsKey()).toString(),
                 QStringLiteral("ru"));
        QVERIFY(messages.shown.isEmpty());
        emit dialog.confirmed();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].icon, Messages::Information);
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Язык интерфейса сменится при следующем запуске программы"));

        emit dialog.confirmed();
        QCOMPARE(messages.shown.size(), 1);

        // Through Russian and back to the language shown now: nothing to restart for.
        choose(box, 1);
        choose(box, 2);
        QCOMPARE(OwnSettings(folder.path()).value(InterfaceLanguage::settingsKey()).toString(),
                 QStringLiteral("en"));
        emit dialog.confirmed();
        QCOMPARE(messages.shown.size(), 1);
    }

    // A plumka.conf that cannot be written is reported, and nothing is promised.
    void unwritableFileIsReported()
    {
        QTemporaryDir folder;
        // A folder where the file should be: QSettings cannot write it.
        QVERIFY(QDir(folder.path()).mkdir(OwnSettings::fileName()));
        RecordedMessages messages;
        SettingsDialog dialog(nullptr, {QStringLiteral("/")});
        new LanguageChoice(dialog.cLanguage, {QStringLiteral("en")}, QStringLiteral("ru"),
                           folder.path(), &messages);
        QCOMPARE(dialog.cLanguage->currentIndex(), 0);
        choose(dialog.cLanguage, 2);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].title, QStringLiteral("Ошибка"));
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("Не удалось сохранить выбор языка")));
    }
};

QTEST_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"

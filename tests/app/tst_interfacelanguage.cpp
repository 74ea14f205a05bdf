#include "app/InterfaceLanguage.h"
#include "app/OwnSettings.h"
#include "help/HelpFile.h"
#include "platform/FakeTranslations.h"

#include <QTemporaryDir>
#include <QTest>

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT
private slots:
    void fromLocale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANG only") << "" << "" << "" << "ru_RU.UTF-8" << "ru";
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "en_GB.UTF-8" << "ru_RU.UTF-8" << "en";
        QTest::newRow("LC_ALL over both") << "" << "de_DE@euro" << "en_US" << "ru_RU" << "de";
        QTest::newRow("LANGUAGE's first entry first") << "ru:en" << "C.UTF-8" << "" << "" << "ru";
        QTest::newRow("C locale") << "" << "C.UTF-8" << "" << "ru_RU" << "";
        QTest::newRow("POSIX") << "" << "" << "" << "POSIX" << "";
        QTest::newRow("nothing set") << "" << "" << "" << "" << "";
    }
    void fromLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        QCOMPARE(InterfaceLanguage::fromLocale(language, lcAll, lcMessages, lang), expected);
    }

    void choose_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("translated");
        QTest::addColumn<QString>("expected");
        const QStringList en{QStringLiteral("en")};
        QTest::newRow("Russian locale") << "" << "ru" << en << "ru";
        QTest::newRow("English locale") << "" << "en" << en << "en";
        QTest::newRow("German locale, no German") << "" << "de" << en << "en";
        QTest::newRow("German locale, German there") << "" << "de" << QStringList{"de", "en"} << "de";
        QTest::newRow("C locale") << "" << "" << en << "en";
        QTest::newRow("setting over locale") << "ru" << "en" << en << "ru";
        QTest::newRow("English setting, Russian locale") << "en" << "ru" << en << "en";
        QTest::newRow("unknown setting follows locale") << "xx" << "ru" << en << "ru";
        QTest::newRow("no translation installed") << "" << "de" << QStringList{} << "ru";
    }
    void choose()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, locale);
        QFETCH(QStringList, translated);
        QFETCH(QString, expected);
        QCOMPARE(InterfaceLanguage::choose(chosen, locale, translated), expected);
    }

    // plumka.conf's choice is installed, the help follows it, and a translation that
    // does not load leaves the texts Russian.
    void installFollowsSetting()
    {
        QTemporaryDir folder;
        QVERIFY(OwnSettings(folder.path()).setValue(InterfaceLanguage::settingsKey(), "en"));
        FakeTranslations translations;
        QCOMPARE(InterfaceLanguage::install(&translations, folder.path()), QStringLiteral("en"));
        QCOMPARE(translations.installed, QStringLiteral("en"));
        QCOMPARE(HelpFile::fileName(), QStringLiteral("plumka_en.chm"));

        translations.failing = true;
        QCOMPARE(InterfaceLanguage::install(&translations, folder.path()), QStringLiteral("ru"));
        QCOMPARE(translations.installed, QStringLiteral("ru"));
        QCOMPARE(HelpFile::fileName(), QStringLiteral("plumka.chm"));
    }
};

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"

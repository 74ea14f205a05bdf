/*
 * Writes a filled set of settings, reads it back, and damages single lines to pin down what the
 * reader takes, clamps or refuses. The format goes by position: 26 lines in a fixed order with the
 * value at a fixed column, so an extra or lost line would shift what follows it. Bytes pass
 * through SettingsText::lines() to SettingsReader::read(), which starts from the given defaults
 * and stops at the first step that fails. Tests that damage a line start from writtenLines(), so
 * the rest of the file stays valid.
 */
#include "app/SettingsReader.h"
#include "app/SettingsText.h"
#include "app/SettingsWriter.h"

#include <QStringEncoder>
#include <QTest>

using Step = SettingsReader::Step;

namespace {

// Holds a negative position, Cyrillic text and a path with a space, so a round trip covers sign,
// encoding and whole-line values.
SettingsValues sample()
{
    SettingsValues v;
    v.isFul = true;
    v.toTray = 1;
    v.alwaysOnTop = 1;
    v.scrollBars = true;
    v.snap = true;
    v.skinOpacity = QStringLiteral("55");
    v.textOpacity = QStringLiteral("80");
    v.autoSave = 1;
    v.textBackground = 255;
    v.textHeight = QStringLiteral("3000");
    v.textWidth = QStringLiteral("4500");
    v.left = -1200;
    v.top = 3015;
    v.openPage = QStringLiteral("/home/анна/Заметки/Список дел.rtf");
    v.skin = QStringLiteral("/home/анна/Скины/Осень");
    v.taskEnabled = 0;
    v.taskName = QStringLiteral("Напомнить");
    v.taskDate = QStringLiteral("15.12.2026");
    v.taskTime = QStringLiteral("13:52");
    v.taskType = 7;
    v.ignoreDate = 1;
    v.taskText = QStringLiteral("Позвонить маме");
    v.icon = 3;
    return v;
}

// The 26 lines of a valid file without their line ends; index n - 1 holds line n.
QStringList writtenLines()
{
    return SettingsWriter::lines(sample());
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTwentySixCrLfLines()
    {
        const QByteArray bytes = SettingsWriter::bytes(sample());
        // Equal counts of CR LF pairs and of line feeds mean that no bare line feed is in the
        // file.
        QCOMPARE(bytes.count("\r\n"), 26);
        QCOMPARE(bytes.count('\n'), 26);
        QVERIFY(bytes.endsWith("Icon=3\r\n"));
        QCOMPARE(SettingsText::lines(bytes).size(), 26);
    }

    void roundTripRestoresEverything()
    {
        const SettingsValues in = sample();
        // Reads over fresh defaults, not over the sample, so a value the file fails to carry does
        // not pass unnoticed by still being there.
        const auto r =
            SettingsReader::read(SettingsText::lines(SettingsWriter::bytes(in)), SettingsValues());
        QVERIFY(r.complete());
        const SettingsValues &out = r.values;
        QCOMPARE(out.isFul, in.isFul);
        QCOMPARE(out.toTray, in.toTray);
        QCOMPARE(out.alwaysOnTop, in.alwaysOnTop);
        QCOMPARE(out.scrollBars, in.scrollBars);
        QCOMPARE(out.snap, in.snap);
        QCOMPARE(out.skinOpacity, in.skinOpacity);
        QCOMPARE(out.textOpacity, in.textOpacity);
        QCOMPARE(out.autoSave, in.autoSave);
        QCOMPARE(out.textBackground, in.textBackground);
        QCOMPARE(out.textHeight, in.textHeight);
        QCOMPARE(out.textWidth, in.textWidth);
        QCOMPARE(out.left, in.left);
        QCOMPARE(out.top, in.top);
        QCOMPARE(out.openPage, in.openPage);
        QCOMPARE(out.taskEnabled, in.taskEnabled);
        QCOMPARE(out.taskName, in.taskName);
        QCOMPARE(out.taskDate, in.taskDate);
        QCOMPARE(out.taskTime, in.taskTime);
        QCOMPARE(out.taskType, in.taskType);
        QCOMPARE(out.ignoreDate, in.ignoreDate);
        QCOMPARE(out.taskText, in.taskText);
        QCOMPARE(out.icon, in.icon);
        // The skin line is read by the skin folder resolver, at the same column.
        QCOMPARE(SettingsText::field(SettingsWriter::lines(in)[15], 6, 500), in.skin);
    }

    void lineBreaksInValuesDoNotShiftLines()
    {
        SettingsValues v = sample();
        // Written as it stands, this text would make a 27th line and push Icon down by one. A
        // complete read with the icon still 3 shows that the value was kept to a single line.
        v.taskText = QStringLiteral("первая\r\nвторая");
        const auto r =
            SettingsReader::read(SettingsText::lines(SettingsWriter::bytes(v)), SettingsValues());
        QVERIFY(r.complete());
        QCOMPARE(r.values.icon, 3);
    }

    void windows1251FileReads()
    {
        QStringList lines = writtenLines();
        lines[14] = QStringLiteral("OpenPage=C:\\Заметки\\Главная страница.rtf");
        // No encoding is passed to SettingsText::lines(), so it has to tell from the bytes alone.
        // Cyrillic words in windows-1251 are runs of single high bytes, which do not form valid
        // UTF-8.
        QStringEncoder cp1251("windows-1251");
        QByteArray bytes;
        for (const QString &l : lines)
            bytes += QByteArray(cp1251.encode(l)) + "\r\n";
        const auto r = SettingsReader::read(SettingsText::lines(bytes), SettingsValues());
        QVERIFY(r.complete());
        QCOMPARE(r.values.openPage, QStringLiteral("C:\\Заметки\\Главная страница.rtf"));
    }

    void lfOnlyAndMissingLastEndRead()
    {
        QCOMPARE(SettingsText::lines("a\nb"), QStringList({"a", "b"}));
        // A line end closes a line and does not open the next, so the second pair closes an empty
        // line and the result is two entries, not three.
        QCOMPARE(SettingsText::lines("a\r\n\r\n"), QStringList({"a", ""}));
        QVERIFY(SettingsText::lines("").isEmpty());
    }

    void readRules_data()
    {
        // Counted from 1, as in the file. Failing rows name the step where reading stops and leave
        // check empty; the others expect Step::Done and name the value to compare.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("failedAt");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");

        // The key is not compared, only its length matters: XxYyZ= has six characters like IsFul=,
        // so the value is still found in column 7.
        QTest::newRow("same-length key") << 2 << "XxYyZ=1" << int(Step::Done) << "isFul"
                                         << "1";
        QTest::newRow("flag other digit is off") << 2 << "IsFul=7" << int(Step::Done) << "isFul"
                                                 << "0";
        QTest::newRow("flag letter fails") << 2 << "IsFul=x" << int(Step::Mode) << ""
                                           << "";
        QTest::newRow("top ending in a letter") << 4 << "Top=a" << int(Step::AlwaysOnTop) << ""
                                                << "";
        QTest::newRow("top dimmed") << 4 << "Top=2" << int(Step::Done) << "top"
                                    << "2";
        QTest::newRow("top above 2 fails") << 4 << "Top=3" << int(Step::AlwaysOnTop) << ""
                                           << "";
        QTest::newRow("opacity 5") << 7 << "SkinTransp=5" << int(Step::Done) << "skin"
                                   << "5";
        QTest::newRow("opacity 100") << 7 << "SkinTransp=100" << int(Step::Done) << "skin"
                                     << "100";
        // At most three characters are read, so 1000 gives 100. The 200 of the next row is read
        // whole and then clamped to 100.
        QTest::newRow("opacity 1000 reads 100")
            << 7 << "SkinTransp=1000" << int(Step::Done) << "skin"
            << "100";
        QTest::newRow("opacity 200 clamps") << 7 << "SkinTransp=200" << int(Step::Done) << "skin"
                                            << "100";
        QTest::newRow("opacity junk fails") << 8 << "TextTransp=abc" << int(Step::TextOpacity) << ""
                                            << "";
        QTest::newRow("autosave 3 fails") << 9 << "AutoSave=3" << int(Step::AutoSave) << ""
                                          << "";
        QTest::newRow("background red") << 10 << "TextBackgr=255" << int(Step::Done) << "back"
                                        << "255";
        QTest::newRow("background system")
            << 10 << "TextBackgr=-2147483633" << int(Step::Done) << "back"
            << "-2147483633";
        // One more than 2147483647, the largest signed 32-bit number, so the step fails instead of
        // wrapping round to a negative colour.
        QTest::newRow("background too big")
            << 10 << "TextBackgr=2147483648" << int(Step::Background) << ""
            << "";
        // One line gives two results: the text is clamped to 32500 while loadedTextHeight keeps
        // the 32600 of the file. The 40000 of the next row is beyond 32767, the largest signed
        // 16-bit number, and fails instead of being clamped.
        QTest::newRow("height clamps, loaded keeps")
            << 11 << "TextHeight=32600" << int(Step::Done) << "height"
            << "32500/32600";
        QTest::newRow("height over 16 bits fails")
            << 11 << "TextHeight=40000" << int(Step::TextHeight) << ""
            << "";
        QTest::newRow("width empty fails") << 12 << "TextWidth=" << int(Step::TextWidth) << ""
                                           << "";
        QTest::newRow("left signed") << 13 << "ProgramLeft=-450" << int(Step::Done) << "left"
                                     << "-450";
        QTest::newRow("left junk fails") << 13 << "ProgramLeft=12a" << int(Step::Position) << ""
                                         << "";
        // A text value may be empty where a number may not: the empty width above fails.
        QTest::newRow("page empty") << 15 << "OpenPage=" << int(Step::Done) << "page"
                                    << "";
        // The last character alone is the value, so 12 is taken as 2, while the single digit 5 is
        // refused as out of range.
        QTest::newRow("icon 12 reads 2") << 26 << "Icon=12" << int(Step::Done) << "icon"
                                         << "2";
        QTest::newRow("icon 5 fails") << 26 << "Icon=5" << int(Step::Icon) << ""
                                      << "";
        QTest::newRow("tray above 2 fails") << 3 << "ToTray=4" << int(Step::ToTray) << ""
                                            << "";
        QTest::newRow("task type junk fails") << 22 << "TaskType=x" << int(Step::TaskType) << ""
                                              << "";
        QTest::newRow("enabled zero") << 18 << "Enabled=0" << int(Step::Done) << "enabled"
                                      << "0";
    }

    void readRules()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(int, failedAt);
        QFETCH(QString, check);
        QFETCH(QString, expected);

        QStringList lines = writtenLines();
        // The other 25 lines stay valid, so a failure can only come from the line put in here.
        lines[line - 1] = text;
        const auto r = SettingsReader::read(lines, SettingsValues());
        QCOMPARE(int(r.failedAt), failedAt);
        const SettingsValues &v = r.values;
        // Turns values into text under the names used in the check column. The height entry joins
        // the clamped text and the loaded number with a slash, so one expected string covers both.
        const QMap<QString, QString> got{
            {"isFul", QString::number(v.isFul)},
            {"top", QString::number(v.alwaysOnTop)},
            {"skin", v.skinOpacity},
            {"back", QString::number(v.textBackground)},
            {"height", v.textHeight + u'/' + QString::number(r.loadedTextHeight)},
            {"left", QString::number(v.left)},
            {"page", v.openPage},
            {"icon", QString::number(v.icon)},
            {"enabled", QString::number(v.taskEnabled)},
        };
        if (!check.isEmpty())
            QCOMPARE(got.value(check), expected);
    }

    void failureKeepsWhatCameBefore()
    {
        QStringList lines = writtenLines();
        lines[1] = QStringLiteral("IsFul=1");
        lines[3] = QStringLiteral("Top=x");
        // Valid and switched on, but it comes after the bad Top line: the reader stops before it
        // and the default, off, stays. IsFul comes earlier and is kept.
        lines[4] = QStringLiteral("SBars=1");
        SettingsValues defaults;
        defaults.scrollBars = false;
        const auto r = SettingsReader::read(lines, defaults);
        QCOMPARE(r.failedAt, Step::AlwaysOnTop);
        QVERIFY(r.reached(Step::Mode));
        QVERIFY(!r.reached(Step::ScrollBars));
        QCOMPARE(r.values.isFul, true);
        QCOMPARE(r.values.scrollBars, false);
    }

    void emptyAndOverlongFiles()
    {
        QCOMPARE(SettingsReader::read({}, SettingsValues()).failedAt, Step::Mode);
        QStringList lines = writtenLines();
        lines << QStringLiteral("extra");
        QCOMPARE(SettingsReader::read(lines, SettingsValues()).failedAt, Step::Lines);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"

/*
 * Checks the rules that turn the text of a settings box into a number or into the text to keep.
 * Each function ending in _data fills a table, and the function of the same name without that
 * ending runs once per row. The clamp rules serve a box being edited and may leave it empty, while
 * the stored rules have to yield something that parses as a number. No widget is involved, so
 * plain strings are enough.
 */
#include "settings/FieldRules.h"

#include <QTest>

class TestFieldRules : public QObject
{
    Q_OBJECT
private slots:
    void int16_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "250" << 250 << true;
        QTest::newRow("blanks around") << "  250 " << 250 << true;
        // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, so rounding halves
        // upward would fail this row.
        QTest::newRow("half to even down") << "2.5" << 2 << true;
        QTest::newRow("half to even up") << "3.5" << 4 << true;
        QTest::newRow("comma separator") << "3,5" << 4 << true;
        // The lowest 16-bit value is accepted; 32768 in the next row is one past the highest,
        // 32767, and is refused rather than clamped.
        QTest::newRow("negative") << "-32768" << -32768 << true;
        QTest::newRow("too big") << "32768" << 0 << false;
        // In the rows that fail, the 0 only fills the column; int16() compares the value when ok
        // is true.
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("lone point") << "." << 0 << false;
        QTest::newRow("letters after") << "12a" << 0 << false;
    }
    void int16()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, ok);
        const auto v = FieldRules::int16(text);
        QCOMPARE(v.has_value(), ok);
        if (ok)
            QCOMPARE(*v, value);
    }

    void clamp_data()
    {
        QTest::addColumn<bool>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("opacity 150") << false << "150"
                                     << "100";
        QTest::newRow("opacity 50") << false << "50"
                                    << "50";
        QTest::newRow("opacity negative") << false << "-3"
                                          << "0";
        // The two kinds differ on empty text: an opacity stays empty, a size becomes the maximum,
        // 32500.
        QTest::newRow("opacity empty stays") << false << ""
                                             << "";
        QTest::newRow("size 40000") << true << "40000"
                                    << "32500";
        QTest::newRow("size empty") << true << ""
                                    << "32500";
        QTest::newRow("size lone point") << true << "."
                                         << "32500";
        QTest::newRow("size 4000") << true << "4000"
                                   << "4000";
    }
    void clamp()
    {
        QFETCH(bool, size);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(size ? FieldRules::clampSize(text) : FieldRules::clampOpacity(text), expected);
    }

    // What a box gives the settings file always reads back as a number.
    void stored_data()
    {
        QTest::addColumn<bool>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("opacity as typed") << false << "55"
                                          << "55";
        // The trailing point is kept as typed because "5." still reads as a number.
        QTest::newRow("opacity trailing point") << false << "5."
                                                << "5.";
        QTest::newRow("opacity empty") << false << ""
                                       << "100";
        QTest::newRow("opacity lone point") << false << "."
                                            << "100";
        // Text that is not a number as a whole is cut to its leading number, here "1".
        QTest::newRow("opacity two points") << false << "1..2"
                                            << "1";
        QTest::newRow("size as typed") << true << "4000"
                                       << "4000";
        QTest::newRow("size lone point") << true << "."
                                         << "32500";
        QTest::newRow("size empty") << true << ""
                                    << "32500";
    }
    void stored()
    {
        QFETCH(bool, size);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString s = size ? FieldRules::storedSize(text) : FieldRules::storedOpacity(text);
        QCOMPARE(s, expected);
        // Only the first three characters are parsed, so "32500" is checked as 325 and "5." as it
        // stands.
        QVERIFY(FieldRules::int16(s.left(3)).has_value());
    }

    // A box with no number in it stands for an opaque window, never an invisible one.
    void opacityValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 100;
        QTest::newRow("lone point") << "." << 100;
        // A typed zero is a number and stays 0; only text without a number falls back to 100.
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading number") << "40.." << 40;
    }
    void opacityValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(FieldRules::opacityValue(text), value);
    }
};

QTEST_GUILESS_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"

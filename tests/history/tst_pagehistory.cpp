#include "history/PageHistory.h"
#include "platform/FakeDesktop.h"

#include <QTemporaryDir>
#include <QTest>

// The page history: versions kept once each, thinned with age, held under the cap.
class TestPageHistory : public QObject
{
    Q_OBJECT
private slots:
    void thinning_data();
    void thinning();
    void identicalVersionsKeptOnce();
    void capLetsTheOldestGo();
};

void TestPageHistory::thinning_data()
{
    QTest::addColumn<QList<int>>("ageMinutes"); // newest first
    QTest::addColumn<QList<int>>("dropped");    // indexes let go

    const int hour = 60, day = 24 * 60;
    QTest::newRow("the two newest stay, even in one stretch") << QList<int>{0, 0} << QList<int>{};
    QTest::newRow("recent: one per five minutes")
        << QList<int>{0, 1, 12, 13, 14, 18} << QList<int>{4};
    QTest::newRow("a day back: one an hour")
        << QList<int>{0, 1, 2 * hour + 5, 2 * hour + 20, 2 * hour + 40, 5 * hour}
        << QList<int>{3, 4};
    QTest::newRow("months back: one a day")
        << QList<int>{0, 1, 10 * day, 10 * day + 30, 40 * day} << QList<int>{3};
    QTest::newRow("past the last day kept: gone")
        << QList<int>{0, 1, 89 * day, 92 * day, 200 * day} << QList<int>{3, 4};
    QTest::newRow("old ones as the two newest stay")
        << QList<int>{200 * day, 300 * day, 400 * day} << QList<int>{2};
}

void TestPageHistory::thinning()
{
    QFETCH(QList<int>, ageMinutes);
    QFETCH(QList<int>, dropped);
    // Noon on a day, so the stretches of a test do not straddle the clock's divisions.
    const QDateTime now(QDate(2026, 12, 14), QTime(12, 2, 0));
    QList<QDateTime> whens;
    for (int age : ageMinutes)
        whens << now.addSecs(-60 * qint64(age));
    QCOMPARE(PageHistory::thinned(whens, now, HistorySettings()), dropped);
}

void TestPageHistory::identicalVersionsKeptOnce()
{
    QTemporaryDir dir;
    FakeClock clock;
    PageHistory history(dir.path(), &clock);
    const QString page = QStringLiteral("Дела.rtf");
    QVERIFY(history.keep(page, "{\\rtf1 one}", PageHistory::Origin::SavedHere));
    clock.current = clock.current.addSecs(1);
    QVERIFY(history.keep(page, "{\\rtf1 one}", PageHistory::Origin::Outside));
    clock.current = clock.current.addSecs(1);
    QVERIFY(history.keep(page, "{\\rtf1 two}", PageHistory::Origin::Outside));
    const QList<PageHistory::Version> all = history.versions(page);
    QCOMPARE(all.size(), 2);
    QCOMPARE(PageHistory::read(all[0]), QByteArray("{\\rtf1 two}"));
    QCOMPARE(all[0].origin, PageHistory::Origin::Outside);
    QCOMPARE(all[1].origin, PageHistory::Origin::SavedHere);
    QCOMPARE(all[0].when, clock.current);
    // Any program opens them: plain RTF files.
    QVERIFY(all[0].path.endsWith(QStringLiteral(".rtf")));
    QCOMPARE(history.pages(), QStringList{page});
}

void TestPageHistory::capLetsTheOldestGo()
{
    QTemporaryDir dir;
    FakeClock clock;
    PageHistory history(dir.path(), &clock);
    HistorySettings settings;
    settings.capMegabytes = 1;
    history.setSettings(settings);
    const QByteArray chunk(300 * 1024, 'x');
    // Two pages, a version every hour: nothing thinned, so only the cap lets versions go.
    for (int i = 0; i < 4; ++i) {
        for (const char *page : {"a.rtf", "b.rtf"})
            QVERIFY(history.keep(QString::fromLatin1(page), chunk + QByteArray::number(i),
                                 PageHistory::Origin::SavedHere));
        clock.current = clock.current.addSecs(3600);
    }
    const QList<PageHistory::Version> a = history.versions(QStringLiteral("a.rtf"));
    const QList<PageHistory::Version> b = history.versions(QStringLiteral("b.rtf"));
    // The two newest of each page stay whatever the cap.
    QCOMPARE(a.size(), 2);
    QCOMPARE(b.size(), 2);
    QCOMPARE(PageHistory::read(a[0]), chunk + "3");
    QCOMPARE(PageHistory::read(a[1]), chunk + "2");
}

QTEST_GUILESS_MAIN(TestPageHistory)
#include "tst_pagehistory.moc"

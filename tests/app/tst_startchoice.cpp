#include "app/StartChoice.h"

#include <QTest>

using StartChoice::Outcome;

Q_DECLARE_METATYPE(StartChoice::Outcome)

namespace {

// The copy that holds the lock, on a clock of its own: the lock goes at `freeAt` (never when
// negative); it answers from `answersAt` on (never when negative); a silent copy that
// listens keeps a message until it ends.
struct Holder
{
    long long freeAt;
    long long answersAt;
    bool listensSilently;
    long long now = 0;
    int deliveries = 0;

    bool free() const { return freeAt >= 0 && now >= freeAt; }
    // The moment it ends within the next `ms`, or `now + ms`.
    long long until(int ms) const
    {
        return freeAt >= now && freeAt < now + ms ? freeAt : now + ms;
    }
    StartChoice::Ops ops()
    {
        StartChoice::Ops o;
        o.takeLock = [this] { return free(); };
        o.deliver = [this](int ms) {
            ++deliveries;
            if (free())
                return false;
            if (answersAt >= 0 && now >= answersAt) {
                now += 2;
                return true;
            }
            now = listensSilently ? until(ms) : now + 1;
            return false;
        };
        o.waitFree = [this](int ms) {
            now = until(ms);
            return free();
        };
        o.elapsedMs = [this] { return now; };
        return o;
    }
};

} // namespace

class TestStartChoice : public QObject
{
    Q_OBJECT
private slots:
    void choose_data()
    {
        QTest::addColumn<long long>("freeAt");
        QTest::addColumn<long long>("answersAt");
        QTest::addColumn<bool>("listensSilently");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<long long>("earliest"); // when the choice is made, at the soonest
        QTest::addColumn<long long>("latest");   // and at the latest
        QTest::newRow("lock free") << 0LL << -1LL << false << Outcome::Run << 0LL << 0LL;
        QTest::newRow("held and answering")
            << -1LL << 0LL << false << Outcome::HandedOver << 0LL << 10LL;
        QTest::newRow("held, still getting up, then answering")
            << -1LL << 1500LL << false << Outcome::HandedOver << 1500LL << 1800LL;
        // The copy ending after --quit or a crash: the start runs the moment the lock goes.
        QTest::newRow("held, silent, then released")
            << 3000LL << -1LL << false << Outcome::Run << 3000LL << 3000LL;
        QTest::newRow("held, listening silently, then released")
            << 3000LL << -1LL << true << Outcome::Run << 3000LL << 3000LL;
        QTest::newRow("released after a long while")
            << 19000LL << -1LL << false << Outcome::Run << 19000LL << 19000LL;
        QTest::newRow("silent and never released")
            << -1LL << -1LL << false << Outcome::NoAnswer << 20000LL << 20300LL;
        QTest::newRow("listening silently and never released")
            << -1LL << -1LL << true << Outcome::NoAnswer << 20000LL << 20300LL;
    }
    void choose()
    {
        QFETCH(long long, freeAt);
        QFETCH(long long, answersAt);
        QFETCH(bool, listensSilently);
        QFETCH(Outcome, outcome);
        QFETCH(long long, earliest);
        QFETCH(long long, latest);
        Holder holder{freeAt, answersAt, listensSilently};
        StartChoice::Timing timing;
        timing.patienceMs = 20000;
        QCOMPARE(StartChoice::choose(holder.ops(), timing), outcome);
        QVERIFY2(holder.now >= earliest && holder.now <= latest,
                 qPrintable(QString::number(holder.now)));
    }

    // A copy that took the message but is slow to answer is waited for, not asked again:
    // a second delivery would act twice (a toggle would undo itself).
    void messageSentOnce()
    {
        Holder holder{-1, -1, true};
        QCOMPARE(StartChoice::choose(holder.ops()), Outcome::NoAnswer);
        QCOMPARE(holder.deliveries, 1);
    }
};

QTEST_GUILESS_MAIN(TestStartChoice)
#include "tst_startchoice.moc"

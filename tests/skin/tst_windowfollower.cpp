#include "platform/FakeDesktop.h"
#include "skin/WindowFollower.h"

#include <QTest>

namespace {

// Text offset 20 x 40 px; the skin's visible part 400 x 300 px.
SkinLayout layout()
{
    SkinLayout l;
    l.textOffsetX = 300;
    l.textOffsetY = 600;
    l.visibleWidth = 6000;
    l.visibleHeight = 4500;
    return l;
}

} // namespace

class TestWindowFollower : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void skinFollowsText();
    void textFollowsSkin();
    void stoppedFollowsNothing();
    void textLeaderSnapsByItsOwnSize();
    void skinLeaderSnapsByVisibleSize();
    void bothLeadersWithSnappingSettle();
    void hiddenSkinKeepsItsPlace();

private:
    FakeDesktop m_desktop; // 1024 x 768 px, 15 twips per pixel
    QWidget *m_text = nullptr;
    QWidget *m_skin = nullptr;
    WindowFollower *m_follower = nullptr;
};

void TestWindowFollower::init()
{
    // Frameless like the program's windows, so that position and frame position agree.
    m_text = new QWidget(nullptr, Qt::FramelessWindowHint);
    m_skin = new QWidget(nullptr, Qt::FramelessWindowHint);
    m_text->setGeometry(300, 200, 320, 280);
    m_skin->setGeometry(0, 0, 420, 380);
    m_text->show();
    m_skin->show();
    m_follower = new WindowFollower(m_text, m_skin, &m_desktop);
    m_follower->setLayout(layout());
}

void TestWindowFollower::cleanup()
{
    delete m_follower;
    delete m_text;
    delete m_skin;
}

void TestWindowFollower::skinFollowsText()
{
    m_follower->startFormSinh();
    QCOMPARE(m_skin->pos(), QPoint(280, 160));
    m_text->move(400, 300);
    QTRY_COMPARE(m_skin->pos(), QPoint(380, 260));
    QCOMPARE(m_text->pos(), QPoint(400, 300));
}

void TestWindowFollower::textFollowsSkin()
{
    m_follower->startFormSinh2();
    QCOMPARE(m_text->pos(), QPoint(20, 40));
    m_skin->move(100, 50);
    QTRY_COMPARE(m_text->pos(), QPoint(120, 90));
}

void TestWindowFollower::stoppedFollowsNothing()
{
    m_follower->startFormSinh();
    m_follower->stopFormSinh();
    m_text->move(500, 400);
    QTest::qWait(10);
    QCOMPARE(m_skin->pos(), QPoint(280, 160));
    // Moving the follower does not move the leader.
    m_follower->startFormSinh();
    m_skin->move(10, 10);
    QTest::qWait(10);
    QCOMPARE(m_text->pos(), QPoint(500, 400));
}

void TestWindowFollower::textLeaderSnapsByItsOwnSize()
{
    m_follower->setSnapOn(true);
    m_follower->startFormSinh();
    m_text->move(10, 300); // 150 twips from the left edge
    QTRY_COMPARE(m_text->pos(), QPoint(0, 300));
    QTRY_COMPARE(m_skin->pos(), QPoint(-20, 260));
    // 5 px from the bottom edge by the text window's own height of 280 px.
    m_text->move(300, 768 - 280 - 5);
    QTRY_COMPARE(m_text->pos(), QPoint(300, 768 - 280));
    QTRY_COMPARE(m_skin->pos(), QPoint(280, 768 - 280 - 40));
}

void TestWindowFollower::skinLeaderSnapsByVisibleSize()
{
    m_follower->setSnapOn(true);
    m_follower->startFormSinh2();
    // The window is 420 px wide, but its visible 400 px end on the right edge.
    m_skin->move(1024 - 400 - 5, 100);
    QTRY_COMPARE(m_skin->pos(), QPoint(1024 - 400, 100));
    QTRY_COMPARE(m_text->pos(), QPoint(1024 - 400 + 20, 140));
}

void TestWindowFollower::bothLeadersWithSnappingSettle()
{
    // Each snap pulls its own leader to the left edge, where the other would move it away
    // again: the steps must not answer each other's moves.
    m_follower->setSnapOn(true);
    m_follower->startFormSinh();
    m_follower->startFormSinh2();
    m_text->move(5, 300);
    QTest::qWait(20);
    const QPoint text = m_text->pos();
    const QPoint skin = m_skin->pos();
    QCOMPARE(text - skin, QPoint(20, 40));
    QTest::qWait(20);
    QCOMPARE(m_text->pos(), text);
    QCOMPARE(m_skin->pos(), skin);
}

void TestWindowFollower::hiddenSkinKeepsItsPlace()
{
    m_skin->hide();
    m_follower->startFormSinh();
    m_text->move(600, 500);
    QTRY_COMPARE(m_skin->pos(), QPoint(580, 460));
    // One step run directly, as the settings reader's fallback does.
    m_follower->stopFormSinh();
    m_text->move(200, 200);
    m_follower->stepFormSinh();
    QCOMPARE(m_skin->pos(), QPoint(180, 160));
}

QTEST_MAIN(TestWindowFollower)
#include "tst_windowfollower.moc"

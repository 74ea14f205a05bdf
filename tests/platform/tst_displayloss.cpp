#include "platform/DisplayLoss.h"

#include <QTest>

#include <cerrno>
#include <unistd.h>

// What comes of the X connection breaking: the action once, on Qt's warning, and no
// process ended by a write to the dead connection before that warning comes.
class TestDisplayLoss : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void actsOnceOnTheLossWarning();
    void writeToAClosedPeerFails();

private:
    int m_losses = 0;
};

void TestDisplayLoss::initTestCase()
{
    DisplayLoss::install([this] { ++m_losses; });
}

void TestDisplayLoss::actsOnceOnTheLossWarning()
{
    qWarning("unrelated warning");
    QCOMPARE(m_losses, 0);
    qWarning("The X11 connection broke (error 1). Did the X11 server die?");
    QCOMPARE(m_losses, 1);
    // Xlib's word for the same loss may follow; the page is saved once.
    qWarning("The X11 connection broke: I/O error (code 1)");
    QCOMPARE(m_losses, 1);
}

// A socket whose other end is closed, as the X server's is when it dies: without the
// handler the test itself would end here.
void TestDisplayLoss::writeToAClosedPeerFails()
{
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);
    errno = 0;
    const char byte = 'x';
    QCOMPARE(::write(ends[1], &byte, 1), ssize_t(-1));
    QCOMPARE(errno, EPIPE);
    ::close(ends[1]);
}

QTEST_GUILESS_MAIN(TestDisplayLoss)
#include "tst_displayloss.moc"

#include "controls/DsButton.h"
#include "help/AboutBox.h"
#include "help/HTMLHelp.h"
#include "help/LinkLabel.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// The About box: its links, its two ways of closing and its help button.
class TestAboutBox : public QObject
{
    Q_OBJECT
private:
    FakeDesktop m_desktop;
    RecordedMessages m_messages;
    // Nothing is ever written here, so plumka.chm does not exist and the help button has to report
    // it.
    QTemporaryDir m_dir;

    // The caller owns the box. Slots keep it in a unique_ptr, except where Escape makes the box
    // delete itself; there a QPointer is used, as a second delete would crash.
    AboutBox *makeBox()
    {
        auto *box =
            new AboutBox(&m_desktop, &m_messages, m_dir.filePath(QStringLiteral("plumka.chm")));
        box->show();
        return box;
    }
    // A pointer move with no button down, as the window system delivers it.
    static void hover(QWidget *widget, QPoint pos)
    {
        // Sending the event directly means the widget has handled it when hover() returns,
        // wherever the real pointer is.
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    static bool looksHot(const LinkLabel *l)
    {
        return l->isHot() && l->font().underline() &&
               l->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
    }
    // Stricter than !looksHot(): flag, underline and colour must all be back. A link that lost its
    // underline but stayed blue is neither hot nor normal, and fails both checks.
    static bool looksNormal(const LinkLabel *l)
    {
        return !l->isHot() && !l->font().underline() &&
               l->palette().color(QPalette::WindowText) != QColor(0, 0, 255);
    }

private slots:
    void cleanup()
    {
        // QTest also calls this between the rows of a data-driven slot, so the second link row
        // starts with an empty list.
        m_desktop.opened.clear();
        m_messages.shown.clear();
    }

    // A link is shown only for an address that leads somewhere: the placeholder a build
    // gets without addresses of its own is no such address.
    void realAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("real");
        QTest::newRow("none") << "" << false;
        QTest::newRow("placeholder site") << "https://plumka.example.org/" << false;
        QTest::newRow("placeholder mail") << "support@plumka.example.org" << false;
        QTest::newRow("example.com") << "http://example.com" << false;
        QTest::newRow("a real site") << "https://plumka.org/" << true;
        QTest::newRow("a real site with a port") << "https://notes.example-plum.ru:8443/x" << true;
        QTest::newRow("a real mail") << "help@plumka.ru" << true;
    }
    void realAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, real);
        QCOMPARE(AboutBox::realAddress(address), real);
    }

    void linksOnlyForRealAddresses()
    {
        std::unique_ptr<AboutBox> box(makeBox());
        box->show();
        QCOMPARE(box->GoToSite->isVisible(), AboutBox::realAddress(AboutBox::siteAddress));
        QCOMPARE(box->Mail->isVisible(), AboutBox::realAddress(AboutBox::mailAddress));
    }

    void layoutAndNames()
    {
        std::unique_ptr<AboutBox> box(makeBox());
        QCOMPARE(box->objectName(), QStringLiteral("About"));
        QCOMPARE(box->windowTitle(), QStringLiteral("О программе..."));
        QCOMPARE(box->bHelp->caption(), QStringLiteral("Справка"));
        QCOMPARE(box->Command1->caption(), QStringLiteral("Закрыть"));
        QCOMPARE(box->GoToSite->text(), AboutBox::siteAddress);
        QCOMPARE(box->GoToSite->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(box->Mail->cursor().shape(), Qt::PointingHandCursor);
        // These labels are looked up by their text alone, so the test does not depend on which
        // member holds them.
        QStringList texts;
        for (const QLabel *l : box->findChildren<QLabel *>())
            texts << l->text();
        for (const char *t : {"записная книжка", "Версия", "1.6",
                              "Plumka в Интернете:", "Поддержка пользователей:"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
        QVERIFY(!box->Image1->pixmap().isNull());
        // Every caption fits its place.
        for (const QLabel *l : box->findChildren<QLabel *>())
            QVERIFY2(l->text().isEmpty() || l->sizeHint().width() <= l->width() + 1,
                     qPrintable(l->text()));
    }

    void escapeDiscardsCloseOnlyHides()
    {
        QPointer<AboutBox> box = makeBox();
        box->GoToSite->setHot(true);
        QTest::mouseClick(box->Command1, Qt::LeftButton);
        // The pointer is still set, so the button has hidden the box without deleting it.
        QVERIFY(box);
        QVERIFY(!box->isVisible());
        // Shown again, it is the same box as it was left.
        box->show();
        QVERIFY(looksHot(box->GoToSite));

        QTest::keyClick(box, Qt::Key_Escape);
        // The deletion may wait for the event loop, so the check is repeated until the pointer
        // turns null.
        QTRY_VERIFY(!box);
    }

    void escapeReachesTheBoxFromItsButtons()
    {
        QPointer<AboutBox> box = makeBox();
        box->Command1->setFocus();
        // The key goes to the button, not to the box, and so closes the box only if it is passed
        // on from the focused child.
        QTest::keyClick(box->Command1, Qt::Key_Escape);
        QTRY_VERIFY(!box);
    }

    void linksOpenThroughTheDesktop_data()
    {
        QTest::addColumn<bool>("site");
        QTest::addColumn<QString>("opened");
        QTest::newRow("GoToSite") << true << AboutBox::siteAddress;
        QTest::newRow("Mail") << false << "mailto:" + AboutBox::mailAddress;
    }
    void linksOpenThroughTheDesktop()
    {
        QFETCH(bool, site);
        QFETCH(QString, opened);
        std::unique_ptr<AboutBox> box(makeBox());
        LinkLabel *link = site ? box->GoToSite : box->Mail;
        // The link is made hot first; otherwise the looksNormal() check after the click would pass
        // without the click having restored anything.
        hover(link, QPoint(5, 5));
        QVERIFY(looksHot(link));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_desktop.opened, QStringList{opened});
        QVERIFY(looksNormal(link));
    }

    void movingOntoTheBackgroundRestoresBothLinks()
    {
        std::unique_ptr<AboutBox> box(makeBox());
        hover(box->GoToSite, QPoint(3, 3));
        // Moving from one link to the other does not restore the first, so both are hot at once
        // before the background is touched.
        hover(box->Mail, QPoint(3, 3));
        QVERIFY(looksHot(box->GoToSite) && looksHot(box->Mail));
        hover(box->background(), QPoint(box->background()->width() - 3, 3));
        QVERIFY(looksNormal(box->GoToSite));
        QVERIFY(looksNormal(box->Mail));
    }

    void helpButtonWithoutTheFileShowsTheMessage()
    {
        std::unique_ptr<AboutBox> box(makeBox());
        QTest::mouseClick(box->bHelp, Qt::LeftButton);
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(
            m_messages.shown.first().text.contains(m_dir.filePath(QStringLiteral("plumka.chm"))));
        // The help object is there after the failed attempt and keeps its path; only its window is
        // absent.
        QVERIFY(box->help());
        QCOMPARE(box->help()->CHMFile(), m_dir.filePath(QStringLiteral("plumka.chm")));
        QVERIFY(!box->help()->helpWindow());
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"

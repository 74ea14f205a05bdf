#include "PageFolder.h"
#include "pages/PageController.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

// Keys typed right after the new page's name: the window system may still send them to the
// input box, which Qt delivers once the box has been answered. They belong to the new page.
class TestNewPageKeys : public QObject
{
    Q_OBJECT
private slots:
    void keysLeftToTheAnsweredBoxReachTheNewPage_data();
    void keysLeftToTheAnsweredBoxReachTheNewPage();
};

void TestNewPageKeys::keysLeftToTheAnsweredBoxReachTheNewPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("accept");
    QTest::newRow("latin") << QStringLiteral("Shopping") << QStringLiteral("milkmilk") << true;
    QTest::newRow("cyrillic") << QStringLiteral("Покупки") << QStringLiteral("молоко") << true;
    // Cancelled: the page stays, and what follows is typed into it.
    QTest::newRow("cancel") << QString() << QStringLiteral("молоко") << false;
}

void TestNewPageKeys::keysLeftToTheAnsweredBoxReachTheNewPage()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    QFETCH(bool, accept);
    PageFolder folder;
    const QString mainFile = QStringLiteral("Главная страница.rtf");
    folder.write(mainFile, QStringLiteral("main text"));
    QWidget window;
    auto *text = new QTextEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecordedMessages messages;
    PageController pages(text, folder.dir.path(), &messages);
    pages.setCurrentPagePath(folder.path(mainFile));
    QVERIFY(pages.loadCurrentPage());
    pages.fillPageMenu();

    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QWindow *boxWindow = box->windowHandle();
        for (const QChar c : name)
            QTest::sendKeyEvent(QTest::Click, boxWindow, Qt::Key_unknown, QString(c), {});
        QTest::keyClick(boxWindow, accept ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        // Sent to the box's window before it closed, handled after: Qt's route for them.
        for (const QChar c : word)
            QTest::sendKeyEvent(QTest::Click, boxWindow, Qt::Key_unknown, QString(c), {});
        answered = true;
    });
    QCOMPARE(pages.newPage(), accept);
    QVERIFY(answered);

    if (accept) {
        QCOMPARE(pages.currentPagePath(), folder.path(name + QStringLiteral(".rtf")));
        QCOMPARE(text->toPlainText(), word);
        QCOMPARE(folder.read(mainFile), QStringLiteral("main text"));
        QVERIFY(pages.saveCurrentPage());
        QCOMPARE(folder.read(name + QStringLiteral(".rtf")), word);
    } else {
        QCOMPARE(pages.currentPagePath(), folder.path(mainFile));
        QCOMPARE(text->toPlainText(), word + QStringLiteral("main text"));
    }
    QVERIFY(text->hasFocus() || QApplication::focusWidget() == text);
    QVERIFY(messages.shown.isEmpty());
}

QTEST_MAIN(TestNewPageKeys)
#include "tst_newpagekeys.moc"

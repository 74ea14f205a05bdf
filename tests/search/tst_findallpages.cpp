#include "editing/EditKeys.h"
#include "editing/KeyTable.h"
#include "pages/PageController.h"
#include "pages/PageFolder.h"
#include "platform/Messages.h"
#include "search/FindAllPages.h"
#include "search/PageTextCache.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

Q_DECLARE_METATYPE(EditCommand)

namespace {

const QString mainFile = QStringLiteral("Главная страница.rtf");

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
}

} // namespace

class TestFindAllPages : public QObject
{
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void queryOpensTheMatch();
};

void TestFindAllPages::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<EditCommand>("command");

    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << QString() << EditCommand::Find;
    QTest::newRow("Ctrl+Shift+F") << int(Qt::Key_F) << ctrlShift << QString()
                                  << EditCommand::FindAllPages;
    // X11 sends the control code as the text, in a Cyrillic layout too.
    QTest::newRow("Ctrl+Shift+F on X11")
        << int(Qt::Key_F) << ctrlShift << QString(QChar(6)) << EditCommand::FindAllPages;
    QTest::newRow("Ctrl+Shift+Ф, Cyrillic layout")
        << 0x0424 << ctrlShift << QString(QChar(6)) << EditCommand::FindAllPages;
    QTest::newRow("Ctrl+Shift+T") << int(Qt::Key_T) << ctrlShift << QString() << EditCommand::Tray;
}

// The text window's key handler (which the skin window's keys go through as well).
void TestFindAllPages::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(EditCommand, command);
    QCOMPARE(KeyTable::commandFor(key, modifiers, text), command);

    QTextEdit edit;
    EditKeys keys;
    edit.installEventFilter(&keys);
    QSignalSpy spy(&keys, &EditKeys::command);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&edit, &press);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<EditCommand>(), command);
}

// From the query to the opened page: the open page is saved first, the match is selected
// and scrolled into view.
void TestFindAllPages::queryOpensTheMatch()
{
    PageFolder folder;
    folder.write(mainFile, QStringLiteral("main text"));
    folder.write(QStringLiteral("Альфа.rtf"), QStringLiteral("nothing here"));
    QString far;
    for (int i = 0; i < 300; ++i)
        far += QStringLiteral("строка %1\n").arg(i);
    folder.write(QStringLiteral("Бета.rtf"), far + QStringLiteral("Нашёл ЁЖИКА в лесу"));
    for (int i = 0; i < 40; ++i)
        folder.write(QStringLiteral("Страница %1.rtf").arg(i), QStringLiteral("текст %1").arg(i));

    QWidget window;
    QTextEdit *text = new QTextEdit(&window);
    window.resize(400, 300);
    text->resize(400, 300);
    RecordedMessages messages;
    PageController pages(text, folder.dir.path(), &messages);
    pages.setCurrentPagePath(folder.path(mainFile));
    pages.fillPageMenu();
    QVERIFY(pages.loadCurrentPage());
    window.show();
    // Unsaved text of the open page is searched as it stands and kept on leaving it.
    text->moveCursor(QTextCursor::End);
    text->insertPlainText(QStringLiteral(" и ежики"));

    FindAllPages *find = FindAllPages::open(&pages, text, &window, false);
    QCOMPARE(find->objectName(), QStringLiteral("FindAllPages"));
    QCOMPARE(find->windowTitle(), QStringLiteral("Поиск по всем страницам"));
    auto *query = find->findChild<QLineEdit *>(QStringLiteral("tQuery"));
    QVERIFY(query);
    // Query and Enter at once: the best match is opened once every page is read.
    typeText(query, QStringLiteral("ЕЖИК"));
    QTest::keyClick(query, Qt::Key_Return);
    QTRY_COMPARE(pages.currentPagePath(), folder.path(QStringLiteral("Бета.rtf")));
    QCOMPARE(folder.read(mainFile), QStringLiteral("main text и ежики"));
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("ЁЖИК"));
    QVERIFY(text->verticalScrollBar()->value() > 0);
    QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(!find->isVisible());

    // The window comes back with its query and rows, one per match with the line around
    // it; the arrow keys in the query box choose a row.
    QCOMPARE(FindAllPages::open(&pages, text, &window, false), find);
    QVERIFY(QTest::qWaitForWindowActive(find));
    QCOMPARE(query->selectedText(), QStringLiteral("ЕЖИК"));
    auto *list = find->findChild<QListView *>(QStringLiteral("lMatches"));
    QAbstractItemModel *rows = list->model();
    QTRY_COMPARE(rows->rowCount(), 2); // the page left is read again, as saved
    QCOMPARE(find->statusText(), QStringLiteral("Найдено страниц: 2"));
    QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("Бета: Нашёл ЁЖИКА в лесу"));
    QCOMPARE(rows->index(1, 0).data().toString(),
             QStringLiteral("Главная страница: main text и ежики"));
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::keyClick(query, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(query, Qt::Key_Return); // a row chosen opens at once
    QCOMPARE(pages.currentPagePath(), folder.path(mainFile));
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("ежик"));

    // A page name is a match too: the query opens that page as the page menu would.
    FindAllPages::open(&pages, text, &window, false);
    QVERIFY(QTest::qWaitForWindowActive(find));
    typeText(query, QStringLiteral("альф"));
    QTest::keyClick(query, Qt::Key_Return);
    QTRY_COMPARE(pages.currentPagePath(), folder.path(QStringLiteral("Альфа.rtf")));
    QCOMPARE(text->toPlainText(), QStringLiteral("nothing here"));

    // It goes with its owner and comes back with it; Escape closes it.
    FindAllPages::open(&pages, text, &window, false);
    window.hide();
    QVERIFY(!find->isVisible());
    window.show();
    QVERIFY(find->isVisible());
    QTest::keyClick(query, Qt::Key_Escape);
    QVERIFY(!find->isVisible());
}

QTEST_MAIN(TestFindAllPages)
#include "tst_findallpages.moc"

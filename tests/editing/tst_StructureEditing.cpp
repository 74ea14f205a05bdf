// Lists, checklists and tables in the text control: their keys, the click on a box and
// the menu items.
#include "editing/StructureEditing.h"
#include "text/RtfTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

class tst_StructureEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void clickOnTheBox();
    void tableItemsOnlyInATable();

private:
    QTextEdit *m_edit = nullptr;
    QMenu *m_menu = nullptr;
    StructureEditing *m_structure = nullptr;
};

void tst_StructureEditing::init()
{
    m_edit = new QTextEdit;
    m_menu = new QMenu;
    m_menu->addAction(QStringLiteral("copy"));
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuSeparator2"));
    m_menu->addAction(QStringLiteral("exit"));
    m_structure = new StructureEditing(m_edit, m_menu, m_edit);
    m_edit->resize(400, 300);
    m_edit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
}

void tst_StructureEditing::cleanup()
{
    delete m_edit;
    delete m_menu;
}

void tst_StructureEditing::keys_data()
{
    QTest::addColumn<QString>("typed"); // letters typed, B E G K with Ctrl+Shift, > Tab,
                                        // < Shift+Tab, | Enter
    QTest::addColumn<QString>("result");

    QTest::newRow("bullets go on, an empty item ends them")
        << "Ba|b||c" << QStringLiteral(u"\u2022 a\n\u2022 b\nc");
    QTest::newRow("numbers, a level in and out")
        << "Ea|>b|<c" << QStringLiteral("1. a\n  1. b\n2. c");
    QTest::newRow("checklist goes on, ticked by key, ended by Enter")
        << "Ga|bK||x" << QStringLiteral(u"\u2610 a\n\u2611 b\nx");
    QTest::newRow("Tab outside a list is a tab") << "a>b" << QStringLiteral("a\tb");
}

void tst_StructureEditing::keys()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    for (const QChar ch : typed) {
        switch (ch.unicode()) {
        case 'B': QTest::keyClick(m_edit, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier); break;
        case 'E': QTest::keyClick(m_edit, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier); break;
        case 'G': QTest::keyClick(m_edit, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier); break;
        case 'K': QTest::keyClick(m_edit, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); break;
        case '>': QTest::keyClick(m_edit, Qt::Key_Tab); break;
        case '<': QTest::keyClick(m_edit, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case '|': QTest::keyClick(m_edit, Qt::Key_Return); break;
        default: QTest::keyClicks(m_edit, QString(ch)); break;
        }
    }
    QCOMPARE(structure(*m_edit->document()), result);
}

void tst_StructureEditing::clickOnTheBox()
{
    QTextCursor c = m_edit->textCursor();
    c.insertText(QStringLiteral(u"\u2610 buy bread"));
    c.setPosition(5);
    m_edit->setTextCursor(c);
    QTextCursor box(m_edit->document());
    box.setPosition(1);
    const QRect end = m_edit->cursorRect(box);
    QTest::mouseClick(m_edit->viewport(), Qt::LeftButton, {}, QPoint(end.left() - 2, end.center().y()));
    QCOMPARE(m_edit->toPlainText(), QStringLiteral(u"\u2611 buy bread"));
    QCOMPARE(m_edit->textCursor().position(), 5); // the caret stays
    // A click on the text beside it is an ordinary click.
    QTextCursor word(m_edit->document());
    word.setPosition(8);
    QTest::mouseClick(m_edit->viewport(), Qt::LeftButton, {}, m_edit->cursorRect(word).center());
    QCOMPARE(m_edit->toPlainText(), QStringLiteral(u"\u2611 buy bread"));
}

void tst_StructureEditing::tableItemsOnlyInATable()
{
    QAction *insert = m_menu->findChild<QAction *>(QStringLiteral("mnuTableInsert"));
    QAction *addRow = m_menu->findChild<QAction *>(QStringLiteral("mnuTableAddRow"));
    QAction *removeColumn = m_menu->findChild<QAction *>(QStringLiteral("mnuTableRemoveColumn"));
    QVERIFY(insert && addRow && removeColumn);
    // The submenus stand before the separator of the tray and exit items.
    const QList<QAction *> items = m_menu->actions();
    QCOMPARE(items.at(1)->objectName(), QStringLiteral("mnuTable"));
    QCOMPARE(items.at(2)->objectName(), QStringLiteral("mnuLists"));

    const QPoint outside = m_edit->viewport()->mapToGlobal(QPoint(5, 5));
    m_structure->prepareMenu(outside);
    QVERIFY(!addRow->isEnabled());
    insert->trigger();
    QTest::keyClicks(m_edit, QStringLiteral("a"));
    QVERIFY(m_edit->textCursor().currentTable());
    m_structure->prepareMenu(m_edit->viewport()->mapToGlobal(m_edit->cursorRect().center()));
    QVERIFY(addRow->isEnabled());
    addRow->trigger();
    m_structure->prepareMenu(m_edit->viewport()->mapToGlobal(m_edit->cursorRect().center()));
    removeColumn->trigger();
    // A row after the cell of "a", then that cell's column gone: one column of three.
    QCOMPARE(structure(*m_edit->document()), QStringLiteral("\n[//]\n"));
}

QTEST_MAIN(tst_StructureEditing)
#include "tst_StructureEditing.moc"

#include "editing/PopupMenu.h"

#include <QSignalSpy>
#include <QTest>

// Needed for the EditCommand column of the data table as well as for reading the command from the
// recorded signal.
Q_DECLARE_METATYPE(EditCommand)

class TestPopupMenu : public QObject
{
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void submenu();
    void keyLabelsAreNoShortcuts();
};

void TestPopupMenu::items_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<EditCommand>("command");

    QTest::newRow("mnuCopy") << 0 << "mnuCopy" << " &Копировать\tCtrl+Ins" << true << EditCommand::Copy;
    QTest::newRow("mnuCut") << 1 << "mnuCut" << " В&ырезать\tShift+Del" << true << EditCommand::Cut;
    QTest::newRow("mnuPaste") << 2 << "mnuPaste" << " &Вставить\tShift+Ins" << true << EditCommand::Paste;
    QTest::newRow("mnuSeparator1") << 3 << "mnuSeparator1" << "" << false << EditCommand::None;
    QTest::newRow("mnuFull") << 4 << "mnuFull" << " Переключить &режим\tCtrl+S" << true << EditCommand::SwitchMode;
    QTest::newRow("mnuTop") << 5 << "mnuTop" << " &Настройки...\tCtrl+O" << true << EditCommand::Settings;
    QTest::newRow("mnuListProp") << 6 << "mnuListProp" << " &Свойства листа..." << false << EditCommand::SheetProperties;
    QTest::newRow("mnuFindAll") << 7 << "mnuFindAll" << "Найти на всех страницах...\tCtrl+Shift+F" << false
                                << EditCommand::FindAllPages;
    QTest::newRow("mnuChoosePage") << 8 << "mnuChoosePage" << "Выбрать страницу...\tCtrl+G" << false
                                   << EditCommand::ChoosePage;
    QTest::newRow("mnuExport") << 9 << "mnuExport" << "Экспорт..." << false << EditCommand::Export;
    QTest::newRow("mnuOther") << 10 << "mnuOther" << " &Дополнительно" << false << EditCommand::None;
    QTest::newRow("mnuAbout") << 11 << "mnuAbout" << " &О программе..." << false << EditCommand::About;
    QTest::newRow("mnuSeparator2") << 12 << "mnuSeparator2" << "" << false << EditCommand::None;
    QTest::newRow("mnuTray") << 13 << "mnuTray" << " В &трей\tCtrl+T" << true << EditCommand::Tray;
    QTest::newRow("mnuExit") << 14 << "mnuExit" << " Вы&ход\tCtrl+Q" << true << EditCommand::Exit;
}

// The items stand in this order, each named, captioned and pictured as the table says, and
// each reports its own command.
void TestPopupMenu::items()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, picture);
    QFETCH(EditCommand, command);

    PopupMenu menu;
    QCOMPARE(menu.objectName(), QStringLiteral("mnuPopup"));
    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), 15);
    QAction *action = actions.at(position);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->isSeparator(), text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(action->text(), text);
    QCOMPARE(!action->icon().isNull(), picture);

    QSignalSpy spy(&menu, &PopupMenu::command);
    action->trigger();
    QCOMPARE(spy.count(), command == EditCommand::None ? 0 : 1);
    if (command != EditCommand::None) {
        QCOMPARE(spy.at(0).at(0).value<EditCommand>(), command);
        QCOMPARE(menu.action(command), action);
    }
}

void TestPopupMenu::submenu()
{
    PopupMenu menu;
    // The submenu and the action that opens it have the same object name; the type given to
    // findChild tells them apart.
    auto *other = menu.findChild<QMenu *>(QStringLiteral("mnuOther"));
    QVERIFY(other);
    QCOMPARE(menu.findChild<QAction *>(QStringLiteral("mnuOther"))->menu(), other);

    // The three lists run in parallel by index, so a new entry needs a place in each. The empty
    // text at index 1 marks the separator.
    const QStringList names{"mnuPanel", "mc", "mnuCalc", "mnuDateTime", "mnuSep", "mnuClear"};
    const QStringList texts{"Панель настроек текста\tCtrl+P", "", "Посчитать выражение\tCtrl+D",
                            "Вставить дату и время", "Вставить разделитель\tCtrl+L", "Очистить все"};
    const QList<EditCommand> commands{EditCommand::FormattingPanel, EditCommand::None, EditCommand::Calculate,
                                      EditCommand::InsertDateTime, EditCommand::InsertSeparator,
                                      EditCommand::ClearAll};
    // The spy sits on the outer menu: commands chosen in the submenu have to come out through the
    // same signal.
    QSignalSpy spy(&menu, &PopupMenu::command);
    const QList<QAction *> actions = other->actions();
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->objectName(), names.at(i));
        QCOMPARE(actions.at(i)->isSeparator(), texts.at(i).isEmpty());
        if (!texts.at(i).isEmpty())
            QCOMPARE(actions.at(i)->text(), texts.at(i));
        if (commands.at(i) != EditCommand::None) {
            actions.at(i)->trigger();
            // Taking the record out empties the spy, so the next round sees only the signal of its
            // own action.
            QCOMPARE(spy.takeFirst().at(0).value<EditCommand>(), commands.at(i));
        }
    }
}

// The labels beside the captions name keys that the key table or the text control handle;
// the menu must not take them as well.
void TestPopupMenu::keyLabelsAreNoShortcuts()
{
    PopupMenu menu;
    // findChildren searches through all levels, so the actions of the submenu are covered too.
    const auto all = menu.findChildren<QAction *>();
    // A label behind a tab is only drawn, whereas a real shortcut would act on the key while the
    // menu is closed.
    for (const QAction *action : all)
        QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->objectName()));
}

QTEST_MAIN(TestPopupMenu)
#include "tst_PopupMenu.moc"

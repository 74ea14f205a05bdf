#include "access/AccessibleControls.h"
#include "controls/DsButton.h"
#include "editing/FindDialog.h"
#include "pages/ListPropDialog.h"
#include "pages/PageStore.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"
#include "scheduler/TaskWizard.h"
#include "settings/SettingsDialog.h"
#include "skin/ClockFace.h"
#include "skin/SkinWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

// What a screen reader reads from the program's windows: a role and a name for each
// window and control, and a press action on the painted buttons.
class TestAccessible : public QObject
{
    Q_OBJECT
private:
    FakeDesktop m_desktop;
    RecordedMessages m_messages;
    QTemporaryDir m_dir;
    std::unique_ptr<PageStore> m_store;
    std::unique_ptr<QTextEdit> m_findText;
    std::vector<std::unique_ptr<QWidget>> m_windows;

    QWidget *window(const QString &name) const
    {
        for (const auto &w : m_windows) {
            if (w->objectName() == name)
                return w.get();
        }
        return nullptr;
    }
    QWidget *control(const QString &path) const
    {
        const QStringList parts = path.split(u'/');
        QWidget *w = window(parts.at(0));
        if (w && parts.size() > 1)
            w = w->findChild<QWidget *>(parts.at(1));
        return w;
    }

private slots:
    void initTestCase()
    {
        AccessibleControls::install();
        m_store = std::make_unique<PageStore>(m_dir.path(), nullptr);
        m_findText = std::make_unique<QTextEdit>();
        m_windows.emplace_back(std::make_unique<TextWindow>(&m_desktop));
        m_windows.emplace_back(std::make_unique<SkinWindow>(&m_desktop));
        m_windows.emplace_back(std::make_unique<SettingsDialog>(nullptr, QStringList{"/"}));
        m_windows.emplace_back(std::make_unique<TaskWizard>(TaskTexts(), &m_messages));
        m_windows.emplace_back(std::make_unique<FindDialog>(m_findText.get()));
        m_windows.emplace_back(std::make_unique<ListPropDialog>(m_store.get()));
        static_cast<SkinWindow *>(window(QStringLiteral("Full")))->clock()->setText("13:28:38");
    }

    void rolesAndNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const int window = QAccessible::Window;
        const int dialog = QAccessible::Dialog;
        const int button = QAccessible::Button;
        const int edit = QAccessible::EditableText;
        QTest::newRow("text window") << "First" << window << "Plumka";
        QTest::newRow("page text") << "First/mText" << edit << "Текст страницы";
        QTest::newRow("skin window") << "Full" << window << "Plumka";
        QTest::newRow("skin page button") << "Full/bList" << button << "Страницы";
        QTest::newRow("skin exit button") << "Full/Exit1" << button << "Выход";
        QTest::newRow("skin clock") << "Full/Clock" << int(QAccessible::StaticText) << "13:28:38";
        QTest::newRow("settings") << "Settings" << dialog << "Настройки";
        QTest::newRow("Да") << "Settings/Command1" << button << "Да";
        QTest::newRow("defaults") << "Settings/bSetDefault" << button
                                  << "Установить настройки по умлочанию";
        QTest::newRow("skin opacity") << "Settings/fTranspFull" << edit << "Прозрачность шкуры:";
        QTest::newRow("its spinner") << "Settings/FlatScrollBar1" << int(QAccessible::ScrollBar)
                                     << "Прозрачность шкуры:";
        QTest::newRow("text width") << "Settings/fFullWidth" << edit << "Ширина:";
        QTest::newRow("skin folders") << "Settings/Dir1" << int(QAccessible::Tree)
                                      << "Выберите папку со скином:";
        QTest::newRow("wizard") << "TaskWizard" << dialog << "Планировщик: Создание задания";
        QTest::newRow("task name") << "TaskWizard/tTName" << edit << "Название задания:";
        QTest::newRow("task time") << "TaskWizard/TaskTime" << edit << "Время выполнения задания";
        QTest::newRow("Готово") << "TaskWizard/bNext" << button << "Готово";
        QTest::newRow("find") << "fFind" << dialog << "Найти...";
        QTest::newRow("find text") << "fFind/FindString" << edit << "Найти:";
        QTest::newRow("replace text") << "fFind/RepString" << edit << "Заменить на:";
        QTest::newRow("Искать") << "fFind/bStart" << button << "Искать";
        QTest::newRow("Закрыть") << "fFind/bCancel" << button << "Закрыть";
        QTest::newRow("sheet name") << "fListProp/lLName" << edit << "Название:";
    }

    void rolesAndNames()
    {
        QFETCH(QString, path);
        QFETCH(int, role);
        QFETCH(QString, name);
        QWidget *w = control(path);
        QVERIFY2(w, qPrintable(path));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QString read = iface->text(QAccessible::Name);
        read.remove(u'&');
        QCOMPARE(read, name);
    }

    // The press action does what a click does, and only on a button that can be used.
    void dsButtonPress()
    {
        DsButton b(QStringLiteral("Да"));
        QSignalSpy clicked(&b, &DsButton::clicked);
        QAccessibleActionInterface *actions =
            QAccessible::queryAccessibleInterface(&b)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
        b.setEnabled(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);

        DsButton toggle(QStringLiteral("Жирный"));
        toggle.setToggle(true);
        QAccessible::queryAccessibleInterface(&toggle)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(toggle.value());
    }

    // A skin button's press runs the button's own action: the page button opens the page
    // menu beside itself, the others their release action.
    void skinButtonPress()
    {
        auto *full = static_cast<SkinWindow *>(window(QStringLiteral("Full")));
        QSignalSpy pages(full, &SkinWindow::pageMenuRequested);
        QSignalSpy exit(full, &SkinWindow::exitRequested);
        QSignalSpy copy(full, &SkinWindow::copyRequested);
        const auto press = [](QWidget *w) {
            QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        };
        press(full->button(SkinButtonId::List));
        press(full->button(SkinButtonId::Exit));
        press(full->button(SkinButtonId::Copy));
        QCOMPARE(pages.count(), 1);
        QCOMPARE(exit.count(), 1);
        QCOMPARE(copy.count(), 1);
        SkinButton *list = full->button(SkinButtonId::List);
        QCOMPARE(pages.at(0).at(0).toPoint(), list->mapToGlobal(QPoint(0, list->height())));
    }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"

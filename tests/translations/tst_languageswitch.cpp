#include "controls/DsButton.h"
#include "editing/FindDialog.h"
#include "editing/PopupMenu.h"
#include "help/AboutBox.h"
#include "help/HelpViewer.h"
#include "pages/LinkQuestion.h"
#include "pages/ListPropDialog.h"
#include "pages/PageController.h"
#include "pages/PageStore.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"
#include "platform/QtTranslations.h"
#include "scheduler/SchedulerTab.h"
#include "search/FindAllPages.h"
#include "skin/SkinWindow.h"
#include "scheduler/TaskWizard.h"
#include "settings/FormattingPanel.h"
#include "settings/SettingsDialog.h"
#include "tray/TrayMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {

QString actionText(const QMenu *menu, const char *name)
{
    const auto *a = menu->findChild<QAction *>(QString::fromLatin1(name));
    return a ? a->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

// A few captions of each window, made in whatever language is installed now.
QMap<QString, QString> captions()
{
    QMap<QString, QString> c;
    QTemporaryDir folder;
    FakeDesktop desktop;
    RecordedMessages messages;

    SettingsDialog settings;
    c[QStringLiteral("settings title")] = settings.windowTitle();
    c[QStringLiteral("settings tab")] = settings.tabs->tabText(0);
    c[QStringLiteral("settings check box")] = settings.cToTray->text();
    c[QStringLiteral("settings button")] = settings.Command1->caption();
    c[QStringLiteral("scheduler switch")] = settings.cTaskOn->text();

    QTextEdit text;
    FindDialog find(&text);
    c[QStringLiteral("find title")] = find.windowTitle();
    c[QStringLiteral("find start")] = find.findChild<DsButton *>(QStringLiteral("bStart"))->caption();

    PopupMenu popup;
    c[QStringLiteral("context menu copy")] = actionText(&popup, "mnuCopy");
    c[QStringLiteral("context menu exit")] = actionText(&popup, "mnuExit");

    TrayMenu tray;
    c[QStringLiteral("tray restore")] = tray.nmuRestore->text();

    AboutBox about(&desktop, &messages, folder.filePath(QStringLiteral("plumka.chm")));
    c[QStringLiteral("about title")] = about.windowTitle();
    c[QStringLiteral("about help")] = about.bHelp->caption();

    HelpViewer help(&desktop);
    c[QStringLiteral("help title")] = help.windowTitle();

    TaskWizard wizard(TaskTexts(), &messages);
    c[QStringLiteral("wizard title")] = wizard.windowTitle();
    c[QStringLiteral("wizard action")] = wizard.findChild<QComboBox *>(QStringLiteral("TaskType"))->itemText(1);

    FormattingPanel panel;
    c[QStringLiteral("panel title")] = panel.windowTitle();
    c[QStringLiteral("panel tip")] = panel.Toolbar1->actions().value(0)->toolTip();

    QTextDocument document;
    PageStore store(folder.path(), &document);
    ListPropDialog properties(&store);
    c[QStringLiteral("page properties title")] = properties.windowTitle();

    SkinWindow skin(&desktop);
    c[QStringLiteral("skin button tip")] = skin.findChild<QWidget *>(QStringLiteral("Cut"))->toolTip();
    LinkQuestion link(&desktop, &text);
    for (const QLabel *label : link.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            c[QStringLiteral("link question")] = label->text();
    }
    PageController pages(&text, folder.path(), &messages);
    FindAllPages all(&pages, &text);
    c[QStringLiteral("search all pages title")] = all.windowTitle();
    return c;
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        const auto row = [](const char *key, const char *russian, const char *english) {
            QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(russian)
                               << QString::fromUtf8(english);
        };
        row("settings title", "Настройки", "Settings");
        row("settings tab", "  Общие   ", "  General   ");
        row("settings check box", "Загрузка в трей", "Start in the tray");
        row("settings button", "Да", "Yes");
        row("scheduler switch", "Планировщик включен", "Scheduler on");
        row("find title", "Найти...", "Find...");
        row("find start", "Искать", "Find");
        row("context menu copy", " &Копировать\tCtrl+Ins", " &Copy\tCtrl+Ins");
        row("context menu exit", " Вы&ход\tCtrl+Q", " E&xit\tCtrl+Q");
        row("tray restore", "  Восстановить", "  Restore");
        row("about title", "О программе...", "About...");
        row("about help", "Справка", "Help");
        row("help title", "Справка Plumka", "Plumka Help");
        row("wizard title", "Планировщик: Создание задания", "Scheduler: New Task");
        row("wizard action", "Вывести сообщение", "Show a message");
        row("panel title", "Панель инструментов", "Toolbar");
        row("panel tip", "Выранвивание по левому краю", "Align left");
        row("page properties title", "Свойства листа", "Page Properties");
        row("skin button tip", "Вырезать", "Cut");
        row("link question", "Перейти по выделенной гиперссылке?", "Open the selected link?");
        row("search all pages title", "Поиск по всем страницам", "Search All Pages");
    }
    // The windows are made in Russian with no translation, in English with the built
    // one, and in Russian again when the language is switched back.
    void captions()
    {
        QFETCH(QString, key);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QtTranslations translations({QStringLiteral(PLUMKA_QM_DIR)});
        QCOMPARE(::captions().value(key), russian);
        QVERIFY(translations.install(QStringLiteral("en")));
        QCOMPARE(::captions().value(key), english);
        QVERIFY(translations.install(QStringLiteral("ru")));
        QCOMPARE(::captions().value(key), russian);
    }
    // Qt's own dialogs speak the same language.
    void qtDialogsFollow()
    {
        QtTranslations translations({QStringLiteral(PLUMKA_QM_DIR)});
        QVERIFY(translations.install(QStringLiteral("ru")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
        QVERIFY(translations.install(QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"

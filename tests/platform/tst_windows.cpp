#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/FakeWindowHints.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowHints.h"
#include "platform/WindowRules.h"
#include "skin/SkinWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace WindowRules;

namespace {

// A program window the user may be working in, with a field that takes the keyboard.
std::unique_ptr<QWidget> window(const QString &name, const QRect &place)
{
    auto w = std::make_unique<QWidget>(nullptr, Qt::Tool);
    w->setObjectName(name);
    auto *field = new QLineEdit(w.get());
    (new QVBoxLayout(w.get()))->addWidget(field);
    w->setGeometry(place);
    w->show();
    return w;
}

// Runs `look` at the box while it is open, then closes it.
void whileOpen(const std::function<void(QMessageBox *)> &look)
{
    QTimer::singleShot(0, [look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        look(box);
        box->accept();
    });
}

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT
private slots:
    // What the window manager is asked for: no window can be minimised or maximised (a
    // minimised dialog took its owner along and never came back); the close button as
    // each window has it; a dialog's type, a toolbar's for the panel; the text and skin
    // windows ordinary ones without any frame, out of the task list. Checked against what
    // the desktops do with a window of that kind: KWin hides the utility, toolbar and menu
    // windows of a program that is not active; i3 and sway float a dialog, a utility or a
    // toolbar window, and an ordinary one only when its size is fixed.
    void rules_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("apart");
        QTest::addColumn<bool>("hiddenByKWin");
        const QByteArray dialog = dialogType;
        QTest::newRow("text window") << "First" << false << false << QByteArray(normalType)
                                     << false << false;
        QTest::newRow("skin window") << "Full" << false << false << QByteArray(normalType)
                                     << false << false;
        QTest::newRow("settings") << "Settings" << true << false << dialog << false << false;
        QTest::newRow("wizard") << "TaskWizard" << true << true << dialog << false << false;
        QTest::newRow("about") << "About" << true << true << dialog << false << false;
        QTest::newRow("find") << "fFind" << true << true << dialog << true << false;
        QTest::newRow("find on all pages")
            << "FindAllPages" << true << true << dialog << true << false;
        QTest::newRow("page properties") << "fListProp" << true << true << dialog << false << false;
        QTest::newRow("link question") << "frmQuest" << true << true << dialog << false << false;
        QTest::newRow("recovery question")
            << "frmRecover" << true << true << dialog << false << false;
        QTest::newRow("input box") << "InputBox" << true << true << dialog << false << false;
        QTest::newRow("message box") << "MessageBox" << true << true << dialog << false << false;
        QTest::newRow("formatting panel")
            << "Panel1" << true << true << QByteArray(toolbarType) << true << true;
    }
    void rules()
    {
        QFETCH(QString, window);
        QFETCH(bool, framed);
        QFETCH(bool, close);
        QFETCH(QByteArray, type);
        QFETCH(bool, apart);
        QFETCH(bool, hiddenByKWin);
        const std::optional<Rule> rule = forWindow(window);
        QVERIFY(rule);
        QCOMPARE(rule->functions & (FuncMinimise | FuncMaximise), 0u);
        QCOMPARE(rule->decorations & (DecorMinimise | DecorMaximise), 0u);
        QCOMPARE(bool(rule->functions & FuncMove), framed);
        QCOMPARE(bool(rule->functions & FuncClose), close);
        QCOMPARE(bool(rule->decorations & DecorTitle), framed);
        // Without a frame, nothing at all: i3 and KWin then draw no border either.
        if (!framed)
            QCOMPARE(rule->decorations, 0u);
        QCOMPARE(rule->type, type);
        QCOMPARE(rule->apartFromOwner, apart);
        // Only the windows without a frame stay out of the task list, as before.
        QCOMPARE(rule->skipTaskbar, !framed);
        const bool kwinHides = rule->type == "_NET_WM_WINDOW_TYPE_UTILITY" ||
                               rule->type == "_NET_WM_WINDOW_TYPE_TOOLBAR" ||
                               rule->type == "_NET_WM_WINDOW_TYPE_MENU";
        QCOMPARE(kwinHides, hiddenByKWin);
    }

    // The text and skin windows are windows of their own: a Qt tool window would be a
    // utility window standing over the program's hidden leader window, which KWin hides
    // as soon as another program is active. Their size is fixed, so tiling managers float
    // them where they ask to be.
    void borderlessWindowsStandAlone()
    {
        FakeDesktop desktop;
        TextWindow first(&desktop);
        SkinWindow full(&desktop);
        for (QWidget *w : {static_cast<QWidget *>(&first), static_cast<QWidget *>(&full)}) {
            QCOMPARE(w->windowType(), Qt::Window);
            QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(!w->parentWidget());
            QCOMPARE(w->minimumSize(), w->maximumSize());
        }
        first.setSizeTwips(4500, 3000);
        QCOMPARE(first.minimumSize(), QSize(300, 200));
        QCOMPARE(first.maximumSize(), QSize(300, 200));
    }

    // The box stands over the window the user was working in, centred on it, and that
    // window has the keyboard again when it closes.
    void boxBelongsToTheActiveWindow()
    {
        MessageBoxes boxes;
        const auto first = window(QStringLiteral("First"), QRect(10, 10, 200, 150));
        const auto wizard = window(QStringLiteral("TaskWizard"), QRect(300, 200, 380, 300));
        QApplication::setActiveWindow(wizard.get());
        QTRY_COMPARE(QApplication::activeWindow(), wizard.get());
        whileOpen([&](QMessageBox *box) {
            QCOMPARE(box->parentWidget(), wizard.get());
            QVERIFY(qAbs(box->frameGeometry().center().x() -
                         wizard->frameGeometry().center().x()) <= 1);
            QVERIFY(qAbs(box->frameGeometry().center().y() -
                         wizard->frameGeometry().center().y()) <= 1);
        });
        boxes.show(Messages::Warning, QStringLiteral("Plumka"),
                   QStringLiteral("Введите все необходимые данные"));
        QTRY_COMPARE(QApplication::activeWindow(), wizard.get());
    }

    // No window is on screen (the program is in the tray): the box is whole on the screen.
    void boxWithoutOwnerIsOnScreen()
    {
        MessageBoxes boxes;
        whileOpen([](QMessageBox *box) {
            QVERIFY(!box->parentWidget());
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY2(screen.contains(box->frameGeometry()), "box is off the screen");
            QVERIFY(box->frameGeometry().topLeft() != QPoint(0, 0));
        });
        boxes.show(Messages::Information, QStringLiteral("Plumka (планировщик)"),
                   QStringLiteral("Резервная копия создана"));
    }

    // The whole text is seen: a long path, a word wider than the box may be.
    void boxFitsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("long path") << QStringLiteral(
            "Не удалось создать папку программы\n/home/user/.local/share/plumka/"
            "очень-длинное-имя-папки/ещё/и/ещё/глубже/папка\n(Permission denied)");
        QTest::newRow("unbreakable word")
            << (QStringLiteral("Файл страницы стал ссылкой на файл вне папки программы:\n/home/") +
                QString(300, QLatin1Char('x')) + QStringLiteral(".rtf\nТуда программа не пишет."));
    }
    void boxFitsItsText()
    {
        QFETCH(QString, text);
        MessageBoxes boxes;
        whileOpen([&](QMessageBox *box) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            QVERIFY2(label->minimumSizeHint().width() <= label->width(),
                     qPrintable(QStringLiteral("a word needs %1 of %2")
                                    .arg(label->minimumSizeHint().width())
                                    .arg(label->width())));
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
            QVERIFY(box->rect().contains(label->geometry()));
            QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
            QString shown = label->text();
            shown.remove(QChar(0x200B));
            QCOMPARE(shown, text);
        });
        boxes.show(Messages::Warning, QStringLiteral("Ошибка"), text);
    }

    // A task message, a page name or a path is shown as the user typed it.
    void boxTextIsPlain_data()
    {
        QTest::addColumn<bool>("question");
        QTest::newRow("message") << false;
        QTest::newRow("question") << true;
    }
    void boxTextIsPlain()
    {
        QFETCH(bool, question);
        MessageBoxes boxes;
        const QString text = QStringLiteral("Привет <b>жирный</b>");
        whileOpen([&](QMessageBox *box) {
            QCOMPARE(box->textFormat(), Qt::PlainText);
            const auto labels = box->findChildren<QLabel *>();
            const bool shown = std::any_of(labels.cbegin(), labels.cend(), [&](QLabel *l) {
                return l->text() == text && l->textFormat() == Qt::PlainText;
            });
            QVERIFY(shown);
        });
        if (question)
            boxes.ask(QStringLiteral("Plumka"), text);
        else
            boxes.show(Messages::Information, QStringLiteral("Plumka"), text);
    }

    // Every command that shows a window brings a minimised one back, and asks the window
    // manager to raise it.
    void bringForwardDeiconifies()
    {
        FakeWindowHints manager;
        WindowHints::install(&manager);
        const auto dialog = window(QStringLiteral("Settings"), QRect(100, 100, 200, 100));
        dialog->setWindowState(Qt::WindowMinimized);
        QVERIFY(dialog->isMinimized());
        WindowHints::bringForward(dialog.get());
        QVERIFY(!dialog->isMinimized());
        QVERIFY(dialog->isVisible());
        dialog->hide();
        WindowHints::bringForward(dialog.get());
        QVERIFY(dialog->isVisible());
        QCOMPARE(manager.activated.size(), 2);
        QCOMPARE(manager.activated.first().data(), dialog.get());
        WindowHints::install(nullptr);
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"

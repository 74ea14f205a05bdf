#include "app/Program.h"
#include "DefaultSkin.h"
#include "help/AboutBox.h"
#include "help/HelpFile.h"
#include "help/ChmBrowser.h"
#include "help/HelpViewer.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeAutostart.h"
#include "platform/FakeDesktop.h"
#include "platform/FakeTrayHost.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Grants the lock every time, so that start() is not turned away because of another running copy.
class FreeLock : public InstanceLock
{
public:
    bool acquire(const QString &) override { return true; }
};
} // namespace

// F1 in any of the program's windows opens the help window; Escape closes it.
class TestHelpKey : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    FakeDesktop m_desktop;
    RecordedMessages m_messages;
    FreeLock m_lock;
    FakeClock m_clock;
    FakeTrayHost m_tray;
    FakeAutostart m_autostart;
    // Declared last so that it is destroyed first, while the fakes its platform points to are
    // still alive.
    std::unique_ptr<Program> m_program;

    // Hidden viewers are left out, so an empty list means no help on screen, not that no viewer
    // exists.
    static QList<HelpViewer *> helpWindows()
    {
        QList<HelpViewer *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<HelpViewer *>(w); v && v->isVisible())
                found << v;
        return found;
    }

    // The control that has the keys in each window F1 is tried in.
    QWidget *keyTarget(const QString &window)
    {
        if (window == "First")
            return m_program->textWindow()->text();
        if (window == "Settings") {
            m_program->settingsDialog()->show();
            // An input field inside the dialog, so F1 is tried from a child control and not from
            // the window itself.
            return m_program->settingsDialog()->fTranspFull;
        }
        m_program->showAbout();
        return m_program->aboutBox();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(copyDefaultSkin(m_dir.path()));
        QVERIFY(QFile::copy(QStringLiteral(PLUMKA_HELP_FILE), m_dir.filePath("plumka.chm")));
    }

    void init()
    {
        Program::Platform platform{&m_desktop, &m_messages, &m_lock, &m_clock, nullptr, &m_tray};
        platform.autostart = &m_autostart;
        m_program = std::make_unique<Program>(platform, m_dir.path());
        QCOMPARE(m_program->start(), Startup::Running);
    }

    void cleanup()
    {
        // Loops over a list taken beforehand, which deleting a viewer does not disturb. The
        // recorded messages outlive the program and are cleared so that the next test counts only
        // its own.
        for (HelpViewer *v : helpWindows())
            delete v;
        m_program.reset();
        m_messages.shown.clear();
    }

    void f1OpensHelpEscapeClosesIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("text window") << "First";
        QTest::newRow("settings dialog") << "Settings";
        QTest::newRow("About box") << "About";
    }

    void f1OpensHelpEscapeClosesIt()
    {
        QFETCH(QString, window);
        QWidget *target = keyTarget(window);
        QCOMPARE(target->window()->objectName(), window);
        QVERIFY(helpWindows().isEmpty());

        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(helpWindows().size(), 1);
        // Guarded, so that it turns null when the window is deleted; the last check relies on this
        // and would fail if Escape merely hid the window.
        QPointer<HelpViewer> help = helpWindows().first();
        QCOMPARE(help->fileName(), m_dir.filePath("plumka.chm"));
        QVERIFY(m_messages.shown.isEmpty());
        // F1 again, from the help window itself, brings the same window forward.
        QTest::keyClick(help->page(), Qt::Key_F1);
        QCOMPARE(helpWindows(), QList<HelpViewer *>{help.data()});

        // Escape is the help window's own key, pressed while it is the active window.
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->page(), Qt::Key_Escape);
        QTRY_VERIFY(!help);
    }

    void f1WithoutHelpFileTellsWhereItWasExpected()
    {
        const QString path = m_dir.filePath("plumka.chm");
        QVERIFY(QFile::rename(path, path + ".away"));
        // Nothing installed either: the user is told, in Russian, where help was looked for.
        QTemporaryDir nothingInstalled;
        m_program->setInstalledDir(nothingInstalled.path());
        QTest::keyClick(m_program->textWindow()->text(), Qt::Key_F1);
        QVERIFY(helpWindows().isEmpty());
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown.first().text, HelpFile::missingText(m_dir.path()));
        QVERIFY(m_messages.shown.first().text.contains(m_dir.path()));
        // The installed help serves a folder without its own.
        QDir share(nothingInstalled.path());
        QVERIFY(share.mkpath(QStringLiteral("share/plumka")));
        QVERIFY(QFile::copy(path + ".away", share.filePath(QStringLiteral("share/plumka/plumka.chm"))));
        QVERIFY(share.mkdir(QStringLiteral("bin")));
        m_program->setInstalledDir(share.filePath(QStringLiteral("bin")));
        QTest::keyClick(m_program->textWindow()->text(), Qt::Key_F1);
        QVERIFY(QFile::rename(path + ".away", path));
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(helpWindows().first()->fileName(),
                 QDir::cleanPath(share.filePath(QStringLiteral("share/plumka/plumka.chm"))));
        QCOMPARE(m_messages.shown.size(), 1);
    }
};

QTEST_MAIN(TestHelpKey)
#include "tst_helpkey.moc"

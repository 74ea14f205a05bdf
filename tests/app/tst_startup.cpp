#include "app/Program.h"
#include "app/SettingsWriter.h"
#include "controls/DsButton.h"
#include "pages/PageController.h"
#include "pages/RichTextEdit.h"
#include "pages/TextWindow.h"
#include "platform/FakeDesktop.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "settings/FolderTree.h"
#include "settings/NumberBox.h"
#include "settings/SettingsDialog.h"
#include "settings/SkinChooser.h"
#include "skin/SkinWindow.h"

#include <QFocusEvent>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FakeLock : public InstanceLock
{
public:
    bool free = true;
    bool acquire(const QString &) override { return free; }
};

const QString mainPage = QStringLiteral("Главная страница.rtf");
const QString pageError = QStringLiteral("Имя файла указано не верно");
const QString unexpected =
    QStringLiteral("Возникла непредвиденная ошибка. Все несохраненные данные будут утеряны.");
const QString skinMissing =
    QStringLiteral("Произошла непредвиденная ошибка. Проверьте наличие выбранного скина");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeDesktop m_desktop;
    RecordedMessages m_messages;
    FakeLock m_lock;
    FakeClock m_clock;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<Program> program()
    {
        return std::make_unique<Program>(
            Program::Platform{&m_desktop, &m_messages, &m_lock, &m_clock}, m_dir->path());
    }
    void writeSettings(const SettingsValues &v)
    {
        writeFile(path("plumka.ini"), SettingsWriter::bytes(v));
    }
    QStringList shownTexts() const
    {
        QStringList t;
        for (const auto &e : m_messages.shown)
            t << e.text;
        return t;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The build's default skin, painted at build time.
        QDir(m_dir->path()).mkpath("Skins/Default");
        const QDir skin(QStringLiteral(PLUMKA_DEFAULT_SKIN));
        for (const QString &name : skin.entryList(QDir::Files))
            QVERIFY(QFile::copy(skin.filePath(name), path("Skins/Default/" + name)));
        m_messages.shown.clear();
        m_lock.free = true;
    }

    void firstStartMakesMainPageAndFullSettings()
    {
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(QFile::exists(path(mainPage)));
        QVERIFY(!p->skinWindow()->isVisible()); // text-only after a missing file
        QVERIFY(m_messages.shown.isEmpty());
        p->textWindow()->text()->setPlainText(QStringLiteral("заметка"));
        QVERIFY(p->exitRoutine().exitProgram());
        const QByteArray ini = readAll(path("plumka.ini"));
        QCOMPARE(ini.count("\r\n"), 26);
        QVERIFY(ini.contains(("OpenPage=" + path(mainPage)).toUtf8()));
        auto again = program();
        QCOMPARE(again->start(), Startup::Running);
        QCOMPARE(again->textWindow()->text()->toPlainText(), QStringLiteral("заметка"));
    }

    void secondInstanceTouchesNothing()
    {
        m_lock.free = false;
        auto p = program();
        QCOMPARE(p->start(), Startup::SecondInstance);
        QVERIFY(!QFile::exists(path("plumka.ini")));
        QVERIFY(!p->textWindow()->isVisible());
    }

    void storedTextOnlyGeometry()
    {
        SettingsValues v;
        v.textWidth = QStringLiteral("4000");
        v.textHeight = QStringLiteral("3000");
        v.left = 3000;
        v.top = 1500;
        v.openPage = path(mainPage);
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        TextWindow *first = p->textWindow();
        QCOMPARE(first->pos(), QPoint(200, 100));
        QCOMPARE(first->size(), QSize(267, 200));
        // Scroll bars off: the control is larger by 250 twips each way.
        QCOMPARE(first->text()->size(), QSize(283, 217));
    }

    void pageFolderGoneNeverOverwritten()
    {
        SettingsValues v;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.openPage = path("gone/Список.rtf");
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(shownTexts(), QStringList{unexpected});
        // The user can still quit, and nothing is written in place of the stored page.
        QVERIFY(p->exitRoutine().exitProgram());
        QVERIFY(!QFile::exists(path(mainPage)));
        QVERIFY(readAll(path("plumka.ini")).contains("OpenPage=" + v.openPage.toUtf8()));
    }

    void readOnlyStoredPageGivesMainPage()
    {
        const QString stored = path("Только чтение.rtf");
        writeFile(stored, "{\\rtf1 old}");
        QFile::setPermissions(stored, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        SettingsValues v;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.openPage = stored;
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(p->pages()->currentPagePath(), path(mainPage));
        QVERIFY(p->exitRoutine().exitProgram());
        QCOMPARE(readAll(stored), QByteArray("{\\rtf1 old}"));
        QVERIFY(!(QFileInfo(stored).permissions() & QFile::WriteOwner));
    }

    void readOnlyPageAtExitKeepsProgramOpen()
    {
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(p->exitRoutine().exitProgram());
        const QByteArray settingsBefore = readAll(path("plumka.ini"));
        auto q = program();
        QCOMPARE(q->start(), Startup::Running);
        QFile::setPermissions(path(mainPage), QFile::ReadOwner);
        q->textWindow()->text()->setPlainText(QStringLiteral("новый текст"));
        q->textWindow()->move(10, 10);
        QVERIFY(!q->exitRoutine().exitProgram());
        QCOMPARE(shownTexts(), QStringList{pageError});
        QCOMPARE(m_messages.shown.first().title, QStringLiteral("Ошибка"));
        QVERIFY(!q->exitRoutine().exiting());
        QCOMPARE(readAll(path("plumka.ini")), settingsBefore);
        QCOMPARE(QFileInfo(path(mainPage)).permissions() & QFile::WriteOwner, QFile::Permissions());
    }

    void damagedLineStartsTextOnlyWithDefaults()
    {
        SettingsValues v;
        v.isFul = true;
        v.scrollBars = true;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        QStringList lines = SettingsWriter::lines(v);
        lines[3] = QStringLiteral("Top=x");
        writeFile(path("plumka.ini"), lines.join("\r\n").toUtf8() + "\r\n");
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(!p->skinWindow()->isVisible());
        QCOMPARE(p->textWindow()->scrollComp(), 250);
        QCOMPARE(p->pages()->currentPagePath(), path(mainPage));
    }

    void fatalSkinProblems_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("27 lines") << QByteArray("x\r\n").repeated(27);
        QTest::newRow("skin folder gone")
            << QByteArray("[Main]\r\n").repeated(15) + "Skin=/nonexistent/skin\r\n";
    }
    void fatalSkinProblems()
    {
        QFETCH(QByteArray, ini);
        writeFile(path("plumka.ini"), ini);
        auto p = program();
        QCOMPARE(p->start(), Startup::Fatal);
        QCOMPARE(shownTexts(), QStringList{skinMissing});
        QCOMPARE(readAll(path("plumka.ini")), ini);
    }

    // Without the skins root the chooser has nothing to start from: the user is told, and
    // a stored skin elsewhere still runs.
    void skinsRootMissing()
    {
        QVERIFY(QDir(m_dir->path()).rename("Skins", "Elsewhere"));
        SettingsValues v;
        v.skin = path("Elsewhere/Default");
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Папка со скинами отсутствует")});
        QCOMPARE(p->session().skinFolder, path("Elsewhere/Default"));
    }

    // A skin picked in the chooser is announced on "Да" and used from the next start on.
    void chosenSkinUsedAtNextStart()
    {
        QDir(m_dir->path()).mkpath("Skins/Copy");
        for (const QString &name : QDir(path("Skins/Default")).entryList(QDir::Files))
            QVERIFY(QFile::copy(path("Skins/Default/" + name), path("Skins/Copy/" + name)));
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        SettingsDialog *s = p->settingsDialog();
        QCOMPARE(s->chosenSkinFolder(), path("Skins/Default"));
        QVERIFY(s->showSkinFolder(path("Skins/Copy")));
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(s->skinTab->Dir1, &in);
        s->show();
        QTest::keyClick(s->fFullWidth, Qt::Key_Return);
        QVERIFY(!s->isVisible());
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown.at(0).icon, Messages::Information);
        QCOMPARE(m_messages.shown.at(0).title, QStringLiteral("Plumka - Смена скина"));
        QCOMPARE(m_messages.shown.at(0).text,
                 QStringLiteral("Для применения скина необходим перезапуск программы"));
        // A second "Да" without entering the list asks nothing.
        s->show();
        QTest::keyClick(s->fFullWidth, Qt::Key_Return);
        QCOMPARE(m_messages.shown.size(), 1);
        QVERIFY(p->exitRoutine().exitProgram());
        p.reset();
        auto again = program();
        QCOMPARE(again->start(), Startup::Running);
        QCOMPARE(again->session().skinFolder, path("Skins/Copy"));
        QCOMPARE(again->settingsDialog()->chosenSkinFolder(), path("Skins/Copy"));
    }

    // A folder that holds no skin is not taken: the next start would have no skin window.
    void folderWithoutSkinIsNotTaken()
    {
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        SettingsDialog *s = p->settingsDialog();
        QVERIFY(s->showSkinFolder(path("Skins")));
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(s->skinTab->Dir1, &in);
        s->show();
        QTest::keyClick(s->Command1, Qt::Key_Return);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("В выбранной папке нет скина")});
        QCOMPARE(p->session().skinFolder, path("Skins/Default"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

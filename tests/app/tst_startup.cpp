#include "app/Program.h"
#include "app/Welcome.h"
#include "app/RequestHandler.h"
#include "DefaultSkin.h"
#include "app/SettingsWriter.h"
#include "pages/AutoSave.h"
#include "controls/DsButton.h"
#include "editing/EditCommand.h"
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
#include "skin/SkinIni.h"
#include "skin/SkinWindow.h"
#include "skin/SkinWindow.h"
#include "text/RtfFile.h"

#include <QDateTime>
#include <QFocusEvent>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

// Answers acquire() from a flag and ignores the path, so one process can play both the first
// instance and a second one.
class FakeLock : public InstanceLock
{
public:
    bool free = true;
    bool acquire(const QString &) override { return free; }
};

// The page in the program folder that a first start creates and that takes the place of a stored
// page which cannot be used.
const QString mainPage = QStringLiteral("Главная страница.rtf");
// First line of the message at exit when the page cannot be written; the reason follows after a
// line feed.
const QString pageError = QStringLiteral("Имя файла указано не верно");
// Shown when the folder of the stored page is gone, in which case the main page is not opened
// instead.
const QString unexpected =
    QStringLiteral("Возникла непредвиденная ошибка. Все несохраненные данные будут утеряны.");

// Receives text typed after a start that loaded no page, so that neither the stored page nor the
// main page is overwritten.
const QString recoveredPage = QStringLiteral("Восстановленная страница.rtf");

// What other programs put in a page that this one does not keep.
const QByteArray richPage = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\info{\\author A}}\r\n"
                            "\\pard Text {\\field{\\*\\fldinst HYPERLINK \"http://example.com/\"}"
                            "{\\fldrslt example}}\\par\r\n"
                            "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row\r\n"
                            "{\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a}\\par}\r\n";

// Appends through a cursor of its own on the document, so it needs no focus and no key events and
// leaves the visible cursor's place out of the result.
void typeText(Program *p, const QString &text)
{
    QTextCursor cursor(p->textWindow()->text()->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// A file that cannot be opened gives the same empty array as an empty file, so tests that need it
// to be absent ask QFile::exists() instead.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every place a window stood at while it was shown.
class ShownPlaces : public QObject
{
public:
    QList<QPoint> places;
    // Install it on widgets only, since the watched object is cast to QWidget. Returning false
    // passes the event on, so the window behaves as it would without the filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *w = static_cast<QWidget *>(watched);
        // Moves of a hidden window do not count. Show is needed besides Move because a window that
        // was placed before it appeared may get no move while visible.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Move) && w->isVisible())
            places << w->pos();
        return false;
    }
};

// Replaces what the file held, and needs its folder to exist. The return type must stay void,
// because QVERIFY leaves the function with a plain return.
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
    // Replaced by init(), which also deletes the folder of the test before. path() and program()
    // dereference it, so they can be used only after init().
    std::unique_ptr<QTemporaryDir> m_dir;
    // Program receives the addresses of these four fakes, so they have to outlive the programs
    // made in a test. They are shared by all tests of the class, and init() puts only the messages
    // and the lock back.
    FakeDesktop m_desktop;
    RecordedMessages m_messages;
    FakeLock m_lock;
    FakeClock m_clock;

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Builds the program without starting it, so a test can still install an event filter or a
    // message hook before start().
    std::unique_ptr<Program> program()
    {
        return std::make_unique<Program>(
            Program::Platform{&m_desktop, &m_messages, &m_lock, &m_clock}, m_dir->path());
    }
    // Goes through the real writer, so the file has its full set of lines even when a test fills
    // in only a few values.
    void writeSettings(const SettingsValues &v)
    {
        writeFile(path("plumka.ini"), SettingsWriter::bytes(v));
    }
    // The texts in the order they were shown, which lets a test compare the number of messages and
    // their wording at once.
    QStringList shownTexts() const
    {
        QStringList t;
        for (const auto &e : m_messages.shown)
            t << e.text;
        return t;
    }

private slots:
    // QTest calls this before each test function and again before each data row, so rows do not
    // see one another's files.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(copyDefaultSkin(m_dir->path()));
        m_messages.shown.clear();
        // Questions are answered with no unless a test says otherwise.
        m_messages.answer = false;
        m_lock.free = true;
    }

    void firstStartMakesMainPageAndFullSettings()
    {
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(QFile::exists(path(mainPage)));
        QVERIFY(!p->skinWindow()->isVisible()); // text-only after a missing file
        QVERIFY(m_messages.shown.isEmpty());
        // A newcomer's note on the main page, with the caret before it; deleted like text.
        RichTextEdit *text = p->textWindow()->text();
        QCOMPARE(text->toPlainText(), Welcome::text());
        QCOMPARE(text->textCursor().position(), 0);
        text->clear();
        typeText(p.get(), QStringLiteral("заметка"));
        QVERIFY(p->exitRoutine().exitProgram());
        const QByteArray ini = readAll(path("plumka.ini"));
        QCOMPARE(ini.count("\r\n"), 26);
        QVERIFY(ini.contains(("OpenPage=" + path(mainPage)).toUtf8()));
        auto again = program();
        QCOMPARE(again->start(), Startup::Running);
        QCOMPARE(again->textWindow()->text()->toPlainText(), QStringLiteral("заметка"));
    }

    // The note is for a new folder only: one with the settings file, with a page, or
    // with an emptied main page from an earlier run gets none.
    void welcomeOnlyInANewFolder_data()
    {
        QTest::addColumn<QString>("present");
        QTest::newRow("settings file, no page") << QStringLiteral("plumka.ini");
        QTest::newRow("main page emptied earlier") << mainPage;
        QTest::newRow("another page") << QStringLiteral("Список.rtf");
    }
    void welcomeOnlyInANewFolder()
    {
        QFETCH(QString, present);
        writeFile(path(present), QByteArray());
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(p->textWindow()->text()->toPlainText(), QString());
    }

    // A program ended before it wrote its settings leaves the main page behind: the
    // next start finds no new folder.
    void welcomeNotAgainAfterAnEndWithoutSettings()
    {
        {
            auto p = program();
            QCOMPARE(p->start(), Startup::Running);
            QCOMPARE(p->textWindow()->text()->toPlainText(), Welcome::text());
        }
        QFile::remove(path("plumka.ini"));
        auto again = program();
        QCOMPARE(again->start(), Startup::Running);
        QVERIFY(again->textWindow()->text()->toPlainText() != Welcome::text());
    }

    void secondInstanceTouchesNothing()
    {
        m_lock.free = false;
        auto p = program();
        // The lock has to be asked for before anything is created or shown; otherwise a settings
        // file or a window would be left behind here.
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
        // Stored values are twips, 15 to a pixel: 3000 / 15 = 200 and 1500 / 15 = 100 for the
        // place, 4000 / 15 = 266.7, rounded to 267, and 3000 / 15 = 200 for the size.
        QCOMPARE(first->pos(), QPoint(200, 100));
        QCOMPARE(first->size(), QSize(267, 200));
        // Scroll bars off: the control is larger by 250 twips each way.
        QCOMPARE(first->text()->size(), QSize(283, 217));
    }

    // The skin window shows before the settings are applied: it must already stand at the
    // stored place, or the window manager places it first and may keep it there.
    void skinWindowShowsAtStoredPlace()
    {
        SettingsValues v;
        v.isFul = true;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.left = 3000;
        v.top = 1500;
        v.openPage = path(mainPage);
        writeSettings(v);
        auto p = program();
        ShownPlaces shown;
        // Has to be in place before start(), since the window is shown for the first time inside
        // it.
        p->skinWindow()->installEventFilter(&shown);
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(p->skinWindow()->isVisible());
        // Without this check the loop below would pass on an empty list.
        QVERIFY(!shown.places.isEmpty());
        for (const QPoint &place : std::as_const(shown.places))
            QCOMPARE(place, QPoint(200, 100));
    }

    void pageFolderGoneNeverOverwritten()
    {
        SettingsValues v;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        // The folder is missing, not just the file, so the page can neither be read nor created
        // there.
        v.openPage = path("gone/Список.rtf");
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(shownTexts(), QStringList{unexpected});
        // The user can still quit, and nothing is written in place of the stored page.
        QVERIFY(p->exitRoutine().exitProgram());
        QVERIFY(!QFile::exists(path(mainPage)));
        // The settings go on naming the stored page, although it was never loaded in this run.
        QVERIFY(readAll(path("plumka.ini")).contains("OpenPage=" + v.openPage.toUtf8()));
    }

    void readOnlyStoredPageGivesMainPage()
    {
        const QString stored = path("Только чтение.rtf");
        writeFile(stored, "{\\rtf1 old}");
        // Readable but not writable: the program could show this page but could not save it, so it
        // works on the main page instead and says nothing.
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
        // Saving must not be made possible by changing the permissions of the user's file.
        QVERIFY(!(QFileInfo(stored).permissions() & QFile::WriteOwner));
    }

    void readOnlyPageAtExitKeepsProgramOpen()
    {
        // A first run creates the page and a complete settings file, which the second run then has
        // to leave untouched.
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(p->exitRoutine().exitProgram());
        const QByteArray settingsBefore = readAll(path("plumka.ini"));
        auto q = program();
        QCOMPARE(q->start(), Startup::Running);
        QFile::setPermissions(path(mainPage), QFile::ReadOwner);
        typeText(q.get(), QStringLiteral("новый текст"));
        // Changes what the settings would hold, so a settings file written despite the failed page
        // save would differ from settingsBefore.
        q->textWindow()->move(10, 10);
        QVERIFY(!q->exitRoutine().exitProgram());
        // The known text, and under it why.
        QCOMPARE(shownTexts(),
                 QStringList{pageError + QStringLiteral("\nФайл доступен только для чтения")});
        QCOMPARE(m_messages.shown.first().title, QStringLiteral("Ошибка"));
        // A refused exit must be taken back in full, or a later attempt to quit would find the
        // program already leaving.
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
        // lines() carries no line ends, so they are put between the lines and once more after the
        // last.
        writeFile(path("plumka.ini"), lines.join("\r\n").toUtf8() + "\r\n");
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(!p->skinWindow()->isVisible());
        // 250 twips is the extra size of the text control with scroll bars off.
        QCOMPARE(p->textWindow()->scrollComp(), 250);
        QCOMPARE(p->pages()->currentPagePath(), path(mainPage));
    }

    // Opening a page and quitting leaves its file byte for byte, whatever it holds.
    void unchangedRichPageStaysByteForByte()
    {
        writeFile(path(mainPage), richPage);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QVERIFY(p->textWindow()->text()->toPlainText().contains("example"));
        // Both the timed save and the exit could write the page. Neither may do so while the text
        // is unchanged, since writing it anew would drop the link, table and picture that the
        // program does not keep.
        p->autoSave()->tick();
        QVERIFY(p->exitRoutine().exitProgram());
        QCOMPARE(readAll(path(mainPage)), richPage);
        QVERIFY(m_messages.shown.isEmpty());
    }

    // A page line that names no page file opens the main page; the named file is never
    // written and nothing is created in the working folder.
    void damagedOpenPageNeverWritten_data()
    {
        QTest::addColumn<QString>("stored");
        // %1 stands for the test's folder, which does not exist yet when the rows are made; names
        // without it go through unchanged.
        QTest::newRow("a text file") << "%1/notes.txt";
        QTest::newRow("relative name") << "g@rb#ge!x";
        QTest::newRow("relative page") << "Чужая.rtf";
    }
    void damagedOpenPageNeverWritten()
    {
        QFETCH(QString, stored);
        stored = stored.arg(m_dir->path());
        writeFile(path("notes.txt"), "my notes");
        SettingsValues v;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.openPage = stored;
        v.taskName = QStringLiteral("Будильник");
        writeSettings(v);
        const QString work = QDir::currentPath();
        // Relative names are looked up in an empty folder of their own, so a file created by
        // mistake shows up in its listing below.
        QTemporaryDir cwd;
        QDir::setCurrent(cwd.path());
        auto p = program();
        // Results are only stored until the old working folder is back. A failing QCOMPARE returns
        // at once and would leave the tests that follow in a folder already deleted.
        const Startup::Outcome outcome = p->start();
        typeText(p.get(), QStringLiteral("текст"));
        const bool exited = p->exitRoutine().exitProgram();
        QDir::setCurrent(work);
        QCOMPARE(outcome, Startup::Running);
        QVERIFY(exited);
        QCOMPARE(p->pages()->currentPagePath(), path(mainPage));
        QCOMPARE(readAll(path("notes.txt")), QByteArray("my notes"));
        QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        const QByteArray ini = readAll(path("plumka.ini"));
        QVERIFY(ini.contains(("OpenPage=" + path(mainPage)).toUtf8()));
        // A bad page line is replaced on its own and does not count as damage that would put the
        // other settings back to defaults.
        QVERIFY(ini.contains("TaskName=Будильник")); // the rest of the file stays in force
    }

    // A copy of a program folder whose settings name the original's pages and skin works
    // on its own files and leaves the original's alone.
    void copiedProgramFolderUsesItsOwnPages()
    {
        QTemporaryDir original;
        // The stored page and the stored skin folder both exist, so the program has to prefer its
        // own files even though the others could be reached.
        QDir(original.path()).mkpath("Skins/Default");
        const QString theirs = original.filePath(mainPage);
        writeFile(theirs, "{\\rtf1 original}");
        writeFile(path(mainPage), "{\\rtf1 copy}");
        SettingsValues v;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.openPage = theirs;
        v.skin = original.filePath("Skins/Default");
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(p->textWindow()->text()->toPlainText(), QStringLiteral("copy"));
        // The stored skin path is brought over to the folder of the same name beside the program.
        QCOMPARE(p->session().skinFolder, path("Skins/Default"));
        typeText(p.get(), QStringLiteral(" и правка"));
        QVERIFY(p->exitRoutine().exitProgram());
        QCOMPARE(readAll(theirs), QByteArray("{\\rtf1 original}"));
        // Saved RTF need not have the bytes a test would write by hand, so the file is loaded
        // again and its plain text is compared.
        QTextDocument saved;
        QVERIFY(RtfFile::load(path(mainPage), &saved));
        QCOMPARE(saved.toPlainText(), QStringLiteral("copy и правка"));
        const QByteArray ini = readAll(path("plumka.ini"));
        QVERIFY(ini.contains(("OpenPage=" + path(mainPage)).toUtf8()));
        QVERIFY(ini.contains(("Skin=" + path("Skins/Default")).toUtf8()));
    }

    // Pipes, devices and dangling links in the place of the program's files never hold up
    // start-up, and nothing is created through a link.
    void specialFilesDoNotBlockStartup_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        // Turns the enum value into the int that the outcome column holds.
        const int running = Startup::Running;
        // Opening a pipe for reading waits until someone opens it for writing, which never happens
        // here: a plain open would hang the start.
        QTest::newRow("pipe as page") << "Труба.rtf"
                                      << "fifo" << running << "";
        // Reading /dev/zero never reaches an end, so the start must not try to read the page to
        // its last byte.
        QTest::newRow("page linked to /dev/zero") << "Ноль.rtf"
                                                  << "zero" << running << "";
        // Opening such a link for writing would create the file it points to, which the test looks
        // for at the end.
        QTest::newRow("dangling page link") << "Ссылка.rtf"
                                            << "dangling" << running << "";
        // A skin that cannot be loaded is told to the user, whereas the page rows above turn to
        // the main page without a message.
        QTest::newRow("pipe as skin layout")
            << "Skins/Default/skin.ini"
            << "fifo" << running << "Произошла ошибка при загрузке скина";
        QTest::newRow("pipe as skin picture")
            << "Skins/Default/main.bmp"
            << "fifo" << running << "Не удалось прочитать картинку скина:";
    }
    void specialFilesDoNotBlockStartup()
    {
        QFETCH(QString, file);
        QFETCH(QString, what);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("created.rtf");
        if (file != "plumka.ini") {
            SettingsValues v;
            v.textWidth = v.textHeight = QStringLiteral("3000");
            // Only the page rows store the special file as their page; the skin rows keep a usable
            // one, so their message can only be about the skin.
            v.openPage = file.endsWith(".rtf") ? path(file) : path(mainPage);
            writeSettings(v);
        }
        // mkfifo() and link() both fail when the name is taken, and the skin files were copied
        // there by init().
        QFile::remove(path(file));
        if (what == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path(file)).constData(), 0644), 0);
        else if (what == "zero")
            QVERIFY(QFile::link("/dev/zero", path(file)));
        else
            QVERIFY(QFile::link(target, path(file)));
        auto p = program();
        QCOMPARE(int(p->start()), outcome);
        QCOMPARE(shownTexts().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(shownTexts().first().startsWith(message), qPrintable(shownTexts().first()));
        // The link's target lies in another folder and must not have come into being through it.
        QVERIFY(!QFile::exists(target));
        if (file.endsWith(".rtf"))
            QCOMPARE(p->pages()->currentPagePath(), path(mainPage));
    }

    // Text typed after a start-up that stopped before the page loaded is kept on a new
    // page, named to the user and stored as the page of the next start.
    void typedTextAfterFailedStartIsKept_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("page folder gone") << "folder";
    }
    void typedTextAfterFailedStartIsKept()
    {
        QFETCH(QString, cause);
        SettingsValues v;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.openPage = cause == "folder" ? path("gone/Список.rtf") : path(mainPage);
        v.taskName = QStringLiteral("Будильник");
        writeSettings(v);
        // A main page exists and could be opened, but it is not the page the settings name, so the
        // typed text must not land in it.
        writeFile(path(mainPage), "{\\rtf1 stored}");
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(shownTexts(), QStringList{unexpected});
        typeText(p.get(), QStringLiteral("не потерять"));
        QVERIFY(p->exitRoutine().exitProgram());

        const QString recovered = path(recoveredPage);
        // The first message came from start(), the second from the exit and names the file where
        // the text went.
        QCOMPARE(m_messages.shown.size(), 2);
        QVERIFY(m_messages.shown.last().text.contains(recovered));
        QCOMPARE(readAll(path(mainPage)), QByteArray("{\\rtf1 stored}"));
        auto again = program();
        // Forgets the messages of the first run; the second start is then judged by its page and
        // text.
        m_messages.shown.clear();
        m_messages.answer = false;
        QCOMPARE(again->start(), Startup::Running);
        QCOMPARE(again->pages()->currentPagePath(), recovered);
        QCOMPARE(again->textWindow()->text()->toPlainText(), QStringLiteral("не потерять"));
        // The settings were read before the page failed, so they are written back whole and not as
        // defaults.
        QVERIFY(readAll(path("plumka.ini")).contains("TaskName=Будильник"));
    }

    // Told to end while start-up shows a message, the program ends: no window, nothing
    // written over the page that did not load.
    void endRequestDuringStartupMessage()
    {
        writeFile(path(mainPage), "{\\rtf1 stored}");
        // A damaged skin picture makes start-up show a message, and onShow needs one to run at
        // all.
        writeFile(path("Skins/Default/main.bmp"), "BM damaged");
        auto p = program();
        // Asks for the end while start() is still inside the message, so start() has to look at
        // the request once the message returns.
        m_messages.onShow = [&p] { p->requestEnd(); };
        p->start();
        // The hook holds a reference to the local p and the recorder outlives it; init() does not
        // clear it, so it would be called in later tests with nothing behind it.
        m_messages.onShow = nullptr;
        QVERIFY(p->endRequested());
        QVERIFY(!p->textWindow()->isVisible());
        QCOMPARE(readAll(path(mainPage)), QByteArray("{\\rtf1 stored}"));
    }

    // A complete temporary copy left by an interrupted save: the same bytes as the page
    // go, a newer text is offered, nothing that holds text the page does not is deleted.
    void leftoverOfInterruptedSave_data()
    {
        QTest::addColumn<QByteArray>("leftover");
        QTest::addColumn<int>("age"); // seconds relative to the page
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("shown");
        const QByteArray page = "{\\rtf1 page}";
        const QByteArray newer = "{\\rtf1 newer}";
        QTest::newRow("same bytes") << page << 60 << false << false << false << "page";
        QTest::newRow("newer, taken") << newer << 60 << true << true << false << "newer";
        QTest::newRow("newer, declined") << newer << 60 << false << true << true << "page";
        // The answer is yes here, yet the old copy is not taken: an older text is not offered at
        // all, and the copy stays because its text differs from the page.
        QTest::newRow("older") << newer << -60 << true << false << true << "page";
    }
    void leftoverOfInterruptedSave()
    {
        QFETCH(QByteArray, leftover);
        QFETCH(int, age);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, kept);
        QFETCH(QString, shown);
        writeFile(path(mainPage), "{\\rtf1 page}");
        // The name is the page's own with a dot and six letters, the form a temporary file of
        // QSaveFile has.
        const QString copy = path(mainPage + ".FhawRQ");
        writeFile(copy, leftover);
        // Opened for reading and writing because setFileTime() needs an open file and plain
        // writing would empty it. The time is counted from the page's own, so it does not matter
        // how quickly the two were written.
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QFileInfo(path(mainPage)).lastModified().addSecs(age),
                              QFileDevice::FileModificationTime));
        f.close();
        m_messages.answer = answer;
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        m_messages.answer = false;
        QCOMPARE(m_messages.shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(m_messages.shown.first().icon, Messages::Question);
            QVERIFY(m_messages.shown.first().text.contains(copy));
        }
        // The copy goes when its text is in the page or was taken over; after a refusal it stays,
        // byte for byte.
        QCOMPARE(QFile::exists(copy), kept);
        QCOMPARE(p->textWindow()->text()->toPlainText(), shown);
        if (kept)
            QCOMPARE(readAll(copy), leftover);
    }

    // Damaged or missing inputs never end the program: what the user sees instead.
    void damagedInputsStillStart_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<QString>("skin");    // the skin in use, relative to the folder
        QTest::addColumn<QStringList>("told"); // what the one message names, if any
        // One more line is a failure to the reader, but all the values before it were read, so the
        // start is framed and without a message.
        QTest::newRow("27th line") << "27 lines" << true << "Skins/Default" << QStringList{};
        QTest::newRow("skin gone, default skin kept")
            << "skin gone" << true << "Skins/Default"
            << QStringList{"/nonexistent/skin", "скин по умолчанию"};
        // With no default to fall back on, the session still names the stored skin, so the user's
        // choice is not lost from the settings.
        QTest::newRow("skin and default skin gone")
            << "no skins" << false << "Skins/Gone"
            << QStringList{"Skins/Gone", "текстовом режиме"};
        QTest::newRow("skin picture damaged, default skin kept")
            << "damaged skin" << true << "Skins/Default"
            << QStringList{"Skins/Copy/main.bmp", "скин по умолчанию"};
        QTest::newRow("default skin picture damaged")
            << "damaged default skin" << false << "Skins/Default"
            << QStringList{"Skins/Default/main.bmp", "текстовом режиме"};
        QTest::newRow("relative skin folder") << "relative skin" << true << "Skins/Default"
                                              << QStringList{};
        QTest::newRow("read-only settings file") << "read-only" << true << "Skins/Default"
                                                 << QStringList{};
        // Nothing can be read, so isFul is not known and the default, text-only, applies. The skin
        // is in order, so the message speaks of the settings file alone.
        QTest::newRow("settings file is a pipe")
            << "pipe" << false << "Skins/Default"
            << QStringList{"Не удалось прочитать файл настроек", "plumka.ini"};
    }
    void damagedInputsStillStart()
    {
        QFETCH(QString, damage);
        QFETCH(bool, framed);
        QFETCH(QString, skin);
        QFETCH(QStringList, told);
        writeFile(path(mainPage), "{\\rtf1 stored}");
        // All rows begin with the same good settings in framed mode, so a change in the result
        // comes from the damage alone.
        SettingsValues v;
        v.isFul = true;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.openPage = path(mainPage);
        v.taskName = QStringLiteral("Будильник");
        if (damage == "skin gone")
            v.skin = QStringLiteral("/nonexistent/skin");
        if (damage == "relative skin")
            v.skin = QStringLiteral("Skins/Default");
        // The layout is good and only the picture is broken, so the folder looks like a skin until
        // its picture is read.
        if (damage == "damaged skin") {
            QVERIFY(QDir(m_dir->path()).mkpath("Skins/Copy"));
            writeFile(path("Skins/Copy/skin.ini"), readAll(path("Skins/Default/skin.ini")));
            writeFile(path("Skins/Copy/main.bmp"), "BM damaged");
            v.skin = path("Skins/Copy");
        }
        if (damage == "damaged default skin")
            writeFile(path("Skins/Default/main.bmp"), "BM damaged");
        if (damage == "no skins") {
            v.skin = path("Skins/Gone");
            QVERIFY(QDir(path("Skins/Default")).removeRecursively());
        }
        QByteArray ini = SettingsWriter::bytes(v);
        // The file already ends in a line end, so one more makes an empty 27th line.
        if (damage == "27 lines")
            ini += "\r\n";
        if (damage == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path("plumka.ini")).constData(), 0644), 0);
        else
            writeFile(path("plumka.ini"), ini);
        if (damage == "read-only")
            QFile::setPermissions(path("plumka.ini"), QFile::ReadOwner);
        // A relative folder must not be looked up where the program was started.
        const QString work = QDir::currentPath();
        QTemporaryDir cwd;
        // A decoy under the same relative name: a skin path resolved against the working folder
        // would find it, and the skin folder compared below would differ.
        QDir(cwd.path()).mkpath("Skins/Default");
        QDir::setCurrent(cwd.path());
        auto p = program();
        const Startup::Outcome outcome = p->start();
        QDir::setCurrent(work);

        QCOMPARE(outcome, Startup::Running);
        QCOMPARE(p->textWindow()->text()->toPlainText(), QStringLiteral("stored"));
        QCOMPARE(p->skinWindow()->isVisible(), framed);
        QCOMPARE(p->session().skinFolder, path(skin));
        const QStringList texts = shownTexts();
        QCOMPARE(texts.size(), told.isEmpty() ? 0 : 1);
        // All parts must be in one message: what failed and what is used in its place.
        for (const QString &part : told)
            QVERIFY2(texts.first().contains(part), qPrintable(texts.first()));
        // A row whose damage lies elsewhere must not blame the skin.
        for (const QString &text : texts)
            QVERIFY(!text.contains("скин") || damage.contains("skin"));
        if (told.contains("текстовом режиме")) {
            p->commands()->keyCommand(EditCommand::SwitchMode);
            QVERIFY(!p->skinWindow()->isVisible()); // no framed mode without a skin
        }
        // The pipe row ends here, since reading the settings back from a pipe would wait for a
        // writer.
        if (damage == "pipe")
            return;
        // The rest of the file is in force and what is written back names full paths.
        m_messages.answer = true;
        // In the read-only row the exit asks whether to quit without saving the settings, so the
        // answer must be yes or the program would stay open.
        QVERIFY(p->exitRoutine().exitProgram());
        const QByteArray written = readAll(path("plumka.ini"));
        if (damage != "read-only") {
            // The file is back to 26 lines even in the row that started with 27.
            QCOMPARE(written.count("\r\n"), 26);
            QVERIFY(written.contains("TaskName=Будильник"));
            // What is written is the skin in use: a stored /nonexistent/skin comes back as the
            // full path of Skins/Default.
            QVERIFY(written.contains(("Skin=" + path(skin)).toUtf8()));
        }
    }

    // A settings file that cannot be written costs the settings of this run, never the
    // page nor the way out.
    void unwritableSettingsAtExit_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("quit anyway") << true;
        QTest::newRow("stay") << false;
    }
    void unwritableSettingsAtExit()
    {
        SettingsValues v;
        v.textWidth = v.textHeight = QStringLiteral("3000");
        v.openPage = path(mainPage);
        writeSettings(v);
        // Set after the file was written, since the test could not write it either from then on.
        QFile::setPermissions(path("plumka.ini"), QFile::ReadOwner);
        const QByteArray before = readAll(path("plumka.ini"));
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        typeText(p.get(), QStringLiteral("сохранить"));
        QFETCH(bool, answer);
        m_messages.answer = answer;
        // The answer to the question is also the result: yes lets the program end, no keeps it
        // open with the exit taken back.
        QCOMPARE(p->exitRoutine().exitProgram(), answer);
        QCOMPARE(p->exitRoutine().exiting(), answer);
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown.first().icon, Messages::Question);
        QVERIFY(m_messages.shown.first().text.contains(path("plumka.ini")));
        QVERIFY(!m_messages.shown.first().text.contains("скин"));
        QTextDocument saved;
        // The page is saved whichever answer is given, so staying or leaving costs no text.
        QVERIFY(RtfFile::load(path(mainPage), &saved));
        QCOMPARE(saved.toPlainText(), QStringLiteral("сохранить"));
        QCOMPARE(readAll(path("plumka.ini")), before);
    }

    // A file named on the command line: an RTF file becomes the current page in place; any
    // other file's text becomes a new page and the file itself is never written.
    void fileFromCommandLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("page"); // the current page afterwards, "" for unchanged
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        // ELSEWHERE and FOLDER stand for the two temporary folders, whose names are known only
        // when the row runs.
        QTest::newRow("RTF file elsewhere")
            << "Чужая.rtf" << QByteArray("{\\rtf1 from the file}") << "ELSEWHERE/Чужая.rtf"
            << "from the file" << "";
        QTest::newRow("text file") << "список.txt" << QByteArray("молоко\nхлеб")
                                   << "FOLDER/список.rtf" << "молоко\nхлеб" << "";
        // Empty content means that the file is never created. The current page then stays and the
        // message names the file.
        QTest::newRow("missing file") << "нет.rtf" << QByteArray() << "" << "own" << "нет.rtf";
    }
    void fileFromCommandLine()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, page);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath(name);
        if (!content.isEmpty())
            writeFile(file, content);
        writeFile(path(mainPage), "{\\rtf1 own}");
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        // Leaves an unsaved change on the main page, so opening another page has to save it first.
        typeText(p.get(), QStringLiteral(" правка"));
        CommandLine::Request r;
        r.file = file;
        p->requests()->handle(r, QByteArray(), true);
        // An empty page column means that the main page is still current.
        page.replace("ELSEWHERE", elsewhere.path()).replace("FOLDER", m_dir->path());
        QCOMPARE(p->pages()->currentPagePath(), page.isEmpty() ? path(mainPage) : page);
        const QString text = p->textWindow()->text()->toPlainText();
        // Only the beginning is compared: in the missing-file row the page already reads own
        // правка, while the column holds own.
        QVERIFY2(text.startsWith(shown), qPrintable(text));
        QCOMPARE(shownTexts().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY(shownTexts().first().contains(file));
        // The page left behind keeps what was typed on it; the file given stays as it was.
        if (!page.isEmpty()) {
            QTextDocument saved;
            QVERIFY(RtfFile::load(path(mainPage), &saved));
            QCOMPARE(saved.toPlainText(), QStringLiteral("own правка"));
        }
        // An RTF file is opened in place but not rewritten just by opening it, and the text file
        // is only read.
        if (!content.isEmpty())
            QCOMPARE(readAll(file), content);
    }

    // A size of nothing or less gives a window the user can still find, and is written
    // back as that.
    void sizesBelowUsableAreRaised()
    {
        SettingsValues v;
        // A negative and a zero size cover both sides of the rule; each is raised to 1500 twips.
        v.textHeight = QStringLiteral("-300");
        v.textWidth = QStringLiteral("0");
        v.openPage = path(mainPage);
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(p->textWindow()->size(), QSize(100, 100)); // 1500 twips at 15 per pixel
        QVERIFY(p->exitRoutine().exitProgram());
        const QByteArray ini = readAll(path("plumka.ini"));
        // The raised size replaces the stored one, so the next start does not meet the unusable
        // numbers again.
        QVERIFY(ini.contains("TextHeight=1500\r\n"));
        QVERIFY(ini.contains("TextWidth=1500\r\n"));
    }

    // Without the skins root the chooser has nothing to start from: the user is told, and
    // a stored skin elsewhere still runs.
    void skinsRootMissing()
    {
        // Takes the skins root away but keeps a working skin under another name, so the two cases
        // can be told apart.
        QVERIFY(QDir(m_dir->path()).rename("Skins", "Elsewhere"));
        SettingsValues v;
        v.skin = path("Elsewhere/Default");
        writeSettings(v);
        auto p = program();
        QCOMPARE(p->start(), Startup::Running);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Папка со скинами отсутствует")});
        // The missing root does not make the program give up the stored skin, which lies outside
        // it.
        QCOMPARE(p->session().skinFolder, path("Elsewhere/Default"));
    }

    // A skin picked in the chooser takes the frame's place on "Да", and stays at the next
    // start.
    void chosenSkinUsedAtNextStart()
    {
        QDir(m_dir->path()).mkpath("Skins/Copy");
        for (const QString &name : QDir(path("Skins/Default")).entryList(QDir::Files))
            QVERIFY(QFile::copy(path("Skins/Default/" + name), path("Skins/Copy/" + name)));
        // The copy's text sits 15 twips further right: the frame must be the new skin's.
        QFile ini(path("Skins/Copy/skin.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QByteArray layout = ini.readAll();
        ini.close();
        const SkinLayout before = SkinIni::parse(layout).layout;
        SkinLayout moved = before;
        moved.textOffsetX = qint16(before.textOffsetX + 15);
        layout = SkinIni::write(moved);
        writeFile(path("Skins/Copy/skin.ini"), layout);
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
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(p->session().skinFolder, path("Skins/Copy"));
        QCOMPARE(p->skinWindow()->layout().textOffsetX, moved.textOffsetX);
        // A second "Да" without entering the list changes nothing.
        s->show();
        QTest::keyClick(s->fFullWidth, Qt::Key_Return);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(p->session().skinFolder, path("Skins/Copy"));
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
        // The dialog stays open, back on the skin in use; "Да" then closes it.
        QVERIFY(s->isVisible());
        QCOMPARE(s->chosenSkinFolder(), path("Skins/Default"));
        QVERIFY(!s->skinChosen());
        QTest::keyClick(s->Command1, Qt::Key_Return);
        QVERIFY(!s->isVisible());
        QCOMPARE(shownTexts().size(), 1);
    }
};

// Needs a full QApplication because the program's windows are widgets; a guiless main could not
// create them.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

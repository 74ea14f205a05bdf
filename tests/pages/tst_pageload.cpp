// A big page comes into the text window in the background: the window takes no edits
// meanwhile but keeps every key typed, nothing is saved over the page while it comes in,
// and a load given up (the program ending, another page chosen) writes nothing.
#include "PageFolder.h"
#include "editing/EditCommands.h"
#include "pages/PageController.h"
#include "pages/PageLoad.h"
#include "pages/RichTextEdit.h"
#include "pages/WrapChoice.h"
#include "platform/Messages.h"
#include "text/RtfWriter.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace {
const QString mainFile = QStringLiteral("Главная страница.rtf");
const QString bigFile = QStringLiteral("Большая.rtf");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Reads the big page of `folder` into `text` in the background and waits until it is in.
bool loadInBackground(const PageFolder &folder, RichTextEdit *text)
{
    RecordedMessages messages;
    PageController pages(text, folder.dir.path(), &messages);
    QSignalSpy finished(&pages, &PageController::pageLoadFinished);
    pages.setCurrentPagePath(folder.path(bigFile));
    return pages.loadCurrentPage() && pages.loading() && finished.wait(60000);
}

struct Fixture
{
    PageFolder folder;
    RichTextEdit text;
    RecordedMessages messages;
    std::unique_ptr<PageController> pages;
    QString bigText;
    QByteArray bigBytes;

    Fixture()
    {
        for (int i = 0; i < 20000; ++i)
            bigText += QStringLiteral("строка %1\n").arg(i);
        bigText.chop(1);
        folder.write(bigFile, bigText);
        folder.write(mainFile, QStringLiteral("main text"));
        bigBytes = readAll(folder.path(bigFile));
        text.resize(300, 200);
        text.show();
        pages = std::make_unique<PageController>(&text, folder.dir.path(), &messages);
        pages->fillPageMenu();
    }
    int entryOf(const QString &file) const
    {
        for (int k = 1; k <= pages->store().pageCount(); ++k)
            if (pages->store().entry(k).fileName == file)
                return k;
        return 0;
    }
    // Starts loading the big page, at start-up or chosen from the menu.
    void startBig(bool fromMenu)
    {
        if (fromMenu) {
            pages->setCurrentPagePath(folder.path(mainFile));
            QVERIFY(pages->loadCurrentPage());
            QVERIFY(!pages->loading());
            QVERIFY(pages->switchPage(entryOf(bigFile)));
        } else {
            pages->setCurrentPagePath(folder.path(bigFile));
            pages->store().setPageLoaded(false);
            QVERIFY(pages->loadCurrentPage());
        }
        QVERIFY(pages->loading());
    }
};
} // namespace

class TestPageLoad : public QObject
{
    Q_OBJECT
private slots:
    void bigPageFileIsLoadedInTheBackground()
    {
        PageFolder folder;
        folder.write(QStringLiteral("a.rtf"), QStringLiteral("short"));
        QVERIFY(!PageLoad::inBackground(folder.path(QStringLiteral("a.rtf"))));
        QVERIFY(!PageLoad::inBackground(folder.path(QStringLiteral("missing.rtf"))));
        Fixture f;
        QVERIFY(f.bigBytes.size() > PageLoad::backgroundFromBytes);
        QVERIFY(PageLoad::inBackground(f.folder.path(bigFile)));
    }

    void keysTypedWhileLoadingAreKept_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("start-up") << false;
        QTest::newRow("page chosen") << true;
    }

    void keysTypedWhileLoadingAreKept()
    {
        QFETCH(bool, fromMenu);
        Fixture f;
        f.startBig(fromMenu);
        QSignalSpy finished(f.pages.get(), &PageController::pageLoadFinished);
        QVERIFY(f.text.isReadOnly());
        QVERIFY(f.text.findChild<QLabel *>(QStringLiteral("lLoading"))->isVisible());
        QTest::keyClicks(&f.text, QStringLiteral("xy"));
        QTest::keyClick(&f.text, Qt::Key_Return);
        // The menu's edits wait for the page too.
        EditCommands(&f.text, nullptr, QLocale()).run(EditCommand::ClearAll);
        // Nothing is saved over the page while it comes in.
        QVERIFY(f.pages->saveCurrentPage());
        QCOMPARE(readAll(f.folder.path(bigFile)), f.bigBytes);
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished[0][0].toBool(), true);
        QVERIFY(!f.pages->loading());
        QVERIFY(!f.text.isReadOnly());
        QVERIFY(!f.text.findChild<QLabel *>(QStringLiteral("lLoading"))->isVisible());
        QCOMPARE(f.pages->currentPagePath(), f.folder.path(bigFile));
        QCOMPARE(f.text.toPlainText(), QStringLiteral("xy\n") + f.bigText);
        QCOMPARE(f.text.textCursor().position(), 3);
        QVERIFY(f.pages->saveCurrentPage());
        QCOMPARE(f.folder.read(bigFile), QStringLiteral("xy\n") + f.bigText);
        QCOMPARE(f.folder.read(mainFile), QStringLiteral("main text"));
    }

    // What comes in piece by piece is the page as a load in one go gives it, formats of
    // paragraphs and runs across the pieces' seams included.
    void piecesMakeTheWholePage()
    {
        PageFolder folder;
        QTextDocument written;
        QTextCursor cursor(&written);
        for (int i = 0; i < 6000; ++i) {
            QTextBlockFormat para;
            para.setAlignment(i % 3 == 0 ? Qt::AlignRight : i % 3 == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
            if (i)
                cursor.insertBlock(para);
            else
                cursor.setBlockFormat(para);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            cursor.insertText(QStringLiteral("абзац %1 ").arg(i));
            cursor.insertText(QStringLiteral("жирно"), bold);
            cursor.insertText(QStringLiteral(" и дальше"), QTextCharFormat());
        }
        QVERIFY(RtfFile::save(written, folder.path(bigFile)));
        QVERIFY(PageLoad::inBackground(folder.path(bigFile)));
        QTextDocument atOnce;
        QVERIFY(RtfFile::load(folder.path(bigFile), &atOnce));

        RichTextEdit text;
        QVERIFY(loadInBackground(folder, &text));
        QCOMPARE(RtfWriter::write(*text.document()), RtfWriter::write(atOnce));
        QVERIFY(!text.document()->isModified());
        QVERIFY(text.document()->isUndoRedoEnabled());
    }

    // The wrap of a page read in the background is found on the load's thread, as a page
    // read at once finds it: a word too long to look for its end wraps anywhere.
    void wrapFoundInTheBackground_data()
    {
        QTest::addColumn<bool>("longWord");
        QTest::newRow("ordinary words") << false;
        QTest::newRow("a very long word") << true;
    }
    void wrapFoundInTheBackground()
    {
        QFETCH(bool, longWord);
        PageFolder folder;
        QString text = QString(QStringLiteral("обычные слова в строке\n")).repeated(40000);
        if (longWord)
            text += QString(WrapChoice::longWord + 10, QLatin1Char('x'));
        folder.write(bigFile, text);
        QVERIFY(PageLoad::inBackground(folder.path(bigFile)));
        RichTextEdit edit;
        QVERIFY(loadInBackground(folder, &edit));
        QCOMPARE(edit.wordWrapMode(), longWord ? QTextOption::WrapAnywhere
                                              : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // Given up while the file is read, or while its text comes into the window: the page
    // file stays as it was and no other file appears.
    void cancelledLoadWritesNothing_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("whileFilling");
        QTest::addColumn<QString>("end");
        for (const bool fromMenu : {false, true})
            for (const bool filling : {false, true})
                for (const char *end : {"quit", "other page"})
                    QTest::addRow("%s, %s, %s", fromMenu ? "page chosen" : "start-up",
                                  filling ? "filling" : "reading", end)
                        << fromMenu << filling << QString::fromLatin1(end);
    }

    void cancelledLoadWritesNothing()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, whileFilling);
        QFETCH(QString, end);
        Fixture f;
        const QStringList files = f.folder.files();
        f.startBig(fromMenu);
        QTest::keyClicks(&f.text, QStringLiteral("typed"));
        if (whileFilling) {
            // Back here as soon as the window's text begins to change.
            QEventLoop filling;
            connect(
                f.text.document(), &QTextDocument::contentsChange, &filling,
                [&filling] { QTimer::singleShot(0, &filling, &QEventLoop::quit); },
                Qt::SingleShotConnection);
            QTimer::singleShot(60000, &filling, &QEventLoop::quit);
            filling.exec();
            QVERIFY(f.pages->loading());
        }
        if (end == "quit") {
            // What every way out does: the page is saved, then the program ends.
            QVERIFY(f.pages->saveCurrentPage());
            f.pages.reset();
        } else {
            QVERIFY(f.pages->switchPage(f.entryOf(mainFile)));
            QVERIFY(!f.pages->loading());
            QCOMPARE(f.text.toPlainText(), QStringLiteral("typedmain text"));
            QVERIFY(f.pages->saveCurrentPage());
            QCOMPARE(f.folder.read(mainFile), QStringLiteral("typedmain text"));
        }
        QCOMPARE(readAll(f.folder.path(bigFile)), f.bigBytes);
        QCOMPARE(f.folder.files(), files);
    }

    // A file larger than a page may be is refused with its name and the limit.
    void pageTooLargeIsRefused()
    {
        Fixture f;
        const QString huge = f.folder.path(QStringLiteral("Огромная.rtf"));
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(RtfFile::maxFileBytes + 1)); // sparse: takes no disk
        file.close();
        f.pages->fillPageMenu();
        f.pages->setCurrentPagePath(f.folder.path(mainFile));
        QVERIFY(f.pages->loadCurrentPage());
        QVERIFY(!f.pages->switchPage(f.entryOf(QStringLiteral("Огромная.rtf"))));
        QCOMPARE(f.pages->currentPagePath(), f.folder.path(mainFile));
        QCOMPARE(f.text.toPlainText(), QStringLiteral("main text"));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown[0].text.contains(huge));
        QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("256 МБ")));

        f.pages->setCurrentPagePath(huge);
        PageStore::Result why = PageStore::Result::Ok;
        QVERIFY(!f.pages->loadCurrentPage(&why));
        QCOMPARE(why, PageStore::Result::PageTooLarge);
    }
};

QTEST_MAIN(TestPageLoad)
#include "tst_pageload.moc"

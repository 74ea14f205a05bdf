#include "help/ChmBrowser.h"
#include "help/HTMLHelp.h"
#include "help/HelpFile.h"
#include "help/HelpViewer.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include "controls/ReadableInk.h"
#include <QApplication>
#include <QTreeWidget>

// "Справка": the help file is checked, then shown in our own help window.
class TestHelpWindow : public QObject
{
    Q_OBJECT
private:
    FakeDesktop m_desktop;
    RecordedMessages m_messages;

    // Searches all top-level widgets of the application, hidden ones too, so a window is found
    // even if HTMLHelp does not report it.
    static QList<HelpViewer *> helpWindows()
    {
        QList<HelpViewer *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *v = qobject_cast<HelpViewer *>(w))
                found << v;
        return found;
    }

private slots:
    void cleanup()
    {
        // A viewer left over from one slot would be counted by the next. The loop runs over a
        // separate list, so deleting the windows does not disturb it.
        for (HelpViewer *v : helpWindows())
            delete v;
        m_messages.shown.clear();
        m_desktop.opened.clear();
    }

    void missingFileIsReportedAndNothingOpens()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plumka.chm"));
        HTMLHelp help(&m_desktop, &m_messages);
        help.setCHMFile(path);
        help.HHDisplayContents(nullptr);
        QCOMPARE(m_messages.shown.size(), 1);
        const auto &box = m_messages.shown.first();
        QCOMPARE(box.icon, Messages::NoIcon);
        QCOMPARE(box.title, QStringLiteral("Plumka"));
        QCOMPARE(box.text, QStringLiteral("The file ") + path +
                               QStringLiteral(" does not exist.\nPlease make sure the correct "
                                              "path and file name have been specified."));
        // Checked from both sides: no viewer exists in the application, and HTMLHelp reports none.
        QVERIFY(helpWindows().isEmpty());
        QVERIFY(!help.helpWindow());
        // A folder of that name is no file either.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("plumka.chm")));
        QVERIFY(!help.EnsureFileExists(path));
    }

    void opensAtTheContentsAndFollowsLinks()
    {
        HTMLHelp help(&m_desktop, &m_messages);
        help.setCHMFile(QStringLiteral(PLUMKA_HELP_FILE));
        help.HHDisplayContents(nullptr);
        QVERIFY(m_messages.shown.isEmpty());
        HelpViewer *viewer = help.helpWindow();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(viewer->contentsTree()->isVisible());
        QVERIFY(viewer->contentsTree()->topLevelItemCount() >= 4);
        ChmBrowser *page = viewer->page();
        // The start page is stored as /index.html and is addressed by putting chm: in front of it.
        QCOMPARE(page->source(), QUrl(QStringLiteral("chm:/index.html")));
        QVERIFY(page->toPlainText().contains(QStringLiteral("записная книжка")));

        QVERIFY(viewer->showTopic(QStringLiteral("Как сделать свой скин")));
        QVERIFY(page->toPlainText().contains(QStringLiteral("TextDX=")));
        // showTopic() goes through the browser's history, so backward() further down can return to
        // the start page.
        QVERIFY(page->isBackwardAvailable());
        // The picture of the page comes out of the help file too.
        const QVariant picture = page->loadResource(QTextDocument::ImageResource,
                                                    QUrl(QStringLiteral("images/skin-layout.png")));
        // loadResource() hands over the bytes of the file as stored, so they are decoded here to
        // prove that they form an image. The address is relative and is asked for while its page
        // is shown.
        QVERIFY(!QImage::fromData(picture.toByteArray()).isNull());
        page->backward();
        QCOMPARE(page->source(), QUrl(QStringLiteral("chm:/index.html")));

        // Links inside the file stay in the window; addresses outside go to the desktop.
        emit page->anchorClicked(QUrl(QStringLiteral("keys.html")));
        // The signal is emitted by hand in place of a click. The relative keys.html must be
        // resolved within the help file, giving chm:/keys.html.
        QCOMPARE(page->source(), QUrl(QStringLiteral("chm:/keys.html")));
        QVERIFY(m_desktop.opened.isEmpty());
        emit page->anchorClicked(QUrl(QStringLiteral("mailto:support@plumka.example.org")));
        QCOMPARE(m_desktop.opened,
                 QStringList{QStringLiteral("mailto:support@plumka.example.org")});
        // Handing an address to the desktop must leave the shown page as it was.
        QCOMPARE(page->source(), QUrl(QStringLiteral("chm:/keys.html")));

        // Asking again brings back the same window at its contents.
        help.HHDisplayContents(nullptr);
        // The viewer is still open on keys.html here; the second request must reuse it and go back
        // to the start page.
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(page->source(), QUrl(QStringLiteral("chm:/index.html")));
    }

    // The page sets its paper and ink itself: under a dark desktop palette the help's
    // dark text is not drawn on a dark page.
    void pageColoursUnderDarkPalette()
    {
        const QPalette before = QApplication::palette();
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
        dark.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
        QApplication::setPalette(dark);
        HelpViewer viewer(&m_desktop);
        const QPalette paper = viewer.page()->palette();
        QCOMPARE(paper.color(QPalette::Base), HelpViewer::pageBackground);
        QCOMPARE(paper.color(QPalette::Text), HelpViewer::pageText);
        QVERIFY(ReadableInk::contrast(paper.color(QPalette::Base), paper.color(QPalette::Text)) >= 4.5);
        QVERIFY(ReadableInk::contrast(paper.color(QPalette::Base), paper.color(QPalette::Link)) >= 4.5);
        QApplication::setPalette(before);
    }

    void fileThatIsNoHelpFileOpensNothing()
    {
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("plumka.chm")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // The file exists, so the message about a missing file is not due. Opening it as an
        // archive then fails, and that failure stays silent: no window and no message.
        junk.write("not a help file");
        junk.close();
        HTMLHelp help(&m_desktop, &m_messages);
        help.setCHMFile(junk.fileName());
        help.HHDisplayContents(nullptr);
        QVERIFY(helpWindows().isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
    }

    // The program folder's copy first, then the installed one, then the one beside the
    // built program. In English the English help
    // is looked for in the same two places; where a copy has only the Russian help, that
    // one opens rather than none.
    void helpFileLocation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        QTest::newRow("program folder first")
            << "ru" << QStringList{"home/plumka.chm", "share/plumka/plumka.chm"}
            << "home/plumka.chm";
        QTest::newRow("installed copy")
            << "ru" << QStringList{"share/plumka/plumka.chm"} << "share/plumka/plumka.chm";
        QTest::newRow("beside the built program")
            << "ru" << QStringList{"bin/plumka.chm"} << "bin/plumka.chm";
        QTest::newRow("neither: where it was expected")
            << "ru" << QStringList{} << "home/plumka.chm";
        QTest::newRow("English in the folder")
            << "en" << QStringList{"home/plumka_en.chm", "home/plumka.chm"}
            << "home/plumka_en.chm";
        QTest::newRow("English installed")
            << "en" << QStringList{"share/plumka/plumka_en.chm", "home/plumka.chm"}
            << "share/plumka/plumka_en.chm";
        QTest::newRow("English, only the Russian")
            << "en" << QStringList{"home/plumka.chm"} << "home/plumka.chm";
        QTest::newRow("English, neither: where the English was expected")
            << "en" << QStringList{} << "home/plumka_en.chm";
    }
    void helpFileLocation()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QDir d(root.path());
        QVERIFY(d.mkpath(QStringLiteral("home")) && d.mkpath(QStringLiteral("bin")) &&
                d.mkpath(QStringLiteral("share/plumka")));
        for (const QString &file : present) {
            QFile f(d.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        HelpFile::useLanguage(language);
        const QString found =
            HelpFile::locate(d.filePath(QStringLiteral("home")), d.filePath(QStringLiteral("bin")));
        HelpFile::useLanguage(QStringLiteral("ru"));
        QCOMPARE(found, d.filePath(expected));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"

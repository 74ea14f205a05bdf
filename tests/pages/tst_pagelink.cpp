// A page file that is a link out of the program folder is shown read-only, says where it
// leads, and is never written; links that stay inside the folder are pages like any other.
#include "PageFolder.h"
#include "pages/PageController.h"
#include "pages/PageLink.h"
#include "pages/RichTextEdit.h"
#include "platform/Messages.h"

#include <QLabel>
#include <QTest>
#include <QTextCursor>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void typeInto(QWidget *w, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), {});
}

} // namespace

class TestPageLink : public QObject
{
    Q_OBJECT
private slots:
    // Where the page leads, for a folder "notes" beside a folder "elsewhere".
    void outsideTarget_data()
    {
        QTest::addColumn<QString>("page");   // relative to the root, a link when `to` is set
        QTest::addColumn<QString>("to");     // the link's text, relative to the root
        QTest::addColumn<QString>("leads");  // expected, relative to the root; "" none
        QTest::newRow("plain page") << "notes/a.rtf"
                                    << ""
                                    << "";
        QTest::newRow("link inside") << "notes/a.rtf"
                                     << "notes/real.rtf"
                                     << "";
        QTest::newRow("link to a file outside") << "notes/a.rtf"
                                                << "elsewhere/x.rtf"
                                                << "elsewhere/x.rtf";
        QTest::newRow("chain leading out") << "notes/a.rtf"
                                           << "notes/hop.rtf"
                                           << "elsewhere/x.rtf";
        QTest::newRow("to nothing outside") << "notes/a.rtf"
                                            << "elsewhere/gone.rtf"
                                            << "elsewhere/gone.rtf";
        QTest::newRow("a file opened from elsewhere") << "elsewhere/b.rtf"
                                                      << "elsewhere/x.rtf"
                                                      << "";
        QTest::newRow("through the folder's own link") << "notes-link/a.rtf"
                                                       << "notes/real.rtf"
                                                       << "";
    }
    void outsideTarget()
    {
        QFETCH(QString, page);
        QFETCH(QString, to);
        QFETCH(QString, leads);
        QTemporaryDir root;
        const QDir r(root.path());
        QVERIFY(r.mkpath("notes") && r.mkpath("elsewhere"));
        QVERIFY(QFile::link(r.filePath("notes"), r.filePath("notes-link")));
        for (const char *file : {"notes/real.rtf", "elsewhere/x.rtf", "elsewhere/b.rtf"}) {
            QFile f(r.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(r.filePath("elsewhere/x.rtf"), r.filePath("notes/hop.rtf")));
        QFile::remove(r.filePath(page));
        if (!to.isEmpty()) {
            QVERIFY(QFile::link(r.filePath(to), r.filePath(page)));
        } else {
            QFile f(r.filePath(page));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString folder = page.startsWith("notes-link") ? r.filePath("notes-link")
                                                             : r.filePath("notes");
        QCOMPARE(PageLink::outsideTarget(r.filePath(page), folder),
                 leads.isEmpty() ? QString() : r.filePath(leads));
    }

    // Opened, typed at, saved and left: the file it leads to stays byte for byte, the link a
    // link; the text says where it leads and takes no keys.
    void linkOutsideIsOnlyRead()
    {
        PageFolder folder;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(".bashrc");
        const QByteArray bytes = "alias ll='ls -l'\n# not RTF at all\n";
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        folder.write("Главная страница.rtf", "main");
        const QString page = folder.path("Синхронная.rtf");
        QVERIFY(QFile::link(target, page));
        RichTextEdit text;
        text.resize(300, 200);
        text.show();
        RecordedMessages messages;
        PageController pages(&text, folder.dir.path(), &messages);
        pages.fillPageMenu();
        pages.setCurrentPagePath(folder.path("Главная страница.rtf"));
        QVERIFY(pages.loadCurrentPage());
        QVERIFY(!text.isReadOnly());
        int k = 0;
        for (int i = 1; i <= pages.store().pageCount(); ++i)
            if (pages.store().entry(i).fileName == "Синхронная.rtf")
                k = i;
        QVERIFY(k > 0);
        QVERIFY(pages.switchPage(k));
        QVERIFY(text.isReadOnly());
        auto *notice = text.findChild<QLabel *>("lOutside");
        QVERIFY(notice && notice->isVisible());
        QVERIFY(notice->text().contains(target));

        typeInto(&text, "typed");
        QVERIFY(!text.toPlainText().contains("typed"));
        QVERIFY(pages.saveCurrentPage());
        QCOMPARE(readAll(target), bytes);
        QVERIFY(QFileInfo(page).isSymLink());

        // Edited by a way around the read-only control: the text goes to a new page, never
        // through the link.
        QTextCursor(text.document()).insertText("pasted ");
        QVERIFY(pages.saveCurrentPage());
        QCOMPARE(readAll(target), bytes);
        QVERIFY(QFileInfo(page).isSymLink());
        QVERIFY(pages.currentPagePath() != page);
        QVERIFY(folder.read(QFileInfo(pages.currentPagePath()).fileName()).contains("pasted"));
        QVERIFY(!text.isReadOnly());
        QVERIFY(!notice->isVisible());
    }

    // A link that stays inside the folder is edited and saved through, as before.
    void linkInsideIsAPage()
    {
        PageFolder folder;
        folder.write("real.rtf", "real");
        const QString page = folder.path("Ссылка.rtf");
        QVERIFY(QFile::link(folder.path("real.rtf"), page));
        RichTextEdit text;
        RecordedMessages messages;
        PageController pages(&text, folder.dir.path(), &messages);
        pages.setCurrentPagePath(page);
        QVERIFY(pages.loadCurrentPage());
        QVERIFY(!text.isReadOnly());
        QTextCursor(text.document()).insertText("edited ");
        QVERIFY(pages.saveCurrentPage());
        QCOMPARE(folder.read("real.rtf"), QStringLiteral("edited real"));
        QVERIFY(QFileInfo(page).isSymLink());
    }
};

QTEST_MAIN(TestPageLink)
#include "tst_pagelink.moc"

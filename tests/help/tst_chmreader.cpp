#include "help/ChmArchive.h"
#include "help/HelpContents.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The help file the build compiles, read back through our own reader.
class TestChmReader : public QObject
{
    Q_OBJECT
private:
    ChmArchive m_chm;

    // Walks the tree depth first, a topic before its children. A heading without a page adds
    // nothing itself, but its children are still visited.
    static void collect(const QList<HelpTopic> &topics, QStringList &locals)
    {
        for (const HelpTopic &t : topics) {
            if (!t.local.isEmpty())
                locals << t.local;
            collect(t.children, locals);
        }
    }

private slots:
    // If this fails, QTest skips the other slots, so they need not check that the archive is open.
    void initTestCase() { QVERIFY(m_chm.open(QStringLiteral(PLUMKA_HELP_FILE))); }

    void contentsAndStartPageAreRecorded()
    {
        // The archive reports its own names with a leading slash, while topics carry names such as
        // calc.html without one. read() has to accept both forms.
        QCOMPARE(m_chm.contentsFile(), QStringLiteral("/contents.hhc"));
        QCOMPARE(m_chm.defaultTopic(), QStringLiteral("/index.html"));
        const HelpContents toc =
            HelpContents::parse(QString::fromUtf8(m_chm.read(m_chm.contentsFile())));
        QCOMPARE(toc.topics().first().title, QStringLiteral("Справка Plumka"));
        const HelpTopic *calc = toc.find(QStringLiteral("Вычисление выражений"));
        QVERIFY(calc);
        QCOMPARE(calc->local, QStringLiteral("calc.html"));
        const QString page = QString::fromUtf8(m_chm.read(calc->local));
        QVERIFY(page.contains(QStringLiteral("Ctrl+D")));
        QVERIFY(page.contains(QStringLiteral("2^3^2")));
    }

    // A page named in the contents but left out of the project would be a dead entry.
    void everyContentsEntryAndPictureIsInTheFile()
    {
        const HelpContents toc =
            HelpContents::parse(QString::fromUtf8(m_chm.read(m_chm.contentsFile())));
        QStringList locals;
        collect(toc.topics(), locals);
        // Without a lower bound the loop below would pass on an empty list, for instance when
        // parsing found nothing.
        QVERIFY(locals.size() >= 12);
        for (const QString &local : std::as_const(locals))
            QVERIFY2(!m_chm.read(local).isEmpty(), qPrintable(local));
        // The hex escape ends at P, which is no hex digit, so the text is the byte 0x89 followed
        // by PNG, the start of every PNG file.
        QVERIFY(m_chm.read(QStringLiteral("images/skin-layout.png")).startsWith("\x89PNG"));
        QVERIFY(m_chm.contains(QStringLiteral("/style.css")));
        // An unknown name gives an empty array, which is what makes the isEmpty() check in the
        // loop above meaningful.
        QVERIFY(m_chm.read(QStringLiteral("/nothing.html")).isEmpty());
    }

    // The English help has a page for every page of the Russian one, under the same names,
    // so that a link works in both.
    void englishHelpHasEveryPage()
    {
        ChmArchive english;
        QVERIFY(english.open(QStringLiteral(PLUMKA_HELP_EN_FILE)));
        const HelpContents toc =
            HelpContents::parse(QString::fromUtf8(english.read(english.contentsFile())));
        QCOMPARE(toc.topics().first().title, QStringLiteral("Plumka Help"));
        QStringList russianPages, englishPages;
        collect(HelpContents::parse(QString::fromUtf8(m_chm.read(m_chm.contentsFile()))).topics(),
                russianPages);
        collect(toc.topics(), englishPages);
        russianPages.sort();
        englishPages.sort();
        QCOMPARE(englishPages, russianPages);
        for (const QString &local : std::as_const(englishPages))
            QVERIFY2(!english.read(local).isEmpty(), qPrintable(local));
        QVERIFY(english.read(QStringLiteral("images/skin-layout.png")).startsWith("\x89PNG"));
        QVERIFY(!QString::fromUtf8(english.read(QStringLiteral("about.html"))).contains(u"@PLUMKA_"));
    }

    // What the English pages must name as the Russian ones do: every key of the key page
    // (the keys a user looks up), and on every page each anchor and each link to another
    // page, so that links into and between the pages land in both languages.
    void englishPagesNameWhatTheRussianDo_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("keys of the key page")
            << "keys.html"
            << "((?:(?:Ctrl|Shift|Alt)\\+)+(?:F\\d{1,2}|Ins|Del|Tab|Enter|Esc|[A-Z0-9=])(?!\\w)"
               "|\\b(?:F\\d{1,2}|Tab|Enter|Escape|Esc|Menu|Home|End|Page Up|Page Down)\\b)";
        QTest::newRow("anchors of every page") << QString() << "\\bid=\"([^\"]+)\"";
        QTest::newRow("links between the pages of every page")
            << QString() << "href=\"([\\w-]+\\.html(?:#[\\w-]+)?)\"";
    }
    void englishPagesNameWhatTheRussianDo()
    {
        QFETCH(QString, page);
        QFETCH(QString, pattern);
        ChmArchive english;
        QVERIFY(english.open(QStringLiteral(PLUMKA_HELP_EN_FILE)));
        QStringList pages{page};
        if (page.isEmpty()) {
            pages.clear();
            collect(HelpContents::parse(QString::fromUtf8(m_chm.read(m_chm.contentsFile())))
                        .topics(),
                    pages);
            for (QString &p : pages)
                p = p.section(QLatin1Char('#'), 0, 0);
            pages.removeDuplicates();
        }
        const QRegularExpression names(pattern);
        QVERIFY(names.isValid());
        int found = 0;
        for (const QString &p : std::as_const(pages)) {
            const QString russian = QString::fromUtf8(m_chm.read(p));
            const QString translated = QString::fromUtf8(english.read(p));
            QSet<QString> englishNames;
            for (const QRegularExpressionMatch &m : names.globalMatch(translated))
                englishNames.insert(m.captured(1));
            for (const QRegularExpressionMatch &m : names.globalMatch(russian)) {
                ++found;
                QVERIFY2(englishNames.contains(m.captured(1)),
                         qPrintable(p + QStringLiteral(": ") + m.captured(1)));
            }
        }
        // A pattern that matches nothing in the Russian help would check nothing.
        QVERIFY(found > 0);
    }

    void refusesWhatIsNoHelpFile()
    {
        QTemporaryDir dir;
        ChmArchive chm;
        QVERIFY(!chm.open(dir.filePath(QStringLiteral("missing.chm"))));
        QVERIFY(!chm.open(dir.path()));
        QFile text(dir.filePath(QStringLiteral("plain.chm")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The name ends in .chm and the file is not empty, so only its content can be the reason
        // for refusing it.
        text.write(QByteArray(4096, 'x'));
        text.close();
        QVERIFY(!chm.open(text.fileName()));
        // After failed attempts the archive counts as closed, and reading from it gives an empty
        // array.
        QVERIFY(!chm.isOpen());
        QVERIFY(chm.read(QStringLiteral("/index.html")).isEmpty());
    }

    void sitemapParsing_data()
    {
        QTest::addColumn<QString>("sitemap");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("local");
        QTest::addColumn<int>("topLevel");
        // B lies inside A, so there is one top-level topic and find() must search below it. The #x
        // part of the page name is kept.
        QTest::newRow("nested, upper-case tags")
            << "<UL><LI><OBJECT type=\"text/sitemap\"><PARAM name=\"Name\" value=\"A\">"
               "</OBJECT><UL><LI><object type=\"text/sitemap\"><param name=\"Name\" "
               "value=\"B\"><param name=\"Local\" value=\"b.html#x\"></object></UL></UL>"
            << "B"
            << "b.html#x" << 1;
        // Character 1047 is the Cyrillic З and &amp; becomes &, so the title is "Find & З". Both
        // entries are siblings, hence two at the top level.
        QTest::newRow("entities and single quotes")
            << "<ul><li><object type='text/sitemap'><param name='Name' value='Find &amp; "
               "&#1047;'><param name='Local' value='f.html'></object><li><object "
               "type='text/sitemap'><param name='Name' value='Next'></object></ul>"
            << "Find & З"
            << "f.html" << 2;
        // X sits in an object of another type and is dropped, which leaves Y as the only top-level
        // topic.
        QTest::newRow("other objects are not topics")
            << "<ul><li><object type=\"text/site properties\"><param name=\"Name\" "
               "value=\"X\"></object><li><object type=\"text/sitemap\"><param name=\"Name\" "
               "value=\"Y\"><param name=\"Local\" value=\"y.html\"></object></ul>"
            << "Y"
            << "y.html" << 1;
    }
    void sitemapParsing()
    {
        QFETCH(QString, sitemap);
        QFETCH(QString, title);
        QFETCH(QString, local);
        QFETCH(int, topLevel);
        const HelpContents toc = HelpContents::parse(sitemap);
        QCOMPARE(toc.topics().size(), topLevel);
        const HelpTopic *t = toc.find(title);
        QVERIFY(t);
        QCOMPARE(t->local, local);
    }
};

QTEST_GUILESS_MAIN(TestChmReader)
#include "tst_chmreader.moc"

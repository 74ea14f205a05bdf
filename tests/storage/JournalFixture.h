#pragma once

#include "pages/PageFolder.h"
#include "storage/JournalFormat.h"
#include "pages/PageNames.h"
#include "pages/PageStore.h"
#include "storage/RecoveryJournal.h"
#include "platform/FakeDesktop.h"
#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QDir>
#include <QTextCursor>

// A program folder with pages, the text document, its store and its journal on a clock
// the test moves by hand.
struct JournalFixture
{
    PageFolder folder;
    QTextDocument doc;
    PageStore store{folder.dir.path(), &doc};
    FakeClock clock;
    RecoveryJournal journal{&store, &clock};

    explicit JournalFixture(const QString &page = PageNames::mainPageFile,
                            const QString &text = QStringLiteral("старый текст"))
    {
        folder.write(page, text);
        QVERIFY(RtfFile::load(folder.path(page), &doc));
        doc.setModified(false);
        store.setCurrentPagePath(folder.path(page));
        store.fillPageMenu();
        // Journals stay in the test's folder; where the program keeps them is a rule of
        // its own.
        journal.setFolder(folder.dir.path());
        store.setClock(&clock);
        journal.setActive(true);
    }

    void advance(qint64 ms) { clock.current = clock.current.addMSecs(ms); }
    void type(const QString &text)
    {
        QTextCursor cursor(&doc);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    // Moves the clock on and runs what the journal's timer would run then.
    void tickAfter(qint64 ms)
    {
        advance(ms);
        journal.tick();
        journal.waitIdle();
    }

    QStringList journals() const
    {
        QStringList names = QDir(folder.dir.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeIf([](const QString &n) { return !JournalFormat::isJournalFileName(n); });
        return names;
    }
    JournalFormat::Contents journalContents(const QString &name) const
    {
        QFile f(folder.path(name));
        return f.open(QIODevice::ReadOnly) ? JournalFormat::parse(f.readAll())
                                           : JournalFormat::Contents();
    }
    // The plain text a journal gives back.
    QString journalText(const QString &name) const
    {
        QTextDocument back;
        RtfReader::read(journalContents(name).text, &back);
        return back.toPlainText();
    }
};

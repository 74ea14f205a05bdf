// The journal and the page's save on a full disk: a small file system of 1 MB is mounted
// for the test (this needs root, as CI runs), in a mount namespace of its own, and filled.
#include "SmallDisk.h"
#include "pages/AutoSave.h"
#include "pages/PageFolder.h"
#include "pages/PageNames.h"
#include "pages/PageStore.h"
#include "platform/FakeDesktop.h"
#include "platform/Messages.h"
#include "storage/JournalFormat.h"
#include "storage/RecoveryJournal.h"
#include "text/RtfReader.h"

#include <QSignalSpy>
#include <QTextCursor>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestJournalFullDisk : public QObject
{
    Q_OBJECT
    PageFolder m_folder;
    SmallDisk m_disk;

    QString filler() const { return m_folder.path(QStringLiteral("filler")); }

    void fill()
    {
        const int fd = ::open(QFile::encodeName(filler()).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        const QByteArray chunk(4096, 'f');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) == chunk.size()) {
        }
        QVERIFY2(errno == ENOSPC, strerror(errno));
        ::close(fd);
    }
    void makeRoom() { QVERIFY(QFile::remove(filler())); }

    static void type(QTextDocument *doc, const QString &text)
    {
        QTextCursor cursor(doc);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    QString journalText() const
    {
        QStringList names = m_folder.files();
        names.removeIf([](const QString &n) { return !JournalFormat::isJournalFileName(n); });
        if (names.size() != 1)
            return QStringLiteral("<%1 journals>").arg(names.size());
        QTextDocument back;
        RtfReader::read(JournalFormat::parse(readAll(m_folder.path(names[0]))).text, &back);
        return back.toPlainText();
    }

private slots:
    void initTestCase()
    {
        QString why;
        if (!m_disk.mount(m_folder.dir.path(), &why))
            QSKIP(qPrintable(why));
    }

    void cleanupTestCase() { m_disk.unmount(); }

    void cleanup()
    {
        QDir dir(m_folder.dir.path());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(name);
    }

    // The user hears once that the journal cannot be written; what it held stays; it is
    // written again after a growing wait, edited or not, and once there is space the latest
    // text is in it. A new failure after that is told again.
    void journalFailureToldOnceAndRetried()
    {
        m_folder.write(PageNames::mainPageFile, QStringLiteral("старый текст"));
        QTextDocument doc;
        PageStore store(m_folder.dir.path(), &doc);
        FakeClock clock;
        RecoveryJournal journal(&store, &clock);
        journal.setFolder(m_folder.dir.path());
        QVERIFY(RtfFile::load(m_folder.path(PageNames::mainPageFile), &doc));
        doc.setModified(false);
        store.setCurrentPagePath(m_folder.path(PageNames::mainPageFile));
        journal.setActive(true);
        QSignalSpy failed(&journal, &RecoveryJournal::writeFailed);
        const auto tickAfter = [&](qint64 ms) {
            clock.current = clock.current.addMSecs(ms);
            journal.tick();
            journal.waitIdle();
            QCoreApplication::processEvents();
        };

        type(&doc, QStringLiteral(" первое"));
        tickAfter(1500);
        QCOMPARE(journalText(), QStringLiteral("старый текст первое"));
        const QByteArray page = readAll(m_folder.path(PageNames::mainPageFile));

        fill();
        // More than the last block of the journal can take.
        const QString more = QStringLiteral(" второе") + QString(6000, QLatin1Char('x'));
        type(&doc, more);
        tickAfter(1500);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed[0][0].toString(), QStringLiteral("На диске нет свободного места"));
        QCOMPARE(journalText(), QStringLiteral("старый текст первое"));
        QCOMPARE(readAll(m_folder.path(PageNames::mainPageFile)), page);

        // Not edited again: the write is tried again after the wait, and not before.
        QVERIFY(journal.timer()->isActive());
        const int triedBefore = journal.stats().failures;
        tickAfter(RecoveryJournal::firstRetryMs / 2);
        QCOMPARE(journal.stats().failures, triedBefore);
        tickAfter(RecoveryJournal::firstRetryMs / 2);
        QCOMPARE(journal.stats().failures, triedBefore + 1);
        for (int i = 0; i < 3; ++i) {
            type(&doc, QStringLiteral("y"));
            tickAfter(RecoveryJournal::lastRetryMs);
        }
        QCOMPARE(failed.count(), 1);
        QCOMPARE(journalText(), QStringLiteral("старый текст первое"));

        makeRoom();
        tickAfter(RecoveryJournal::lastRetryMs);
        QCOMPARE(journalText(), QStringLiteral("старый текст первое") + more + "yyy");
        QVERIFY(!journal.timer()->isActive());

        fill();
        type(&doc, QString(6000, QLatin1Char('z')));
        tickAfter(1500);
        QCOMPARE(failed.count(), 2);
        QCOMPARE(readAll(m_folder.path(PageNames::mainPageFile)), page);
        journal.setActive(false);
    }

    // A save that finds no space keeps the message the user knows and says why under it;
    // the page's file stays as it was.
    void pageSaveSaysWhy()
    {
        const QString name = QStringLiteral("Альфа.rtf");
        m_folder.write(name, QStringLiteral("old"));
        const QByteArray before = readAll(m_folder.path(name));
        QTextDocument doc;
        PageStore store(m_folder.dir.path(), &doc);
        store.setCurrentPagePath(m_folder.path(name));
        doc.setPlainText(QString(20000, QLatin1Char('n')));
        RecordedMessages messages;
        AutoSave autoSave(&store, &messages);
        fill();
        autoSave.tick();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("Имя файла указано не верно\nНа диске нет свободного места"));
        QCOMPARE(readAll(m_folder.path(name)), before);
    }
};

QTEST_MAIN(TestJournalFullDisk)
#include "tst_journalfulldisk.moc"

// Page files on disk: what loading and saving promise about the document and the file.
#include "RtfTestSupport.h"
#include "text/RtfFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// A failed check in a helper returns from the helper only: the test is marked as failed, but its
// own lines go on running.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

// Gives a marker text for a file that can't be opened, so a missing file is not taken for an empty
// one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Qt Test calls init() before each test and each row, so every one starts with an empty folder and
// the same text in m_document.
class tst_RtfFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void failedLoadKeepsDocument_data();
    void failedLoadKeepsDocument();
    void emptyFileGivesEmptyDocument();
    void savedPageLoadsBack();
    void readOnlyPageStaysUntouched();
    void failedWriteKeepsOldFile();
    void unusablePath_data();
    void unusablePath();

private:
    // Owns the folder on disk: replacing the object removes the old folder with all that a test
    // left in it.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QDir m_dir;
    QTextDocument m_document;
};

void tst_RtfFile::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_dir.setPath(m_tmp->path());
    // Set again each time because a load that succeeds replaces the text, as the empty file test
    // does.
    m_document.setPlainText(QStringLiteral("текущий текст"));
}

void tst_RtfFile::failedLoadKeepsDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("нет такого.rtf");
    QTest::newRow("folder") << QStringLiteral("folder.rtf");
    QTest::newRow("empty path") << QString();
}

void tst_RtfFile::failedLoadKeepsDocument()
{
    QFETCH(QString, name);
    QVERIFY(m_dir.mkpath(QStringLiteral("folder.rtf")));
    QString error;
    // An empty name is passed on as it is; filePath() would turn it into the path of the folder,
    // which is another case.
    QVERIFY(!RtfFile::load(name.isEmpty() ? name : m_dir.filePath(name), &m_document, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(m_document), QStringLiteral("текущий текст"));
}

void tst_RtfFile::emptyFileGivesEmptyDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("empty.rtf"));
    writeFile(path, QByteArray());
    // An empty file is no failure: the load succeeds and the text from init() must be gone.
    QVERIFY(RtfFile::load(path, &m_document));
    QVERIFY(m_document.isEmpty());
}

void tst_RtfFile::savedPageLoadsBack()
{
    const QString path = m_dir.filePath(QStringLiteral("Главная страница.rtf"));
    // The page exists beforehand, so the save has to replace a file and not just create one.
    writeFile(path, "old");
    QString error;
    QVERIFY2(RtfFile::save(m_document, path, &error), qPrintable(error));
    QVERIFY(readFile(path).startsWith("{\\rtf1"));
    QTextDocument loaded;
    QVERIFY(RtfFile::load(path, &loaded, &error));
    QCOMPARE(contents(loaded), QStringLiteral("текущий текст"));
    // Nothing is left beside the page.
    QCOMPARE(m_dir.entryList(QDir::Files), QStringList{QStringLiteral("Главная страница.rtf")});
}

// Even root, whom file modes do not stop, leaves a page without write permission as it is.
void tst_RtfFile::readOnlyPageStaysUntouched()
{
    const QString path = m_dir.filePath(QStringLiteral("read-only.rtf"));
    writeFile(path, "{\\rtf1 old}");
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, readOnly));
    QString error;
    QVERIFY(!RtfFile::save(m_document, path, &error));
    QVERIFY(!error.isEmpty());
    // The old bytes show that the page was neither emptied nor swapped for a new file before the
    // save gave up.
    QCOMPARE(readFile(path), QByteArray("{\\rtf1 old}"));
    // The mode bits only: the "user" bits say what access() allows, which for root is all.
    const QFileDevice::Permissions modeBits(0x7077);
    QCOMPARE(QFile::permissions(path) & modeBits, readOnly);
}

// The write fails part way (the file size limit stands in for a full disk): the save
// reports it and the previous page is still there, whole.
void tst_RtfFile::failedWriteKeepsOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("page.rtf"));
    writeFile(path, "{\\rtf1 old}");
    QTextDocument big;
    // 200000 letters need far more than the 4096 bytes allowed below, whichever way they are
    // encoded.
    big.setPlainText(QString(200000, u'ж'));

    // SIGXFSZ ends the process by default. Ignored, it lets the write fail with an ordinary error
    // that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered; a process may raise that again up to the hard limit without
    // special rights.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved_ok = RtfFile::save(big, path, &error);
    // Put back before any check, because a failing QVERIFY returns at once and would leave the
    // small limit to the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!saved_ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(path), QByteArray("{\\rtf1 old}"));
    // The part that was written must not stay behind under another name.
    QCOMPARE(m_dir.entryList(QDir::Files), QStringList{QStringLiteral("page.rtf")});
}

void tst_RtfFile::unusablePath_data()
{
    QTest::addColumn<QString>("name");
    // Saving does not create the folder that is missing.
    QTest::newRow("missing folder") << QStringLiteral("no such folder/page.rtf");
    QTest::newRow("folder") << QStringLiteral("folder.rtf");
    QTest::newRow("empty path") << QString();
}

void tst_RtfFile::unusablePath()
{
    QFETCH(QString, name);
    QVERIFY(m_dir.mkpath(QStringLiteral("folder.rtf")));
    QString error;
    // The document is sound and only the path is bad, so the error text has to come from the path.
    QVERIFY(!RtfFile::save(m_document, name.isEmpty() ? name : m_dir.filePath(name), &error));
    QVERIFY(!error.isEmpty());
    // A save that puts a new file in place of the old path must not do so to a folder.
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("folder.rtf"))).isDir());
}

QTEST_MAIN(tst_RtfFile)
#include "tst_RtfFile.moc"

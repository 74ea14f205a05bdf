/*
 * Exercises the page text cache on files in a scratch folder. A helper hands the cache a list of
 * paths and waits until its reads have ended, and the tests then ask for a page's text by its
 * path. One test follows two pages through a rewrite and a deletion; the other mixes a good page
 * with a pipe, a folder, a damaged page and a missing one.
 */
#include "pages/PageFolder.h"
#include "search/PageTextCache.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

// The cache reads each page once, reads a changed page again, and skips what cannot be
// read without stopping.
class TestPageTextCache : public QObject
{
    Q_OBJECT
private slots:
    void changedFileIsReadAgain();
    void unreadablePagesAreSkipped();

private:
    static bool readAll(PageTextCache &cache, const QStringList &paths)
    {
        // The spy must exist before refresh(), or a signal sent during that call would be missed.
        QSignalSpy done(&cache, &PageTextCache::allRead);
        cache.refresh(paths);
        // With nothing pending no signal need come, so waiting for one could use up the ten
        // seconds and fail.
        return cache.pendingCount() == 0 || done.wait(10000);
    }
};

void TestPageTextCache::changedFileIsReadAgain()
{
    PageFolder folder;
    folder.write(QStringLiteral("a.rtf"), QStringLiteral("alpha"));
    folder.write(QStringLiteral("b.rtf"), QStringLiteral("beta"));
    const QStringList paths{folder.path(QStringLiteral("a.rtf")),
                            folder.path(QStringLiteral("b.rtf"))};
    PageTextCache cache;
    QVERIFY(readAll(cache, paths));
    QCOMPARE(cache.text(paths.at(0))->toString(), QStringLiteral("alpha"));
    QCOMPARE(cache.text(paths.at(1))->toString(), QStringLiteral("beta"));

    // Unchanged files are not read again.
    cache.refresh(paths);
    QCOMPARE(cache.pendingCount(), 0);

    // The same size, another time: only the time tells.
    folder.write(QStringLiteral("a.rtf"), QStringLiteral("gamma"));
    QFile file(paths.at(0));
    QVERIFY(file.open(QIODevice::ReadWrite));
    // "alpha" and "gamma" are both five letters, so a time 60 seconds ahead makes the change
    // certain even where file times are coarse.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                             QFileDevice::FileModificationTime));
    file.close();
    cache.refresh(paths);
    QCOMPARE(cache.pendingCount(), 1);
    QVERIFY(readAll(cache, paths));
    QCOMPARE(cache.text(paths.at(0))->toString(), QStringLiteral("gamma"));
    QCOMPARE(cache.text(paths.at(1))->toString(), QStringLiteral("beta"));

    // A page deleted is forgotten.
    QVERIFY(QFile::remove(paths.at(1)));
    // The list still names the deleted page; its absence from the disk is what drops the text.
    QVERIFY(readAll(cache, paths));
    QVERIFY(!cache.text(paths.at(1)));
}

void TestPageTextCache::unreadablePagesAreSkipped()
{
    PageFolder folder;
    folder.write(QStringLiteral("good.rtf"), QStringLiteral("good text"));
    const QString pipe = folder.path(QStringLiteral("pipe.rtf"));
    // Opening a pipe that has no writer blocks, so a reader that simply opened it would hang and
    // readAll() would time out.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("folder.rtf")));
    const QString damaged = folder.path(QStringLiteral("damaged.rtf"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Unclosed groups, a hex escape that is not hex, and a binary run that claims far more bytes
    // than follow.
    file.write("{\\rtf1{{{{{{\\'zz\\bin99999999 broken");
    file.close();
    const QString good = folder.path(QStringLiteral("good.rtf"));
    const QStringList paths{pipe, folder.path(QStringLiteral("folder.rtf")), damaged,
                            folder.path(QStringLiteral("missing.rtf")), good};
    const QStringList before = folder.files();

    PageTextCache cache;
    QVERIFY(readAll(cache, paths));
    QVERIFY(!cache.text(pipe));
    QVERIFY(!cache.text(folder.path(QStringLiteral("folder.rtf"))));
    QVERIFY(cache.text(damaged)); // what can be read of it is searched
    QCOMPARE(cache.text(good)->toString(), QStringLiteral("good text"));
    // Reading writes nothing.
    QCOMPARE(folder.files(), before);
}

QTEST_MAIN(TestPageTextCache)
#include "tst_pagetextcache.moc"

#include "pages/PageFolder.h"
#include "search/MappedFile.h"
#include "search/PageTextCache.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>

#include <sys/stat.h>

// The cache reads each page once, reads a changed page again, and skips what cannot be
// read without stopping.
class TestPageTextCache : public QObject
{
    Q_OBJECT
private slots:
    void changedFileIsReadAgain();
    void unreadablePagesAreSkipped();
    void textsKeptBetweenRuns();
    void damagedStoreIsIgnored();
    void oldStoreIsWrittenAnew();
    void changesSeenInBackground();
    void keptTextsReadAfterRelease();
    void manyFilesTakenInSteps();
    void storePlace_data();
    void storePlace();

private:
    static bool readAll(PageTextCache &cache, const QStringList &paths)
    {
        QSignalSpy done(&cache, &PageTextCache::allRead);
        cache.refresh(paths);
        return cache.pendingCount() == 0 || done.wait(10000);
    }
    static QStringList alphaAndBeta(PageFolder &folder)
    {
        folder.write(QStringLiteral("a.rtf"), QStringLiteral("alpha"));
        folder.write(QStringLiteral("b.rtf"), QStringLiteral("beta"));
        return {folder.path(QStringLiteral("a.rtf")), folder.path(QStringLiteral("b.rtf"))};
    }
};

void TestPageTextCache::changedFileIsReadAgain()
{
    PageFolder folder;
    const QStringList paths = alphaAndBeta(folder);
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

namespace {

// Puts other bytes of the same size into the file and gives it back its time: only a
// text kept from before can still say what was there.
void replaceBehindItsBack(const QString &path, const QByteArray &bytes)
{
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.size(), bytes.size());
    file.write(bytes);
    file.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

} // namespace

// A second run takes the texts of unchanged pages from the store and reads the changed
// ones from their files; the program folder gets no file of it.
void TestPageTextCache::textsKeptBetweenRuns()
{
    PageFolder folder;
    QTemporaryDir cacheHome;
    const QString store = PageTextStore::placeFor(folder.dir.path(), cacheHome.path(), {});
    folder.write(QStringLiteral("a.rtf"), QStringLiteral("Ёжик в тумане"));
    folder.write(QStringLiteral("b.rtf"), QStringLiteral("beta"));
    const QStringList paths{folder.path(QStringLiteral("a.rtf")),
                            folder.path(QStringLiteral("b.rtf"))};
    const QStringList pageFiles = folder.files();
    {
        PageTextCache cache;
        cache.setStoreFile(store);
        QVERIFY(readAll(cache, paths));
    }
    for (const QString &path : paths)
        QVERIFY(QFileInfo::exists(PageTextStore::shardFile(store, PageTextStore::shardOf(path))));
    QCOMPARE(folder.files(), pageFiles);

    QFile a(paths.at(0));
    QVERIFY(a.open(QIODevice::ReadOnly));
    const qint64 size = a.size();
    a.close();
    replaceBehindItsBack(paths.at(0), QByteArray(size, ' '));
    folder.write(QStringLiteral("b.rtf"), QStringLiteral("gamma, longer"));
    {
        PageTextCache cache;
        cache.setStoreFile(store);
        QVERIFY(readAll(cache, paths));
        QCOMPARE(cache.text(paths.at(0))->toString(), QStringLiteral("Ёжик в тумане"));
        QCOMPARE(cache.text(paths.at(1))->toString(), QStringLiteral("gamma, longer"));
    }
    // Without the store the file's bytes are all there is.
    PageTextCache plain;
    QVERIFY(readAll(plain, paths));
    QCOMPARE(plain.text(paths.at(0))->toString().trimmed(), QString());
}

void TestPageTextCache::damagedStoreIsIgnored()
{
    PageFolder folder;
    QTemporaryDir cacheHome;
    const QString store = PageTextStore::placeFor(folder.dir.path(), cacheHome.path(), {});
    folder.write(QStringLiteral("a.rtf"), QStringLiteral("alpha"));
    const QStringList paths{folder.path(QStringLiteral("a.rtf"))};
    {
        PageTextCache cache;
        cache.setStoreFile(store);
        QVERIFY(readAll(cache, paths));
    }
    QFile file(PageTextStore::shardFile(store, PageTextStore::shardOf(paths.at(0))));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // Cut short, and with a text that claims more than the file holds.
    for (const QByteArray &damaged : {whole.left(whole.size() - 3),
                                      whole.left(16) + QByteArray(8, '\x7f') + whole.mid(24)}) {
        // The store is replaced whole by each run: it is written anew here too.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        QVERIFY(PageTextStore::load(file.fileName()).isEmpty());
        PageTextCache cache;
        cache.setStoreFile(store);
        QVERIFY(readAll(cache, paths));
        QCOMPARE(cache.text(paths.at(0))->toString(), QStringLiteral("alpha"));
    }
}

// A store as the program wrote it before its texts were kept in one block: not read,
// the page read from its file, and the store written anew.
void TestPageTextCache::oldStoreIsWrittenAnew()
{
    PageFolder folder;
    QTemporaryDir cacheHome;
    const QString store = PageTextStore::placeFor(folder.dir.path(), cacheHome.path(), {});
    folder.write(QStringLiteral("a.rtf"), QStringLiteral("alpha"));
    const QString path = folder.path(QStringLiteral("a.rtf"));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    const QString shard = PageTextStore::shardFile(store, PageTextStore::shardOf(path));
    QVERIFY(QDir().mkpath(QFileInfo(shard).absolutePath()));
    {
        // Its stamp is the file's: only the format tells it is not to be read.
        const QString stale = QStringLiteral("stale");
        QFile file(shard);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_6_4);
        out << quint32(0x504c5458) << quint32(1) << qint64(1) << path << qint64(st.st_size)
            << qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec << quint64(st.st_ino)
            << qint64(stale.size()) << qint64(0);
        out.writeRawData(stale.toLatin1().constData(), int(stale.size()));
    }
    QVERIFY(PageTextStore::load(shard).isEmpty());
    {
        PageTextCache cache;
        cache.setStoreFile(store);
        QVERIFY(readAll(cache, {path}));
        QCOMPARE(cache.text(path)->toString(), QStringLiteral("alpha"));
    }
    const QHash<QString, PageTextStore::Page> kept = PageTextStore::load(shard);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.value(path).text->toString(), QStringLiteral("alpha"));
}

// Looked at off the window's thread: a page changed is read again, one deleted dropped.
void TestPageTextCache::changesSeenInBackground()
{
    PageFolder folder;
    const QStringList paths = alphaAndBeta(folder);
    PageTextCache cache;
    QVERIFY(readAll(cache, paths));
    cache.takeChanged();
    const quint64 before = cache.generation();

    folder.write(QStringLiteral("a.rtf"), QStringLiteral("alpha, and more"));
    QVERIFY(QFile::remove(paths.at(1)));
    QSignalSpy looked(&cache, &PageTextCache::looked);
    QSignalSpy done(&cache, &PageTextCache::allRead);
    cache.refreshInBackground(paths);
    cache.refreshInBackground(paths); // asked again meanwhile: looked at once more
    QVERIFY(cache.isLooking());
    QTRY_COMPARE(looked.count(), 2);
    QVERIFY(done.count() > 0 || done.wait(10000));
    QCOMPARE(cache.text(paths.at(0))->toString(), QStringLiteral("alpha, and more"));
    QVERIFY(!cache.text(paths.at(1)));
    QVERIFY(cache.generation() != before);
    QStringList changed = cache.takeChanged();
    changed.sort();
    QCOMPARE(changed, paths);
    QVERIFY(cache.takeChanged().isEmpty());
}

// The kept texts let go from memory after a search are read back the same, and a store
// let go by its last holder is no longer released.
void TestPageTextCache::keptTextsReadAfterRelease()
{
    PageFolder folder;
    QTemporaryDir cacheHome;
    const QString store = PageTextStore::placeFor(folder.dir.path(), cacheHome.path(), {});
    const QString text = QStringLiteral("Ёлка и Kangaroo, ").repeated(2000);
    folder.write(QStringLiteral("a.rtf"), text);
    const QString path = folder.path(QStringLiteral("a.rtf"));
    {
        PageTextCache cache;
        cache.setStoreFile(store);
        QVERIFY(readAll(cache, {path}));
    }
    const QString shard = PageTextStore::shardFile(store, PageTextStore::shardOf(path));
    {
        const QHash<QString, PageTextStore::Page> kept = PageTextStore::load(shard);
        QCOMPARE(kept.value(path).text->toString(), text);
        MappedFile::releaseAll();
        QCOMPARE(kept.value(path).text->toString(), text);
    }
    MappedFile::releaseAll();
}

// More files than the window takes in at once after looking at them: everything is read
// once, from the store on the second run, and "all read" comes once, after the last.
void TestPageTextCache::manyFilesTakenInSteps()
{
    PageFolder folder;
    QTemporaryDir cacheHome;
    const QString store = PageTextStore::placeFor(folder.dir.path(), cacheHome.path(), {});
    folder.write(QStringLiteral("0.rtf"), QStringLiteral("page"));
    QStringList paths{folder.path(QStringLiteral("0.rtf"))};
    for (int i = 1; i < 9000; ++i) {
        paths.append(folder.path(QString::number(i) + QStringLiteral(".rtf")));
        QVERIFY(QFile::copy(paths.first(), paths.last()));
    }
    for (int run = 0; run < 2; ++run) {
        PageTextCache cache;
        cache.setStoreFile(store);
        QSignalSpy done(&cache, &PageTextCache::allRead);
        QSignalSpy looked(&cache, &PageTextCache::looked);
        int unread = -1;
        connect(&cache, &PageTextCache::allRead, this, [&] {
            unread = 0;
            for (const QString &path : std::as_const(paths))
                unread += !cache.text(path);
        });
        cache.refreshInBackground(paths);
        QTRY_COMPARE_WITH_TIMEOUT(looked.count(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QCOMPARE(unread, 0);
        QCOMPARE(cache.pendingCount(), 0);
        QTest::qWait(50);
        QCOMPARE(done.count(), 1);
    }
}

void TestPageTextCache::storePlace_data()
{
    QTest::addColumn<QString>("cacheHome");
    QTest::addColumn<QString>("base");
    QTest::newRow("XDG_CACHE_HOME") << "/var/cache-of-user" << "/var/cache-of-user/plumka/search/";
    QTest::newRow("unset") << "" << "/home/user/.cache/plumka/search/";
    QTest::newRow("relative is ignored") << "cache" << "/home/user/.cache/plumka/search/";
}

// One store per program folder, under the cache folder.
void TestPageTextCache::storePlace()
{
    QFETCH(QString, cacheHome);
    QFETCH(QString, base);
    const QString one = PageTextStore::placeFor("/home/user/notes", cacheHome, "/home/user");
    QVERIFY2(one.startsWith(base), qPrintable(one));
    QCOMPARE(PageTextStore::placeFor("/home/user/notes/", cacheHome, "/home/user"), one);
    QVERIFY(PageTextStore::placeFor("/home/user/other", cacheHome, "/home/user") != one);
}

QTEST_MAIN(TestPageTextCache)
#include "tst_pagetextcache.moc"

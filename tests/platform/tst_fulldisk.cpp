// Saves on a full file system: a small file system of 1 MB is mounted for the test (this
// needs root, as CI runs), filled up, and a save must either put every byte in place or
// fail and leave the old file as it was.
#include "SmallDisk.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr qint64 block = 4096;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

qint64 freeBlocks(const QString &path)
{
    struct statvfs st = {};
    if (::statvfs(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize) / block;
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SmallDisk m_disk;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Fills the file system and then frees `leave` blocks again.
    void fillLeaving(qint64 leave)
    {
        const int fd = ::open(QFile::encodeName(path("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        const QByteArray chunk(block, 'f');
        qint64 size = 0;
        while (::write(fd, chunk.constData(), size_t(chunk.size())) == chunk.size())
            size += block;
        QVERIFY2(errno == ENOSPC, strerror(errno));
        QVERIFY(::ftruncate(fd, off_t(qMax<qint64>(0, size - leave * block))) == 0);
        ::close(fd);
        QCOMPARE(freeBlocks(m_dir.path()), leave);
    }

private slots:
    void initTestCase()
    {
        QString why;
        if (!m_disk.mount(m_dir.path(), &why))
            QSKIP(qPrintable(why));
    }

    void cleanupTestCase() { m_disk.unmount(); }

    void cleanup()
    {
        QDir dir(m_dir.path());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(name);
    }

    void saveOnFullDisk_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("free");
        for (const int size : {100, 16000, 16400, 100 * 1024}) {
            for (const int free : {0, 1})
                QTest::addRow("%d bytes, %d free blocks", size, free) << size << free;
        }
    }

    void saveOnFullDisk()
    {
        QFETCH(int, size);
        QFETCH(int, free);
        const QString page = path("Главная страница.rtf");
        const QByteArray old(3000, 'o');
        QVERIFY(SafeSave::write(page, old));
        fillLeaving(free);

        const QByteArray fresh(size, 'n');
        QString error;
        const bool saved = SafeSave::write(page, fresh, &error);
        const bool fits = (size + block - 1) / block <= free;
        QCOMPARE(saved, fits);
        if (saved) {
            QCOMPARE(readAll(page), fresh);
        } else {
            QVERIFY(!error.isEmpty());
            QCOMPARE(readAll(page).size(), old.size());
            QCOMPARE(readAll(page), old);
        }
        // No temporary copy is left behind either way.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"filler", "Главная страница.rtf"}));
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"

#include "platform/Trash.h"

#include <QTemporaryDir>
#include <QTest>

// The desktop trash: a page file goes in as a file manager puts it (files/ and info/) and
// comes back with both gone.
class TestTrash : public QObject
{
    Q_OBJECT
private slots:
    void intoTheHomeTrashAndBack();
};

void TestTrash::intoTheHomeTrashAndBack()
{
    QTemporaryDir data, folder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString page = folder.filePath(QStringLiteral("Дела.rtf"));
    QFile f(page);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 дела}");
    f.close();
    DesktopTrash trash;
    QString inTrash;
    QVERIFY(trash.moveToTrash(page, &inTrash));
    QVERIFY(!QFile::exists(page));
    QCOMPARE(QFileInfo(inTrash).absolutePath(), QDir(data.path()).filePath("Trash/files"));
    const QString info = QDir(data.path()).filePath("Trash/info/" + QFileInfo(inTrash).fileName() +
                                                    ".trashinfo");
    QVERIFY(QFile::exists(info));

    // A page of the name made meanwhile is never overwritten.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(!trash.restore(inTrash, page));
    QVERIFY(QFile::remove(page));

    QVERIFY(trash.restore(inTrash, page));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("{\\rtf1 дела}"));
    QVERIFY(!QFile::exists(inTrash));
    QVERIFY(!QFile::exists(info));
}

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"

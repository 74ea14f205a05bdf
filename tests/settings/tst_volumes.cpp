/*
 * Checks two list functions with fixed paths, without touching the real mounts: one reduces a
 * mount table to the folders worth offering, the other finds which entry of such a list a path
 * belongs to.
 */
#include "settings/Volumes.h"

#include <QTest>

// The skin chooser's volume list: what a user picks a skin folder from.
class TestVolumes : public QObject
{
    Q_OBJECT
private slots:
    void pickable()
    {
        // System mounts drop out although their flag is true, the CDROM because its flag is false,
        // and "/mnt" while "/mnt/backup" stays. The repeated stick appears once, home loses its
        // trailing slash, and the result is sorted.
        const QList<Volumes::Mount> mounted{
            {"/", true},
            {"/proc", true},
            {"/sys/fs/cgroup", true},
            {"/run/user/1000", true},
            {"/boot/efi", true},
            {"/snap/core/123", true},
            {"/media/anna/USB STICK", true},
            {"/run/media/anna/DISK", true},
            {"/mnt/backup", true},
            {"/mnt", true},
            {"/media/anna/CDROM", false},
            {"/media/anna/USB STICK", true},
        };
        QCOMPARE(Volumes::pickable(mounted, "/home/anna/"),
                 QStringList({"/", "/home/anna", "/media/anna/USB STICK", "/mnt/backup",
                              "/run/media/anna/DISK"}));
        // A home folder that is the root is not listed twice.
        QCOMPARE(Volumes::pickable({{"/", true}}, "/"), QStringList({"/"}));
    }

    void holding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("entry");
        QTest::newRow("program in home") << "/home/anna/plumka/Skins" << 1;
        QTest::newRow("home itself") << "/home/anna" << 1;
        // "/home/annabel" begins with the characters of "/home/anna" but is not inside it, so the
        // root entry 0 is expected.
        QTest::newRow("sibling of home") << "/home/annabel/Skins" << 0;
        QTest::newRow("on a stick") << "/media/anna/USB/Skins/Blue" << 2;
        QTest::newRow("system folder") << "/opt/plumka/Skins" << 0;
    }
    void holding()
    {
        QFETCH(QString, path);
        QFETCH(int, entry);
        QCOMPARE(Volumes::holding({"/", "/home/anna", "/media/anna/USB"}, path), entry);
    }
};

QTEST_GUILESS_MAIN(TestVolumes)
#include "tst_volumes.moc"

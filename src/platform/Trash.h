#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Where a deleted page's file goes: the desktop trash, from which it can be brought back.
class Trash
{
public:
    virtual ~Trash() = default;
    // Moves the file into the trash; `inTrash` learns where it lies. False (the file stays)
    // when the file's volume has no trash.
    virtual bool moveToTrash(const QString &path, QString *inTrash) = 0;
    // Brings the file back to `path`; false when it is gone from the trash or `path` is
    // taken.
    virtual bool restore(const QString &inTrash, const QString &path) = 0;
};

// The freedesktop trash of the file's volume (the home trash, or a volume's own
// ".Trash-UID"), as file managers keep it.
class DesktopTrash : public Trash
{
public:
    bool moveToTrash(const QString &path, QString *inTrash) override;
    bool restore(const QString &inTrash, const QString &path) override;
};

// A trash in a folder of the test's own.
class FakeTrash : public Trash
{
public:
    explicit FakeTrash(const QString &folder) : m_folder(folder) {}
    bool works = true; // false: a volume without trash
    bool moveToTrash(const QString &path, QString *inTrash) override
    {
        const QString target = QDir(m_folder).filePath(QFileInfo(path).fileName());
        if (!works || !QFile::rename(path, target))
            return false;
        *inTrash = target;
        return true;
    }
    bool restore(const QString &inTrash, const QString &path) override
    {
        return !QFileInfo::exists(path) && QFile::rename(inTrash, path);
    }

private:
    QString m_folder;
};

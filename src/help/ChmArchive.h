#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct chmFile;

// Read access to a compiled HTML help file: its pages, pictures and the names of its
// contents file and start page. Paths inside the archive are absolute ("/index.html").
class ChmArchive
{
public:
    ChmArchive() = default;
    ~ChmArchive();
    ChmArchive(const ChmArchive &) = delete;
    ChmArchive &operator=(const ChmArchive &) = delete;

    // False when the file is missing or is no help file; the archive then stays closed.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_file != nullptr; }

    bool contains(const QString &path) const;
    // The whole object, or an empty array when there is none of that name.
    QByteArray read(const QString &path) const;
    // Every stored object that a reader may ask for (no internal system objects).
    QStringList files() const;

    // Paths of the contents file and of the start page, as the compiler recorded them
    // (the contents file is looked for by extension when none was recorded).
    QString contentsFile() const { return m_contentsFile; }
    QString defaultTopic() const { return m_defaultTopic; }
    QString title() const { return m_title; }

    // "index.html", "/a/../b.html#x" and the like made into an archive path.
    static QString normalized(const QString &path);

private:
    void readSystemRecords();
    // An object by its exact stored name; internal names begin with "/#".
    QByteArray readObject(const QByteArray &name) const;

    chmFile *m_file = nullptr;
    QString m_contentsFile;
    QString m_defaultTopic;
    QString m_title;
};

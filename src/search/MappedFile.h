#pragma once

#include <QByteArrayView>
#include <QString>

#include <memory>

// A regular file mapped read-only into memory: its pages are read in as they are touched
// and belong to the system's file cache, which may drop and read them again when memory
// runs short. The file is unmapped when the last holder lets it go.
class MappedFile
{
public:
    // Null for anything but a regular file (links followed) of at most `maxBytes`, and
    // for an empty one.
    static std::shared_ptr<const MappedFile> open(const QString &path, qint64 maxBytes);
    ~MappedFile();
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;

    QByteArrayView bytes() const { return {m_data, m_size}; }
    // The pages lying wholly within the range leave this process's memory (read again
    // from the file if touched later).
    void release(qsizetype from, qsizetype length) const;
    // Every file mapped now leaves this process's memory whole; the system's file cache
    // keeps it, so the next touch maps it back without reading the disk.
    static void releaseAll();

private:
    MappedFile(const char *data, qsizetype size);
    const char *m_data;
    qsizetype m_size;
};

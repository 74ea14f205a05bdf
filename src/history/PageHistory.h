#pragma once

#include "history/HistorySettings.h"

#include <QMutex>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

class Clock;

// Earlier versions of the pages, kept by this copy of the program as ordinary RTF files
// under the per-host state folder (never in the program folder, so a sync client does not
// carry them):  <folder>/<page file name>/<yyyyMMdd-HHmmss-zzz>-<origin>.rtf
// Any program opens them. Identical versions are kept once; old ones are thinned and the
// whole is kept under a cap (see HistorySettings).
class PageHistory
{
public:
    enum class Origin {
        SavedHere,     // written by this copy
        Outside,       // written by another program (another machine's copy, a sync client)
        BeforeRestore, // the text an older version replaced
        BeforeDelete,  // the last text of a deleted page
    };
    struct Version
    {
        QString path;
        QString pageFile; // "Дела.rtf"
        QDateTime when;
        qint64 size = 0;
        Origin origin = Origin::SavedHere;
        QDateTime modified; // the page file's modification time when it held this version
    };

    PageHistory(const QString &folder, const Clock *clock);
    void setSettings(const HistorySettings &settings)
    {
        const QMutexLocker lock(&m_lock);
        m_settings = settings;
    }
    const HistorySettings &settings() const { return m_settings; }
    QString folder() const { return m_folder; }

    // Keeps the bytes as the newest version of the page (the file name of its page file);
    // nothing new when the newest version holds the same bytes. False when it could not
    // be written (the page's own save goes on regardless).
    // `modified` is the page file's modification time with these bytes, when known.
    bool keep(const QString &pageFile, const QByteArray &bytes, Origin origin,
              QString *error = nullptr, const QDateTime &modified = {});
    // Keeps what the file holds now.
    bool keepFile(const QString &pagePath, Origin origin, QString *error = nullptr);

    // The page's versions, newest first.
    QList<Version> versions(const QString &pageFile) const;
    // Page file names that have versions.
    QStringList pages() const;
    static QByteArray read(const Version &version);

    // Which of the versions (newest first, times only) the thinning lets go: indexes into
    // `whens`. The two newest always stay: the version this copy wrote last and the one it
    // came from decide what an incoming version is.
    static QList<int> thinned(const QList<QDateTime> &whens, const QDateTime &now,
                              const HistorySettings &settings);
    // Thins the page's versions, then holds all versions under the cap, oldest first.
    void tidy(const QString &pageFile);

    static QString originCode(Origin origin);

private:
    QString pageFolder(const QString &pageFile) const;
    void holdCap();

    QString m_folder;
    const Clock *m_clock;
    HistorySettings m_settings;
    qint64 m_total = -1; // bytes of all versions, counted once and followed afterwards
    // The autosave keeps its version from a thread of its own, while the window's thread
    // may list, keep or thin versions.
    mutable QRecursiveMutex m_lock;
};

#include "history/PageHistory.h"

#include "platform/Clock.h"
#include "platform/FileAccess.h"
#include "text/RtfFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace {

const QString stampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
constexpr int stampLength = 19;

struct Parsed
{
    QDateTime when;
    PageHistory::Origin origin;
};

std::optional<Parsed> parse(const QString &fileName)
{
    if (!fileName.endsWith(QStringLiteral(".rtf")) || fileName.size() < stampLength + 6)
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(fileName.left(stampLength), stampFormat);
    if (!when.isValid() || fileName.at(stampLength) != QLatin1Char('-'))
        return std::nullopt;
    const QString code = fileName.mid(stampLength + 1).chopped(4);
    for (auto origin : {PageHistory::Origin::SavedHere, PageHistory::Origin::Outside,
                        PageHistory::Origin::BeforeRestore, PageHistory::Origin::BeforeDelete})
        if (code == PageHistory::originCode(origin))
            return Parsed{when, origin};
    return std::nullopt;
}

} // namespace

PageHistory::PageHistory(const QString &folder, const Clock *clock)
    : m_folder(QDir::cleanPath(folder)), m_clock(clock)
{
}

QString PageHistory::originCode(Origin origin)
{
    switch (origin) {
    case Origin::SavedHere:
        return QStringLiteral("saved");
    case Origin::Outside:
        return QStringLiteral("outside");
    case Origin::BeforeRestore:
        return QStringLiteral("restore");
    case Origin::BeforeDelete:
        return QStringLiteral("delete");
    }
    return {};
}

QString PageHistory::pageFolder(const QString &pageFile) const
{
    return QDir(m_folder).filePath(pageFile);
}

bool PageHistory::keepFile(const QString &pagePath, Origin origin, QString *error)
{
    const QMutexLocker lock(&m_lock);
    if (FileAccess::kind(pagePath) != FileAccess::Kind::Regular)
        return true;
    const auto bytes = FileAccess::read(pagePath, RtfFile::maxFileBytes, error);
    const QFileInfo info(pagePath);
    return bytes && keep(info.fileName(), *bytes, origin, error, info.lastModified());
}

bool PageHistory::keep(const QString &pageFile, const QByteArray &bytes, Origin origin,
                       QString *error, const QDateTime &modified)
{
    const QMutexLocker lock(&m_lock);
    if (!m_settings.enabled)
        return true;
    const QList<Version> known = versions(pageFile);
    // The newest version read back only when its size matches: most saves differ in size.
    if (!known.isEmpty() && known.first().size == bytes.size() && read(known.first()) == bytes) {
        // The last text before a delete or a restore is told apart in the list.
        if (origin == Origin::BeforeDelete || origin == Origin::BeforeRestore) {
            QString renamed = known.first().path;
            renamed.replace(QRegularExpression(QStringLiteral("-[a-z]+\\.rtf$")),
                            QStringLiteral("-%1.rtf").arg(originCode(origin)));
            QFile::rename(known.first().path, renamed);
        }
        return true;
    }
    QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTime();
    // Versions are ordered by their time: one of the same millisecond (a burst, a fake
    // clock) takes the next one free, and never a time before the newest.
    if (!known.isEmpty() && now <= known.first().when)
        now = known.first().when.addMSecs(1);
    const QString folder = pageFolder(pageFile);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make %1").arg(folder);
        return false;
    }
    const QString path = QDir(folder).filePath(
        QStringLiteral("%1-%2.rtf").arg(now.toString(stampFormat), originCode(origin)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (modified.isValid()) {
        QFile kept(path);
        if (kept.open(QIODevice::ReadWrite))
            kept.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    if (m_total >= 0)
        m_total += bytes.size();
    tidy(pageFile);
    return true;
}

QList<PageHistory::Version> PageHistory::versions(const QString &pageFile) const
{
    const QMutexLocker lock(&m_lock);
    QList<Version> out;
    const QDir dir(pageFolder(pageFile));
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.rtf")}, QDir::Files);
    for (const QFileInfo &info : files) {
        const auto parsed = parse(info.fileName());
        if (parsed)
            out.append({info.absoluteFilePath(), pageFile, parsed->when, info.size(),
                        parsed->origin, info.lastModified()});
    }
    std::sort(out.begin(), out.end(),
              [](const Version &a, const Version &b) { return a.when > b.when; });
    return out;
}

QStringList PageHistory::pages() const
{
    const QMutexLocker lock(&m_lock);
    QStringList out;
    for (const QString &name : QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (name.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
            out << name;
    return out;
}

QByteArray PageHistory::read(const Version &version)
{
    const auto bytes = FileAccess::read(version.path, RtfFile::maxFileBytes);
    return bytes ? *bytes : QByteArray();
}

QList<int> PageHistory::thinned(const QList<QDateTime> &whens, const QDateTime &now,
                                const HistorySettings &settings)
{
    const qint64 minute = 60 * 1000;
    const qint64 recent = qint64(settings.recentMinutes) * minute;
    const qint64 hourly = recent + qint64(settings.hourlyHours) * 60 * minute;
    const qint64 daily = hourly + qint64(settings.dailyDays) * 24 * 60 * minute;
    QList<int> drop;
    QSet<QString> buckets;
    for (int i = 0; i < whens.size(); ++i) {
        const qint64 age = whens[i].msecsTo(now);
        if (i < 2)
            continue;
        if (age >= daily) {
            drop << i;
            continue;
        }
        // Buckets on the clock's own divisions, so a kept version stays kept as time
        // passes instead of the choice sliding with every new version.
        const qint64 t = whens[i].toMSecsSinceEpoch();
        QString bucket;
        if (age < recent)
            bucket = QStringLiteral("m%1").arg(t / (qMax(1, settings.recentStepMinutes) * minute));
        else if (age < hourly)
            bucket = QStringLiteral("h%1").arg(t / (60 * minute));
        else
            bucket = QStringLiteral("d%1").arg(whens[i].date().toJulianDay());
        if (buckets.contains(bucket))
            drop << i; // a newer version of the same stretch stays
        else
            buckets.insert(bucket);
    }
    return drop;
}

void PageHistory::tidy(const QString &pageFile)
{
    const QMutexLocker lock(&m_lock);
    const QList<Version> all = versions(pageFile);
    QList<QDateTime> whens;
    for (const Version &v : all)
        whens << v.when;
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTime();
    for (int i : thinned(whens, now, m_settings))
        if (QFile::remove(all[i].path) && m_total >= 0)
            m_total -= all[i].size;
    holdCap();
}

void PageHistory::holdCap()
{
    const QMutexLocker lock(&m_lock);
    QList<Version> removable;
    qint64 total = 0;
    const bool counted = m_total >= 0;
    if (counted && m_total <= m_settings.capBytes())
        return;
    for (const QString &page : pages()) {
        const QList<Version> all = versions(page);
        for (int i = 0; i < all.size(); ++i) {
            total += all[i].size;
            if (i >= 2)
                removable << all[i];
        }
    }
    m_total = total;
    std::sort(removable.begin(), removable.end(),
              [](const Version &a, const Version &b) { return a.when < b.when; });
    for (const Version &v : std::as_const(removable)) {
        if (m_total <= m_settings.capBytes())
            break;
        if (QFile::remove(v.path))
            m_total -= v.size;
    }
}

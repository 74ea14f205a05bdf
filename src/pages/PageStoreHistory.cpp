#include "pages/PageStore.h"

#include "history/IncomingVersion.h"
#include "pages/PageNames.h"
#include "platform/FileAccess.h"
#include "platform/SafeSave.h"
#include "platform/Trash.h"
#include "storage/ConflictCopy.h"
#include "text/RtfFile.h"
#include "text/RtfWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// What the page store keeps in the page history, and how it settles versions of a page
// that another machine made while this one changed the page too.

namespace {

// The newest versions looked through for the one both sides had.
constexpr int earlierLooked = 20;

std::optional<QByteArray> readPage(const QString &path)
{
    return FileAccess::read(path, RtfFile::maxFileBytes);
}

// The page's versions from the `from`th newest on, as many as are looked through.
QList<QByteArray> earlierVersions(const PageHistory &history, const QString &file, int from)
{
    QList<QByteArray> out;
    const QList<PageHistory::Version> known = history.versions(file);
    for (int i = from; i < known.size() && i < from + earlierLooked; ++i)
        out << PageHistory::read(known[i]);
    return out;
}

} // namespace

struct PageStore::Settled
{
    IncomingVersion::Verdict verdict;
    QString copy; // the page copy made, if any
    bool ok = true;
};

void PageStore::keepVersion(const QString &path, PageHistory::Origin origin)
{
    if (m_history)
        m_history->keepFile(path, origin);
}

bool PageStore::writeCurrentPage()
{
    const QByteArray bytes = RtfWriter::write(*m_document);
    if (!SafeSave::write(m_currentPath, bytes, &m_lastError))
        return false;
    m_document->setModified(false);
    m_detector.remember(m_currentPath);
    keepWritten(m_history, m_currentPath, bytes);
    return true;
}

void PageStore::keepWritten(PageHistory *history, const QString &path, const QByteArray &bytes)
{
    // The version just written, with the time the file carries (a page copy made of it on
    // either machine is named by that time). A history that cannot be written costs the
    // page nothing.
    if (history)
        history->keep(QFileInfo(path).fileName(), bytes, PageHistory::Origin::SavedHere, nullptr,
                      QFileInfo(path).lastModified());
}

PageStore::Outside PageStore::settleIncoming()
{
    const QString file = QFileInfo(m_currentPath).fileName();
    const QList<PageHistory::Version> known =
        m_history ? m_history->versions(file) : QList<PageHistory::Version>();
    const auto theirs = readPage(m_currentPath);
    // Over a version this copy did not write, or without a history: the new one is taken.
    if (known.isEmpty() || known.first().origin != PageHistory::Origin::SavedHere || !theirs)
        return loadInto(m_currentPath) ? Outside::Reloaded : Outside::Failed;
    const Settled s = settle(m_currentPath, PageHistory::read(known.first()),
                             known.first().modified, *theirs,
                             QFileInfo(m_currentPath).lastModified());
    if (!s.ok)
        return Outside::Failed;
    using V = IncomingVersion::Verdict;
    switch (s.verdict) {
    case V::Same:
    case V::TakeTheirs:
        return loadInto(m_currentPath) ? Outside::Reloaded : Outside::Failed;
    case V::KeepOurs:
        m_detector.remember(m_currentPath);
        return Outside::KeptOurs;
    case V::OursInPage:
        m_detector.remember(m_currentPath);
        return Outside::BothKept;
    case V::Merged:
        return loadInto(m_currentPath) ? Outside::Merged : Outside::Failed;
    case V::TheirsInPage:
        return loadInto(m_currentPath) ? Outside::GaveWay : Outside::Failed;
    }
    return Outside::None;
}

PageStore::Settled PageStore::settle(const QString &pagePath, const QByteArray &ours,
                                     const QDateTime &oursTime, const QByteArray &theirs,
                                     const QDateTime &theirsTime)
{
    const QString file = QFileInfo(pagePath).fileName();
    // The newest version is ours.
    const IncomingVersion::Decision d = IncomingVersion::decide(
        {ours, oursTime}, {theirs, theirsTime}, earlierVersions(*m_history, file, 1));
    using V = IncomingVersion::Verdict;
    Settled s{d.verdict, {}, true};
    if (d.verdict != V::KeepOurs)
        m_history->keep(file, theirs, PageHistory::Origin::Outside, nullptr, theirsTime);
    if (!d.copy.bytes.isEmpty()) {
        s.copy = ConflictCopy::keepBytes(pagePath, d.copy.bytes, d.copy.when, &m_lastError);
        if (s.copy.isEmpty())
            return {d.verdict, {}, false};
    }
    if (!d.page.isEmpty()) {
        if (!SafeSave::write(pagePath, d.page, &m_lastError))
            return {d.verdict, s.copy, false};
        m_history->keep(file, d.page, PageHistory::Origin::SavedHere, nullptr,
                        QFileInfo(pagePath).lastModified());
    }
    if (!m_notice)
        return s;
    switch (d.verdict) {
    case V::Merged:
        m_notice({Notice::Merged, pagePath, pagePath});
        break;
    case V::OursInPage:
        m_notice({Notice::BothKept, s.copy, pagePath});
        break;
    case V::TheirsInPage:
        if (!s.copy.isEmpty())
            m_notice({Notice::OursCopied, s.copy, pagePath});
        break;
    default:
        break;
    }
    return s;
}

void PageStore::settleOtherPages()
{
    settleBackgroundSave();
    if (!m_history)
        return;
    const QString current = QDir::cleanPath(m_currentPath);
    static const QRegularExpression conflict(QStringLiteral("\\.sync-conflict-\\d{8}-\\d{6}"));
    for (const QString &file : PageNames::listPages(m_folder)) {
        const QString path = pathOf(file);
        if (file.contains(conflict)) {
            settleSyncConflict(file);
            continue;
        }
        if (path == current)
            continue;
        const PageIdentity seen = PageIdentity::of(path, 0, false);
        if (const auto it = m_seen.constFind(file); it != m_seen.cend() && it->sameData(seen))
            continue;
        m_seen.insert(file, seen);
        const QList<PageHistory::Version> known = m_history->versions(file);
        if (known.isEmpty() || known.first().origin != PageHistory::Origin::SavedHere)
            continue;
        const auto theirs = readPage(path);
        if (!theirs || *theirs == PageHistory::read(known.first()))
            continue;
        settle(path, PageHistory::read(known.first()), known.first().modified, *theirs,
               QFileInfo(path).lastModified());
        m_seen.insert(file, PageIdentity::of(path, 0, false));
    }
}

// The sync client kept the losing one of two versions as "NAME.sync-conflict-DATE-TIME-
// DEVICE.rtf": it is merged into the page when it can be, and otherwise becomes the page
// copy of Plumka's own name, dated as the sync client dated it (so both machines name it
// alike).
void PageStore::settleSyncConflict(const QString &conflictFile)
{
    static const QRegularExpression name(
        QStringLiteral("^(.*)\\.sync-conflict-(\\d{8}-\\d{6})-[A-Za-z0-9]+\\.rtf$"));
    const QRegularExpressionMatch m = name.match(conflictFile);
    if (!m.hasMatch())
        return;
    const QString pagePath = pathOf(m.captured(1) + QStringLiteral(".rtf"));
    const QString conflictPath = pathOf(conflictFile);
    const bool open = QDir::cleanPath(m_currentPath) == pagePath;
    // An edited open page is saved first; the conflict waits for the next look.
    if (open && (!m_document || m_document->isModified() || !m_pageLoaded))
        return;
    const auto ours = readPage(pagePath);
    const auto theirs = readPage(conflictPath);
    if (!ours || !theirs)
        return;
    const QString file = QFileInfo(pagePath).fileName();
    const IncomingVersion::Decision d =
        IncomingVersion::decide({*ours, QFileInfo(pagePath).lastModified()}, {*theirs, {}},
                                earlierVersions(*m_history, file, 0));
    using V = IncomingVersion::Verdict;
    m_history->keep(file, *theirs, PageHistory::Origin::Outside);
    QString page;
    switch (d.verdict) {
    case V::Same:
    case V::KeepOurs:
        QFile::remove(conflictPath);
        return;
    case V::TakeTheirs:
    case V::Merged:
        if (!SafeSave::write(pagePath, d.verdict == V::Merged ? d.page : *theirs, &m_lastError))
            return;
        QFile::remove(conflictPath);
        if (open)
            loadInto(pagePath);
        if (d.verdict == V::Merged && m_notice)
            m_notice({Notice::Merged, pagePath, pagePath});
        return;
    case V::OursInPage:
    case V::TheirsInPage: {
        const QDateTime when =
            QDateTime::fromString(m.captured(2), QStringLiteral("yyyyMMdd-HHmmss"));
        const QString copy = ConflictCopy::keepBytes(pagePath, *theirs, when, &m_lastError);
        if (copy.isEmpty())
            return;
        QFile::remove(conflictPath);
        if (m_notice)
            m_notice({Notice::BothKept, copy, pagePath});
        return;
    }
    }
}

bool PageStore::removePageFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    const bool kept =
        !m_history || m_history->keepFile(path, PageHistory::Origin::BeforeDelete, &m_lastError);
    QString inTrash;
    if (m_trash && FileAccess::kind(path) == FileAccess::Kind::Regular &&
        m_trash->moveToTrash(path, &inTrash)) {
        m_deleted = {path, inTrash};
        return true;
    }
    // Neither in the trash nor in the history, the text would be gone for good.
    if (!kept || !QFile::remove(path))
        return false;
    m_deleted = {path, {}};
    return true;
}

bool PageStore::undoDelete()
{
    settleBackgroundSave();
    const Deleted deleted = std::exchange(m_deleted, {});
    if (deleted.path.isEmpty() || FileAccess::kind(deleted.path) != FileAccess::Kind::Missing)
        return false;
    bool back = false;
    if (!deleted.inTrash.isEmpty() && m_trash) {
        back = m_trash->restore(deleted.inTrash, deleted.path);
    } else if (m_history) {
        const auto known = m_history->versions(QFileInfo(deleted.path).fileName());
        back = !known.isEmpty() &&
               SafeSave::write(deleted.path, PageHistory::read(known.first()), &m_lastError);
    }
    if (back)
        refreshPageList();
    return back;
}

bool PageStore::takeUpLoaded(const QString &path)
{
    if (!m_history)
        return true;
    const QString file = QFileInfo(path).fileName();
    const QList<PageHistory::Version> known = m_history->versions(file);
    const auto theirs = readPage(path);
    if (!known.isEmpty() && known.first().origin == PageHistory::Origin::SavedHere && theirs) {
        const QByteArray ours = PageHistory::read(known.first());
        if (ours != *theirs) {
            const Settled s = settle(path, ours, known.first().modified, *theirs,
                                     QFileInfo(path).lastModified());
            // The page's file now holds another text than the one read: read again.
            if (s.ok && (s.verdict == IncomingVersion::Verdict::KeepOurs ||
                         s.verdict == IncomingVersion::Verdict::OursInPage ||
                         s.verdict == IncomingVersion::Verdict::Merged)) {
                RtfFile::ReadNotes notes;
                if (!RtfFile::load(path, m_document, nullptr, &notes))
                    return false;
                m_document->setModified(false);
                m_dropsContent = notes.droppedContent;
                m_detector.remember(path);
            }
            return true;
        }
    }
    if (theirs)
        m_history->keep(file, *theirs, PageHistory::Origin::Outside, nullptr,
                        QFileInfo(path).lastModified());
    return true;
}

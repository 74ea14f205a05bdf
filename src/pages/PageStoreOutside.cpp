#include "pages/PageStore.h"

#include "pages/PageNames.h"
#include "storage/ConflictCopy.h"

#include <QDir>
#include <QSet>

// What the page store does about other programs: pages they add, remove or rename in the
// folder, and what they write over the current page's file.

bool PageStore::refreshPageList()
{
    const QStringList files = PageNames::listPages(m_folder);
    const QSet<QString> present(files.begin(), files.end());
    const QString current = QDir::cleanPath(m_currentPath);
    bool changed = false;
    QSet<QString> listed;
    // The first entry of a file shows it (one hidden by an earlier deletion shows again
    // when the file comes back); the current page's entry stays while its file is away.
    for (PageEntry &e : m_entries) {
        const bool show = (present.contains(e.fileName) || pathOf(e.fileName) == current) &&
                          !listed.contains(e.fileName);
        if (e.hidden == show) {
            e.hidden = !show;
            changed = true;
        }
        if (show)
            listed.insert(e.fileName);
    }
    for (const QString &file : files) {
        if (listed.contains(file))
            continue;
        m_entries.append({PageNames::pageName(file), file});
        listed.insert(file);
        changed = true;
    }
    m_currentEntry = entryOf(m_currentPath);
    return changed;
}

bool PageStore::fileChangedOutside()
{
    // Our own write under way is no other program's.
    settleBackgroundSave();
    return m_detector.path() == m_currentPath &&
           m_detector.check() == ChangeDetector::Verdict::Changed;
}

PageStore::Outside PageStore::checkOutside()
{
    settleBackgroundSave();
    if (!m_pageLoaded || !m_document || m_detector.path() != m_currentPath)
        return Outside::None;
    const bool edited = m_document->isModified();
    switch (m_detector.check()) {
    case ChangeDetector::Verdict::Unchanged:
        return Outside::None;
    case ChangeDetector::Verdict::Changed:
        if (!edited)
            return settleIncoming();
        return saveCurrentPage() ? Outside::BothKept : Outside::Failed;
    case ChangeDetector::Verdict::Deleted:
        if (!edited)
            return Outside::Deleted;
        return saveCurrentPage() ? Outside::SavedAgain : Outside::Failed;
    }
    return Outside::None;
}

// Another program wrote the page since it was read: its version becomes a page of its
// own before the user's text goes to the page, so neither is lost and the user's page
// keeps its name, its place in the menu and its journal.
bool PageStore::keepOtherVersion(QString *copy)
{
    if (m_detector.check() != ChangeDetector::Verdict::Changed)
        return true;
    keepVersion(m_currentPath, PageHistory::Origin::Outside);
    *copy = ConflictCopy::keep(m_currentPath, now(), &m_lastError);
    if (copy->isEmpty())
        return false;
    // The file the reader skipped content of is gone; the copy holds what replaced it.
    m_dropsContent = false;
    return true;
}

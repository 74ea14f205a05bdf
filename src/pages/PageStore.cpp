#include "pages/PageStore.h"

#include "pages/PageNames.h"
#include "platform/FileAccess.h"
#include "platform/Clock.h"
#include "platform/SafeSave.h"
#include "pages/PageLink.h"
#include "text/RtfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

PageStore::PageStore(const QString &programFolder, QTextDocument *document)
    : m_folder(QDir::cleanPath(programFolder)), m_document(document), m_currentPath(mainPagePath())
{
    if (document)
        m_editsCounted =
            QObject::connect(document, &QTextDocument::contentsChanged, [this] { ++m_edits; });
}

QString PageStore::mainPagePath() const
{
    return pathOf(PageNames::mainPageFile);
}

QString PageStore::pathOf(const QString &fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

void PageStore::setClock(const Clock *clock)
{
    m_clock = clock;
    m_detector.setClock(clock);
}

QDateTime PageStore::now() const
{
    return m_clock ? m_clock->now() : QDateTime::currentDateTime();
}

void PageStore::setCurrentPagePath(const QString &path)
{
    settleBackgroundSave();
    m_currentPath = path;
    m_currentEntry = entryOf(path);
    m_detector.remember(path);
}

void PageStore::fillPageMenu()
{
    m_entries.clear();
    for (const QString &file : PageNames::listPages(m_folder))
        m_entries.append({PageNames::pageName(file), file});
    // The current page may come from the settings file rather than from the menu; its
    // entry is the one with its file.
    m_currentEntry = entryOf(m_currentPath);
}

PageStore::Result PageStore::switchPage(int k)
{
    if (const Result ready = prepareSwitch(k); ready != Result::Ok)
        return ready;
    const QString path = entryPath(k);
    if (!loadInto(path))
        return Result::NoSuchPage;
    m_currentPath = path;
    m_currentEntry = k;
    return Result::Ok;
}

bool PageStore::tooLarge(const QString &path)
{
    return FileAccess::kind(path) == FileAccess::Kind::Regular &&
           QFileInfo(path).size() > RtfFile::maxFileBytes;
}

PageStore::Result PageStore::prepareSwitch(int k)
{
    settleBackgroundSave();
    if (k < 1 || k > pageCount() || entry(k).hidden)
        return Result::NoSuchPage;
    // Refused before the current page is saved: nothing changes for it.
    if (tooLarge(entryPath(k)))
        return Result::PageTooLarge;
    if (!saveCurrentPage())
        return Result::SaveFailed;
    return Result::Ok;
}

void PageStore::beginLoad(const QString &path)
{
    settleBackgroundSave();
    m_beforeLoad = {m_currentPath, m_currentEntry, m_pageLoaded};
    m_currentPath = path;
    m_currentEntry = entryOf(path);
    m_pageLoaded = false;
}

void PageStore::endLoad(bool loaded, bool droppedContent, bool documentChanged)
{
    settleBackgroundSave();
    if (loaded) {
        if (m_document)
            m_document->setModified(false);
        m_pageLoaded = true;
        m_dropsContent = droppedContent;
        keepVersion(m_currentPath, PageHistory::Origin::Outside);
        return;
    }
    // A document that holds part of the abandoned page stays unsaved: the page it shows is
    // not the file of any page.
    if (documentChanged)
        return;
    m_currentPath = m_beforeLoad.path;
    m_currentEntry = m_beforeLoad.entry;
    m_pageLoaded = m_beforeLoad.loaded;
}

PageStore::Result PageStore::newPage(const QString &name)
{
    settleBackgroundSave();
    switch (PageNames::check(name, m_folder)) {
    case PageNames::Verdict::Refused:
        return Result::Cancelled;
    case PageNames::Verdict::Invalid:
        return Result::InvalidName;
    case PageNames::Verdict::TooLong:
        return Result::NameTooLong;
    case PageNames::Verdict::Ok:
        break;
    }
    const QString fileName = name + QStringLiteral(".rtf");
    const QString path = pathOf(fileName);
    if (entryOf(path) != 0 || QDir::cleanPath(m_currentPath) == path || QFileInfo::exists(path))
        return Result::DuplicateName;
    if (const Result probe = probeNewFile(path); probe != Result::Ok)
        return probe;
    if (!saveCurrentPage())
        return Result::SaveFailed;
    m_entries.append({name, fileName});
    if (m_document) {
        m_document->clear();
        m_document->setModified(false);
    }
    m_currentPath = path;
    m_currentEntry = pageCount();
    m_pageLoaded = true;
    m_dropsContent = false;
    m_detector.rememberMissing(path);
    return Result::Ok;
}

PageStore::Result PageStore::deletePage()
{
    settleBackgroundSave();
    if (isMainPage(m_currentPath))
        return Result::MainPage;
    const QString mainPath = mainPagePath();
    // Check that the main page can be shown before anything is deleted.
    if (QFileInfo::exists(mainPath)) {
        QTextDocument probe;
        if (!RtfFile::load(mainPath, &probe))
            return Result::MainPageUnreadable;
    }
    if (!removePageFile(m_currentPath))
        return Result::DeleteFailed;
    if (const int k = entryOf(m_currentPath); k != 0)
        m_entries[k - 1].hidden = true;
    m_currentPath = mainPath;
    if (!QFileInfo::exists(mainPath) || !loadInto(mainPath)) {
        // The main page always exists; without its file it starts empty.
        if (m_document) {
            m_document->clear();
            m_document->setModified(false);
        }
        m_dropsContent = false;
        m_detector.rememberMissing(mainPath);
    }
    m_currentEntry = entryOf(mainPath);
    m_pageLoaded = true;
    return Result::Ok;
}

bool PageStore::saveCurrentPage()
{
    settleBackgroundSave();
    m_lastError.clear();
    if (!m_pageLoaded)
        return saveRecovered();
    if (!m_document)
        return false;
    // Never written through: an unedited page needs nothing, edited text goes to a new page.
    if (const QString target = outsideTarget(); !target.isEmpty())
        return saveRecovered(Notice::LinkedOutside, target);
    // An unedited page stays byte for byte as its file has it: whatever the reader does
    // not keep (pictures, tables, fields) would otherwise be lost by merely opening it.
    if (unchangedOnDisk())
        return true;
    const bool tracked = m_detector.path() == m_currentPath;
    // An unedited page another program deleted stays deleted.
    if (tracked && !m_document->isModified() &&
        m_detector.check() == ChangeDetector::Verdict::Deleted)
        return true;
    QString otherVersion;
    if (tracked && !keepOtherVersion(&otherVersion))
        return false;
    if (m_dropsContent && !keepOriginal())
        return false;
    if (!writeCurrentPage())
        return false;
    if (!otherVersion.isEmpty() && m_notice)
        m_notice({Notice::BothKept, otherVersion, m_currentPath});
    return true;
}

QString PageStore::originalCopyPath(const QString &pagePath, int attempt)
{
    const QString copy = pagePath + QStringLiteral(".orig");
    return attempt <= 1 ? copy : copy + QString::number(attempt);
}

// Copies the page's file aside before the save that drops what the reader skipped. An
// older copy of another state is never replaced; the same bytes need no second copy.
bool PageStore::keepOriginal()
{
    if (FileAccess::kind(m_currentPath) != FileAccess::Kind::Regular) {
        m_dropsContent = false;
        return true;
    }
    const auto bytes = FileAccess::read(m_currentPath, RtfFile::maxFileBytes, &m_lastError);
    if (!bytes)
        return false;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString copy = originalCopyPath(m_currentPath, attempt);
        const FileAccess::Kind kind = FileAccess::kind(copy);
        if (kind == FileAccess::Kind::Regular &&
            FileAccess::read(copy, RtfFile::maxFileBytes) == bytes) {
            m_dropsContent = false;
            return true;
        }
        if (kind != FileAccess::Kind::Missing)
            continue;
        if (!SafeSave::write(copy, *bytes, &m_lastError))
            return false;
        m_dropsContent = false;
        notify(Notice::OriginalKept, copy);
        return true;
    }
    m_lastError = QStringLiteral("no free name for the copy of the page");
    return false;
}

// Text typed while no page was loaded (start-up stopped before it) is never written over
// the page it did not come from: it becomes a new page under a free name.
QString PageStore::outsideTarget() const
{
    return PageLink::outsideTarget(m_currentPath, m_folder);
}

bool PageStore::saveRecovered(Notice::Kind kind, const QString &target)
{
    if (!m_document || !m_document->isModified())
        return true;
    const QString base = QStringLiteral("Восстановленная страница");
    QString path = pathOf(base + QStringLiteral(".rtf"));
    for (int n = 2; FileAccess::kind(path) != FileAccess::Kind::Missing; ++n) {
        if (n > 1000)
            return false;
        path = pathOf(QStringLiteral("%1 (%2).rtf").arg(base).arg(n));
    }
    if (!RtfFile::save(*m_document, path, &m_lastError))
        return false;
    m_document->setModified(false);
    m_detector.remember(path);
    m_currentPath = path;
    m_currentEntry = entryOf(path);
    m_pageLoaded = true;
    m_dropsContent = false;
    m_recovered = true;
    if (m_notice)
        m_notice({kind, path, target});
    return true;
}

void PageStore::notify(Notice::Kind kind, const QString &path)
{
    if (m_notice)
        m_notice({kind, path});
}

bool PageStore::backupCurrentPage()
{
    settleBackgroundSave();
    m_lastError.clear();
    // A page that never reached the document would back up as empty text over the
    // last good backup.
    if (!m_pageLoaded || !m_document)
        return false;
    const QString backup = PageNames::backupPath(m_currentPath);
    if (unchangedOnDisk()) {
        // The file itself is the fullest copy of an unedited page.
        const auto bytes = FileAccess::read(m_currentPath, RtfFile::maxFileBytes, &m_lastError);
        return bytes && SafeSave::write(backup, *bytes, &m_lastError);
    }
    return RtfFile::save(*m_document, backup, &m_lastError);
}

bool PageStore::unchangedOnDisk() const
{
    return m_document && !m_document->isModified() &&
           FileAccess::kind(m_currentPath) == FileAccess::Kind::Regular;
}

bool PageStore::isMainPage(const QString &path) const
{
    return path == PageNames::mainPageFile || QDir::cleanPath(path) == mainPagePath();
}

int PageStore::entryOf(const QString &path) const
{
    const QString wanted = QDir::cleanPath(path);
    for (int k = 1; k <= pageCount(); ++k)
        if (!entry(k).hidden && entryPath(k) == wanted)
            return k;
    return 0;
}

bool PageStore::loadInto(const QString &path)
{
    settleBackgroundSave();
    RtfFile::ReadNotes notes;
    if (!m_document || !RtfFile::load(path, m_document, nullptr, &notes))
        return false;
    m_document->setModified(false);
    m_pageLoaded = true;
    m_dropsContent = notes.droppedContent;
    m_detector.remember(path);
    return takeUpLoaded(path);
}

// Whether the file system takes the name: the file is made and removed again. When no
// file at all can be made in the folder the name is not to blame.
PageStore::Result PageStore::probeNewFile(const QString &path) const
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.close();
        file.remove();
        return Result::Ok;
    }
    QTemporaryFile other(pathOf(QStringLiteral(".plumka-XXXXXX")));
    return other.open() ? Result::InvalidName : Result::FolderNotWritable;
}

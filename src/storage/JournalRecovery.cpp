#include "storage/JournalRecovery.h"

#include "pages/PageNames.h"
#include "pages/PageStore.h"
#include "storage/ConflictCopy.h"
#include "storage/RecoveryJournal.h"
#include "text/RtfReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

namespace JournalRecovery {

namespace {

QString pageName(const QString &pagePath)
{
    return PageNames::pageName(QFileInfo(pagePath).fileName());
}

// A page of the program folder by its name, anything else by its whole path.
QString fullName(const QString &pagePath, const QString &programFolder)
{
    const QFileInfo info(pagePath);
    if (info.absolutePath() == QDir::cleanPath(programFolder) &&
        PageNames::isPageFile(info.fileName()))
        return pageName(pagePath);
    return pagePath;
}

QString notice(const Found &found, const QString &aside)
{
    const QString keptAs = QFileInfo(aside).fileName();
    if (found.verdict == Verdict::OtherVersion)
        return QCoreApplication::translate("JournalRecovery", "Найден несохранённый текст, записанный другой версией Plumka. "
                              "Эта версия не может его восстановить; файл оставлен под "
                              "именем \"%1\".")
            .arg(keptAs);
    if (found.verdict == Verdict::Foreign)
        return QCoreApplication::translate("JournalRecovery", "Найден несохранённый текст для файла \"%1\", который не "
                              "является страницей этой программы. Текст не восстановлен; "
                              "файл оставлен под именем \"%2\".")
            .arg(found.pagePath, keptAs);
    if (found.pagePath.isEmpty())
        return QCoreApplication::translate("JournalRecovery", "Найден повреждённый файл несохранённого текста. Текст из него "
                              "восстановить нельзя; файл оставлен под именем \"%1\".")
            .arg(keptAs);
    return QCoreApplication::translate("JournalRecovery", "Несохранённый текст страницы \"%1\" повреждён и не может быть "
                          "восстановлен. Файл оставлен под именем \"%2\".")
        .arg(pageName(found.pagePath), keptAs);
}

// The page file written after the journal stays, as a page of its own, before the
// journal's text is put over it; without the copy nothing is restored.
bool keepNewerFile(const Found &found, PageStore *store, const Hooks &hooks)
{
    QString error;
    if (!ConflictCopy::keep(found.pagePath, store->now(), &error).isEmpty())
        return true;
    if (hooks.tell)
        hooks.tell(QCoreApplication::translate("JournalRecovery", "Несохранённый текст страницы \"%1\" не восстановлен: не "
                                  "удалось сохранить копию более нового файла страницы.\n%2")
                       .arg(fullName(found.pagePath, store->programFolder()), error));
    return false;
}

// The page is made current first, then its document is filled. It is marked modified after the
// reading, since the restored text is not in the page file yet. The journal file is not deleted
// here but handed to the running journal.
void restore(const Found &found, PageStore *store, RecoveryJournal *journal, const Hooks &hooks)
{
    store->setCurrentPagePath(found.pagePath);
    if (hooks.setCurrentPage)
        hooks.setCurrentPage(found.pagePath);
    QTextDocument *doc = store->document();
    RtfReader::read(found.contents.text, doc);
    doc->setModified(true);
    store->setPageLoaded(true);
    if (journal)
        journal->adopt(found.journalPath, found.pagePath);
}

} // namespace

Verdict decide(const JournalFormat::Contents &journal, const JournalFormat::PageState &pageNow)
{
    // The status comes first, since the text and the base mean something only in a journal that
    // was read.
    if (journal.status == JournalFormat::Contents::OtherVersion)
        return Verdict::OtherVersion;
    if (journal.status != JournalFormat::Contents::Ok)
        return Verdict::Unreadable;
    // The cheap size comparison spares hashing the journal's text when the lengths already differ.
    if (pageNow.exists && pageNow.size == journal.text.size() &&
        pageNow.sha256 == JournalFormat::sha256(journal.text))
        return Verdict::AlreadySaved;
    // sameContent() leaves the modification time out, so a page that was only touched still counts
    // as the one the text was typed over.
    if (!pageNow.exists || pageNow.sameContent(journal.header.base))
        return Verdict::Offer;
    return Verdict::OfferOverNewer;
}

bool appliesTo(const QString &pagePath, const QString &programFolder, const QString &currentPage)
{
    // Both sides are cleaned so that different spellings of one path match. The current page is
    // accepted wherever it lies, any other page only directly in the program folder.
    const QString page = QDir::cleanPath(pagePath);
    if (!currentPage.isEmpty() && page == QDir::cleanPath(currentPage))
        return true;
    const QFileInfo info(page);
    return info.absolutePath() == QDir::cleanPath(programFolder) &&
           PageNames::isPageFile(info.fileName());
}

QList<Found> scan(const QString &journalFolder, const QString &programFolder,
                  const QString &currentPage)
{
    QFileInfoList files = QDir(journalFolder).entryInfoList(QDir::Files | QDir::Hidden);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QFileInfo &f) {
                                   return !JournalFormat::isJournalFileName(f.fileName());
                               }),
                files.end());
    // Newest first, because run() restores only the first text accepted. Equal times keep the
    // order of the listing.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    QList<Found> found;
    for (const QFileInfo &info : std::as_const(files)) {
        Found f;
        f.journalPath = info.absoluteFilePath();
        QFile file(f.journalPath);
        // A file that cannot be opened keeps the default status and so becomes Unreadable.
        if (file.open(QIODevice::ReadOnly))
            f.contents = JournalFormat::parse(file.readAll());
        // Only these two statuses come with a checked header. NoText has nothing to restore, but
        // its page can still be named in the notice.
        if (f.contents.status == JournalFormat::Contents::Ok ||
            f.contents.status == JournalFormat::Contents::NoText)
            f.pagePath = JournalFormat::pagePath(programFolder, f.contents.header.page);
        const JournalFormat::PageState pageNow = f.pagePath.isEmpty()
                                                     ? JournalFormat::PageState()
                                                     : JournalFormat::pageState(f.pagePath);
        f.verdict = decide(f.contents, pageNow);
        // Only verdicts that would offer the text or delete the journal are limited to this
        // program's pages; the others already lead to setting the file aside.
        if ((f.verdict == Verdict::Offer || f.verdict == Verdict::OfferOverNewer ||
             f.verdict == Verdict::AlreadySaved) &&
            !appliesTo(f.pagePath, programFolder, currentPage))
            f.verdict = Verdict::Foreign;
        found.append(f);
    }
    return found;
}

QString question(const Found &found, const QString &programFolder)
{
    const QString name = fullName(found.pagePath, programFolder);
    if (found.verdict == Verdict::OfferOverNewer)
        return QCoreApplication::translate("JournalRecovery", "Найден несохранённый текст страницы \"%1\", но файл страницы "
                              "изменён позже. Восстановить несохранённый текст? Более новый "
                              "файл страницы будет сохранён рядом как отдельная страница.")
            .arg(name);
    return QCoreApplication::translate("JournalRecovery", "Найден несохранённый текст страницы \"%1\". Восстановить?")
        .arg(name);
}

// None of these endings is .journal, so isJournalFileName() refuses the new name and later scans
// pass the file by.
QString asideName(const QString &journalPath, Verdict verdict)
{
    if (verdict == Verdict::Foreign)
        return journalPath + QStringLiteral(".foreign");
    return journalPath + (verdict == Verdict::OtherVersion ? QStringLiteral(".other")
                                                           : QStringLiteral(".damaged"));
}

bool run(PageStore *store, RecoveryJournal *journal, const Hooks &hooks)
{
    bool restored = false;
    const QString journalFolder = journal ? journal->folder() : store->programFolder();
    // The scan is complete before the first journal is handled, so the renames, removals and
    // change of current page below do not affect the list.
    for (const Found &found :
         scan(journalFolder, store->programFolder(), store->currentPagePath())) {
        switch (found.verdict) {
        case Verdict::Unreadable:
        case Verdict::OtherVersion:
        case Verdict::Foreign: {
            // Kept for whoever can read it; under its new name it is not offered again.
            QString aside = asideName(found.journalPath, found.verdict);
            // QFile::rename does not overwrite, so an existing file of that name makes it fail;
            // the notice then gives the name the journal still has.
            if (!QFile::rename(found.journalPath, aside))
                aside = found.journalPath;
            if (hooks.tell)
                hooks.tell(notice(found, aside));
            break;
        }
        case Verdict::AlreadySaved:
            // The page already holds exactly this text, so the journal adds nothing.
            QFile::remove(found.journalPath);
            break;
        case Verdict::Offer:
        case Verdict::OfferOverNewer: {
            // This leaves the switch, not the loop: the remaining journals are still cleared away
            // or set aside.
            if (restored)
                break; // one text at a time in the window; the next start offers it
            const Answer answer = hooks.ask ? hooks.ask(question(found, store->programFolder()))
                                            : Answer::Unanswered;
            // No answer is not a refusal: the run ends here, and this journal and those after it
            // stay untouched.
            if (answer == Answer::Unanswered)
                return restored;
            if (answer == Answer::No) {
                // A plain No discards the text for good.
                QFile::remove(found.journalPath);
                break;
            }
            // The newer file must be copied before restore() makes the journal's text the page's.
            if (found.verdict == Verdict::OfferOverNewer && !keepNewerFile(found, store, hooks))
                break; // the journal stays for the next start
            restore(found, store, journal, hooks);
            restored = true;
            break;
        }
        }
    }
    return restored;
}

} // namespace JournalRecovery

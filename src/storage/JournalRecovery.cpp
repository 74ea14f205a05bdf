#include "storage/JournalRecovery.h"

#include "pages/PageNames.h"
#include "pages/PageStore.h"
#include "storage/RecoveryJournal.h"
#include "text/RtfReader.h"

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

QString notice(const Found &found, const QString &aside)
{
    const QString keptAs = QFileInfo(aside).fileName();
    if (found.verdict == Verdict::OtherVersion)
        return QStringLiteral("Найден несохранённый текст, записанный другой версией Plumka. "
                              "Эта версия не может его восстановить; файл оставлен под "
                              "именем \"%1\".")
            .arg(keptAs);
    if (found.pagePath.isEmpty())
        return QStringLiteral("Найден повреждённый файл несохранённого текста. Текст из него "
                              "восстановить нельзя; файл оставлен под именем \"%1\".")
            .arg(keptAs);
    return QStringLiteral("Несохранённый текст страницы \"%1\" повреждён и не может быть "
                          "восстановлен. Файл оставлен под именем \"%2\".")
        .arg(pageName(found.pagePath), keptAs);
}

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
    if (journal.status == JournalFormat::Contents::OtherVersion)
        return Verdict::OtherVersion;
    if (journal.status != JournalFormat::Contents::Ok)
        return Verdict::Unreadable;
    if (pageNow.exists && pageNow.size == journal.text.size() &&
        pageNow.sha256 == JournalFormat::sha256(journal.text))
        return Verdict::AlreadySaved;
    if (!pageNow.exists || pageNow.sameContent(journal.header.base))
        return Verdict::Offer;
    return Verdict::OfferOverNewer;
}

QList<Found> scan(const QString &programFolder)
{
    QFileInfoList files = QDir(programFolder).entryInfoList(QDir::Files | QDir::Hidden);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QFileInfo &f) {
                                   return !JournalFormat::isJournalFileName(f.fileName());
                               }),
                files.end());
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    QList<Found> found;
    for (const QFileInfo &info : std::as_const(files)) {
        Found f;
        f.journalPath = info.absoluteFilePath();
        QFile file(f.journalPath);
        if (file.open(QIODevice::ReadOnly))
            f.contents = JournalFormat::parse(file.readAll());
        if (f.contents.status == JournalFormat::Contents::Ok ||
            f.contents.status == JournalFormat::Contents::NoText)
            f.pagePath = JournalFormat::pagePath(programFolder, f.contents.header.page);
        const JournalFormat::PageState pageNow = f.pagePath.isEmpty()
                                                     ? JournalFormat::PageState()
                                                     : JournalFormat::pageState(f.pagePath);
        f.verdict = decide(f.contents, pageNow);
        found.append(f);
    }
    return found;
}

QString question(const Found &found)
{
    if (found.verdict == Verdict::OfferOverNewer)
        return QStringLiteral("Найден несохранённый текст страницы \"%1\", но файл страницы "
                              "изменён позже. Восстановить несохранённый текст вместо него?")
            .arg(pageName(found.pagePath));
    return QStringLiteral("Найден несохранённый текст страницы \"%1\". Восстановить?")
        .arg(pageName(found.pagePath));
}

QString asideName(const QString &journalPath, Verdict verdict)
{
    return journalPath + (verdict == Verdict::OtherVersion ? QStringLiteral(".other")
                                                           : QStringLiteral(".damaged"));
}

bool run(PageStore *store, RecoveryJournal *journal, const Hooks &hooks)
{
    bool restored = false;
    for (const Found &found : scan(store->programFolder())) {
        switch (found.verdict) {
        case Verdict::Unreadable:
        case Verdict::OtherVersion: {
            // Kept for whoever can read it; under its new name it is not offered again.
            QString aside = asideName(found.journalPath, found.verdict);
            if (!QFile::rename(found.journalPath, aside))
                aside = found.journalPath;
            if (hooks.tell)
                hooks.tell(notice(found, aside));
            break;
        }
        case Verdict::AlreadySaved:
            QFile::remove(found.journalPath);
            break;
        case Verdict::Offer:
        case Verdict::OfferOverNewer: {
            if (restored)
                break; // one text at a time in the window; the next start offers it
            const Answer answer = hooks.ask ? hooks.ask(question(found)) : Answer::Unanswered;
            if (answer == Answer::Unanswered)
                return restored;
            if (answer == Answer::No) {
                QFile::remove(found.journalPath);
                break;
            }
            restore(found, store, journal, hooks);
            restored = true;
            break;
        }
        }
    }
    return restored;
}

} // namespace JournalRecovery

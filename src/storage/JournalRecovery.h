#pragma once

#include "storage/JournalFormat.h"

#include <QList>
#include <QString>
#include <functional>

class PageStore;
class RecoveryJournal;

// What start-up does with the journals an earlier run left behind: it offers each one
// that holds text not in its page, and never puts a journal's text over a page that was
// changed after it without saying so. A journal it cannot read is moved aside, not
// deleted, and the user is told.
namespace JournalRecovery {

enum class Verdict {
    Offer,          // the page is as the journal found it, or gone: offer the text back
    OfferOverNewer, // the page was changed after the journal began: ask, saying so
    AlreadySaved,   // the page holds the journal's text: nothing to recover
    Unreadable,     // damaged, cut short before any text, or not a journal
    OtherVersion,   // a journal of another program version
    Foreign,        // names a file that is neither a page of the program folder nor the
                    // current page: never written, whatever the journal says
};

Verdict decide(const JournalFormat::Contents &journal, const JournalFormat::PageState &pageNow);

struct Found
{
    QString journalPath;
    JournalFormat::Contents contents;
    QString pagePath; // empty when the journal cannot tell
    Verdict verdict = Verdict::Unreadable;
};

// Whether a journal's text may go to `pagePath`: a page file of the program folder, or
// the page the program opened (which the settings may place elsewhere).
bool appliesTo(const QString &pagePath, const QString &programFolder, const QString &currentPage);

// The journals in the journal folder, the most recently written first.
QList<Found> scan(const QString &journalFolder, const QString &programFolder,
                  const QString &currentPage);

enum class Answer { Yes, No, Unanswered };

struct Hooks
{
    // The question; Unanswered when it closed without an answer (the program is ending).
    std::function<Answer(const QString &text)> ask;
    std::function<void(const QString &text)> tell;
    // The page of the restored text became the current page (nothing loaded or saved).
    std::function<void(const QString &pagePath)> setCurrentPage;
};

// Offers the journals found. "Да" puts the text and its formatting into the window as
// unsaved changes of its page (only one journal per start; the others wait for the next
// one); a page file changed after the journal is first kept as a page of its own beside
// it. "Нет" deletes the journal. Returns whether a text was restored.
bool run(PageStore *store, RecoveryJournal *journal, const Hooks &hooks);

QString question(const Found &found, const QString &programFolder);
// The name a journal that cannot be used is kept under.
QString asideName(const QString &journalPath, Verdict verdict);

} // namespace JournalRecovery

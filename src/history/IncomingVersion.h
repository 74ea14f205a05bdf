#pragma once

#include "history/ParagraphMerge.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

class QTextDocument;

// What to do with a version of a page that another program (a sync client bringing another
// machine's save) put over the version this copy wrote last. Both machines run the same
// rules on the same two versions and come to the same files: no version bounces between
// them and none is kept twice.
namespace IncomingVersion {

enum class Verdict {
    Same,       // the same text: the incoming file is taken as it is
    TakeTheirs, // it holds this copy's changes: a later version, taken up
    KeepOurs,   // ours holds its changes (an older version, a file cut to nothing): ours
                // goes back to the page
    Merged,     // both changed different paragraphs: both go into the page
    OursInPage, // both changed the same paragraphs: ours stays the page, theirs a copy
    TheirsInPage, // ...or theirs is the page and ours the copy (the same choice on every
                  // machine)
};

struct Version
{
    QByteArray bytes;
    QDateTime when; // the file's modification time, which a sync client carries along
};

struct Decision
{
    Verdict verdict = Verdict::Same;
    QByteArray page; // what the page file is to hold (empty: leave it)
    Version copy;    // the version that becomes a page copy (OursInPage, TheirsInPage)
};

QStringList paragraphs(const QTextDocument &document);
// The text of RTF bytes as paragraphs.
QStringList paragraphsOf(const QByteArray &rtf);

// Which of two conflicting versions keeps the page, by their bytes alone (so both
// machines agree): a version with text before an empty one, otherwise the higher hash.
bool firstWins(const QByteArray &first, const QByteArray &second);

// `ours` is what this copy wrote last, `theirs` what replaced it, `earlier` the page's
// older versions, newest first: the one nearest to theirs is taken as the version both
// sides had.
Decision decide(const Version &ours, const Version &theirs, const QList<QByteArray> &earlier);

// Builds the merged page from the three versions' paragraphs, each with its formatting.
QByteArray mergedRtf(const QList<ParagraphMerge::Pick> &picks, const QByteArray &base,
                     const QByteArray &ours, const QByteArray &theirs);

} // namespace IncomingVersion

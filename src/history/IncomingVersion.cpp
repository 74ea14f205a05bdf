#include "history/IncomingVersion.h"

#include "text/RtfReader.h"
#include "text/RtfWriter.h"

#include <QCryptographicHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>

namespace IncomingVersion {

QStringList paragraphs(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

QStringList paragraphsOf(const QByteArray &rtf)
{
    QTextDocument doc;
    RtfReader::read(rtf, &doc);
    return paragraphs(doc);
}

namespace {

bool empty(const QStringList &text)
{
    return text.isEmpty() || (text.size() == 1 && text.first().isEmpty());
}

} // namespace

bool firstWins(const QByteArray &first, const QByteArray &second)
{
    const bool firstEmpty = empty(paragraphsOf(first)), secondEmpty = empty(paragraphsOf(second));
    if (firstEmpty != secondEmpty)
        return secondEmpty;
    return QCryptographicHash::hash(first, QCryptographicHash::Sha256) >
           QCryptographicHash::hash(second, QCryptographicHash::Sha256);
}

Decision decide(const Version &ours, const Version &theirs, const QList<QByteArray> &earlier)
{
    // A file cut to nothing is a delivery that broke off, never a page: RTF is never empty.
    if (theirs.bytes.isEmpty() && !ours.bytes.isEmpty())
        return {Verdict::KeepOurs, ours.bytes, {}};
    const QStringList mine = paragraphsOf(ours.bytes);
    const QStringList other = paragraphsOf(theirs.bytes);
    if (mine == other)
        return {Verdict::Same, {}, {}};
    // The version both sides had: of ours and the earlier ones, the nearest to the incoming
    // (the incoming version was made from it by the fewest changes of paragraphs).
    const QList<QByteArray> candidates = earlier + QList<QByteArray>{ours.bytes};
    QList<QStringList> texts;
    QList<int> nearest;
    int least = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        texts << paragraphsOf(candidates[i]);
        // An earlier copy of ours counts as ours, last.
        if (i < candidates.size() - 1 && texts[i] == mine)
            continue;
        const int d = ParagraphMerge::distance(texts[i], other);
        if (d < 0 || (least >= 0 && d > least))
            continue;
        if (d < least || least < 0)
            nearest.clear();
        least = d;
        nearest << i;
    }
    // Of versions as near, the earliest: a change of both sides then shows as such and both
    // are kept. Ours only when the incoming one merely adds characters to it: made from
    // ours, within its paragraphs.
    const int oursAt = int(candidates.size()) - 1;
    int chosen = nearest.isEmpty() ? oursAt : nearest.first();
    if (nearest.size() > 1 && nearest.last() == oursAt) {
        const QString mineText = mine.join(QLatin1Char('\n'));
        const QString otherText = other.join(QLatin1Char('\n'));
        if (ParagraphMerge::characterDistance(mineText, otherText) ==
            otherText.size() - mineText.size())
            chosen = oursAt;
    }
    const QStringList base = texts[chosen];
    const QByteArray baseBytes = candidates[chosen];
    const auto picks = ParagraphMerge::merge(base, mine, other);
    if (picks) {
        const QStringList merged = ParagraphMerge::textOf(*picks, base, mine, other);
        if (merged == other)
            return {Verdict::TakeTheirs, {}, {}};
        if (merged == mine)
            return {Verdict::KeepOurs, ours.bytes, {}};
        return {Verdict::Merged, mergedRtf(*picks, baseBytes, ours.bytes, theirs.bytes), {}};
    }
    if (firstWins(ours.bytes, theirs.bytes))
        return {Verdict::OursInPage, ours.bytes, empty(other) ? Version{} : theirs};
    return {Verdict::TheirsInPage, {}, empty(mine) ? Version{} : ours};
}

QByteArray mergedRtf(const QList<ParagraphMerge::Pick> &picks, const QByteArray &base,
                     const QByteArray &ours, const QByteArray &theirs)
{
    QTextDocument docs[3];
    RtfReader::read(base, &docs[0]);
    RtfReader::read(ours, &docs[1]);
    RtfReader::read(theirs, &docs[2]);
    QTextDocument out;
    if (!picks.isEmpty())
        out.setDefaultFont(docs[0].defaultFont());
    QTextCursor into(&out);
    bool first = true;
    for (const ParagraphMerge::Pick &p : picks) {
        const QTextBlock block = docs[int(p.side)].findBlockByNumber(p.index);
        if (!first)
            into.insertBlock(block.blockFormat(), block.charFormat());
        else
            into.setBlockFormat(block.blockFormat());
        first = false;
        QTextCursor from(block);
        from.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        if (from.hasSelection())
            into.insertFragment(from.selection());
    }
    return RtfWriter::write(out);
}

} // namespace IncomingVersion

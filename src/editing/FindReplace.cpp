#include "editing/FindReplace.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <numeric>

QTextCursor FindReplace::Find(QTextDocument *document, const QString &what, int from)
{
    if (what.isEmpty())
        return {};
    for (QTextBlock block = document->findBlock(qMax(from, 0)); block.isValid(); block = block.next()) {
        const int offset = qMax(from - block.position(), 0);
        const qsizetype found = block.text().indexOf(what, offset, Qt::CaseInsensitive);
        if (found >= 0) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + int(found));
            cursor.setPosition(block.position() + int(found + what.size()), QTextCursor::KeepAnchor);
            return cursor;
        }
    }
    return {};
}

FindReplace::Press FindReplace::press(QTextDocument *document, const QString &what, const QString &with,
                                      bool replace, bool replaceAll)
{
    Press result;
    if (replaceAll) {
        result.replaced = FindReplace::replaceAll(document, what, with);
        return result;
    }
    QTextCursor match = Find(document, what, 0);
    if (match.isNull())
        return result;
    result.startIndex = match.selectionStart() + 1;
    if (replace) {
        match.insertText(with);
        result.replaced = 1;
    }
    result.selection = match;
    return result;
}

int FindReplace::replaceAll(QTextDocument *document, const QString &what, const QString &with)
{
    if (what.isEmpty())
        return 0;
    const QList<Edit> edits = replaceAllEdits(document, what, with);
    if (edits.isEmpty())
        return 0;

    // The edits go from the last one back, so that the positions of the others stay put,
    // all in one edit block: one undo step, and the document reports a single change at
    // the end. On a page that is already laid out, that change (spanning most of the page)
    // would be laid out again at once, before the call returns. A null page size makes the
    // layout skip the change; giving the size back starts the layout afresh, in steps, as
    // when a page is loaded. Measured on 2 MB with 100 000 matches: about 0.2 s instead of
    // 0.6 s (tests/editing/bench).
    const QSizeF pageSize = document->pageSize();
    document->setPageSize(QSizeF(0, 0));
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit) {
        cursor.setPosition(edit->start);
        cursor.setPosition(edit->end, QTextCursor::KeepAnchor);
        if (edit->runStart >= 0)
            cursor.insertText(edit->text, edit->format);
        else
            cursor.insertText(edit->text);
    }
    cursor.endEditBlock();
    document->setPageSize(pageSize);
    return std::accumulate(edits.cbegin(), edits.cend(), 0, [](int sum, const Edit &e) { return sum + e.matches; });
}

// Matches are taken from left to right in the text as it stands; searching on after each
// inserted replacement finds exactly these. Matches that lie in one run of equal format
// become a single edit of that run, so a page of plain text costs an edit per paragraph
// rather than one per match. A match across a change of format is an edit of its own and
// takes the format the cursor gives it, as when typed over.
QList<FindReplace::Edit> FindReplace::replaceAllEdits(QTextDocument *document, const QString &what,
                                                      const QString &with)
{
    QList<Edit> edits;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        qsizetype match = text.indexOf(what, 0, Qt::CaseInsensitive);
        if (match < 0)
            continue;
        const int base = block.position();
        QTextBlock::iterator run = block.begin();
        int runEnd = 0;
        while (match >= 0) {
            while (!run.atEnd() && runEnd <= match) {
                runEnd = run.fragment().position() - base + run.fragment().length();
                if (runEnd <= match)
                    ++run;
            }
            const int start = base + int(match);
            const int end = start + int(what.size());
            const bool inRun = !run.atEnd() && match + what.size() <= runEnd;
            Edit *last = edits.isEmpty() ? nullptr : &edits.last();
            if (inRun && last && last->runStart == run.fragment().position()) {
                last->text += QStringView(text).mid(last->end - base, start - last->end);
                last->text += with;
                last->end = end;
                ++last->matches;
            } else {
                Edit edit;
                edit.start = start;
                edit.end = end;
                edit.text = with;
                if (inRun) {
                    edit.format = run.fragment().charFormat();
                    edit.format.clearProperty(QTextFormat::ObjectType);
                    edit.runStart = run.fragment().position();
                }
                edits.append(edit);
            }
            match = text.indexOf(what, match + what.size(), Qt::CaseInsensitive);
        }
    }
    return edits;
}

int FindReplace::textLength(const QTextDocument *document)
{
    return document->characterCount() - 1;
}

QString FindReplace::statusText(int startIndex, int textLength)
{
    if (startIndex == 0)
        return QCoreApplication::translate("FindReplace", "Текст не найден");
    return QCoreApplication::translate("FindReplace", "Текущая позиция: %1 из %2").arg(startIndex).arg(textLength);
}

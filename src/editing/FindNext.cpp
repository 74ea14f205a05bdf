#include "editing/FindNext.h"

#include "editing/FindReplace.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

namespace FindNext {

QTextCursor findBackward(QTextDocument *document, const QString &what, int before)
{
    if (what.isEmpty())
        return {};
    const int size = int(what.size());
    QTextBlock block = document->findBlock(qBound(0, before, FindReplace::textLength(document)));
    for (; block.isValid(); block = block.previous()) {
        // The latest start that still ends at or before `before`.
        const int latest = qMin(before - block.position(), block.length() - 1) - size;
        if (latest < 0)
            continue;
        const qsizetype found = block.text().lastIndexOf(what, latest, Qt::CaseInsensitive);
        if (found >= 0) {
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + int(found));
            cursor.setPosition(block.position() + int(found) + size, QTextCursor::KeepAnchor);
            return cursor;
        }
    }
    return {};
}

Step step(QTextDocument *document, const QString &what, const QTextCursor &from, bool backward)
{
    Step result;
    if (what.isEmpty())
        return result;
    const int start = from.isNull() ? 0 : from.selectionStart();
    const int end = from.isNull() ? 0 : from.selectionEnd();
    if (backward) {
        result.match = findBackward(document, what, start);
        if (result.match.isNull()) {
            result.match = findBackward(document, what, FindReplace::textLength(document));
            result.wrapped = !result.match.isNull();
        }
    } else {
        result.match = FindReplace::Find(document, what, end);
        if (result.match.isNull()) {
            result.match = FindReplace::Find(document, what, 0);
            result.wrapped = !result.match.isNull();
        }
    }
    if (!result.match.isNull())
        result.startIndex = result.match.selectionStart() + 1;
    return result;
}

QString wrapNote(bool backward)
{
    return backward ? QCoreApplication::translate("FindNext", "Продолжено с конца")
                    : QCoreApplication::translate("FindNext", "Продолжено с начала");
}

} // namespace FindNext

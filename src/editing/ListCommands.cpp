#include "editing/ListCommands.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

QList<QTextBlock> selectedBlocks(const QTextCursor &cursor)
{
    QList<QTextBlock> blocks;
    const QTextDocument *document = cursor.document();
    QTextBlock block = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        blocks.append(block);
        if (block == last)
            break;
    }
    return blocks;
}

bool isBox(QChar c)
{
    return c == ListCommands::openBox || c == ListCommands::doneBox ||
           c == ListCommands::crossedBox;
}

// A bulleted list's marker changes with its level, as in word processors; numbers stay.
QTextListFormat::Style styleAt(QTextListFormat::Style style, int indent)
{
    const bool bullet = style == QTextListFormat::ListDisc ||
                        style == QTextListFormat::ListCircle ||
                        style == QTextListFormat::ListSquare;
    if (!bullet)
        return style;
    return indent <= 1 ? QTextListFormat::ListDisc
         : indent == 2 ? QTextListFormat::ListCircle
                       : QTextListFormat::ListSquare;
}

void leaveList(QTextBlock block)
{
    if (QTextList *list = block.textList()) {
        list->remove(block);
        QTextCursor c(block);
        QTextBlockFormat format = block.blockFormat();
        format.setIndent(0);
        c.setBlockFormat(format);
    }
}

// The block joins a list of the style at the indent: the list of the paragraph before it
// when that one fits, so the numbers go on; a new list otherwise.
void joinList(QTextBlock block, QTextListFormat::Style style, int indent)
{
    style = styleAt(style, indent);
    for (QTextBlock before = block.previous(); before.isValid(); before = before.previous()) {
        QTextList *list = before.textList();
        if (!list || list->format().indent() < indent)
            break;
        if (list->format().indent() == indent && list->format().style() == style) {
            if (block.textList() != list) {
                leaveList(block);
                list->add(block);
            }
            return;
        }
    }
    leaveList(block);
    QTextListFormat format;
    format.setStyle(style);
    format.setIndent(indent);
    QTextCursor(block).createList(format);
}

void setBox(QTextBlock block, QChar box)
{
    QTextCursor c(block);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    c.insertText(QString(box));
}

} // namespace

namespace ListCommands {

bool isChecklistItem(const QTextBlock &block)
{
    const QString text = block.text();
    return !text.isEmpty() && isBox(text.at(0));
}

void toggleList(QTextCursor &cursor, QTextListFormat::Style style)
{
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    bool all = true;
    for (const QTextBlock &b : blocks)
        all = all && b.textList() && styleAt(style, b.textList()->format().indent()) ==
                                         b.textList()->format().style();
    cursor.beginEditBlock();
    for (const QTextBlock &b : blocks) {
        if (all)
            leaveList(b);
        else
            joinList(b, style, b.textList() ? b.textList()->format().indent() : 1);
    }
    cursor.endEditBlock();
}

void toggleChecklist(QTextCursor &cursor)
{
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    bool all = true;
    for (const QTextBlock &b : blocks)
        all = all && isChecklistItem(b);
    cursor.beginEditBlock();
    for (const QTextBlock &b : blocks) {
        QTextCursor c(b);
        if (all) {
            // The box and the space after it.
            const int length = b.text().size() > 1 && b.text().at(1) == u' ' ? 2 : 1;
            c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, length);
            c.removeSelectedText();
        } else if (!isChecklistItem(b)) {
            leaveList(b);
            c.insertText(QString(QChar(openBox)) + u' ');
        }
    }
    cursor.endEditBlock();
}

bool toggleCheck(QTextCursor &cursor)
{
    bool any = false;
    cursor.beginEditBlock();
    for (const QTextBlock &b : selectedBlocks(cursor)) {
        if (!isChecklistItem(b))
            continue;
        any = true;
        setBox(b, b.text().at(0) == openBox ? QChar(doneBox) : QChar(openBox));
    }
    cursor.endEditBlock();
    return any;
}

bool enter(QTextCursor &cursor)
{
    const QTextBlock block = cursor.block();
    if (cursor.hasSelection() || !isChecklistItem(block))
        return false;
    const QString rest = block.text().mid(1).trimmed();
    cursor.beginEditBlock();
    if (rest.isEmpty()) {
        QTextCursor c(block);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        cursor = c;
    } else if (cursor.positionInBlock() == 0) {
        // Before the box: an empty line above the item, which stays as it is.
        cursor.insertBlock();
    } else {
        cursor.insertBlock();
        cursor.insertText(QString(QChar(openBox)) + u' ');
    }
    cursor.endEditBlock();
    return true;
}

bool changeLevel(QTextCursor &cursor, int delta)
{
    const QList<QTextBlock> blocks = selectedBlocks(cursor);
    bool any = false;
    cursor.beginEditBlock();
    for (const QTextBlock &b : blocks) {
        if (QTextList *list = b.textList()) {
            any = true;
            const int indent = list->format().indent() + delta;
            if (indent < 1)
                leaveList(b);
            else
                joinList(b, list->format().style(), qMin(indent, 9));
        } else if (isChecklistItem(b)) {
            any = true;
            QTextBlockFormat format = b.blockFormat();
            format.setLeftMargin(qMax(0.0, format.leftMargin() + delta * checklistStep));
            QTextCursor(b).setBlockFormat(format);
        }
    }
    cursor.endEditBlock();
    return any;
}

} // namespace ListCommands

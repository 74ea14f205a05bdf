#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class QTextBlock;
class QTextList;

// The lists of a page in RTF: each list of the page is one list of \listtable, named by
// its \ls in \listoverridetable, numbered as it is drawn (bullets, numbers, letters, Roman
// numbers). Its items carry \ls and \ilvl and their marker as \listtext.
class RtfListWriter
{
public:
    // The \ls of a list; lists are numbered in the order they are first met.
    int add(QTextList *list);
    int id(QTextList *list) const { return m_ids.value(list); }
    void write(QByteArray &out) const;
    // The marker the list draws before the block, for \listtext.
    static QString marker(const QTextBlock &block);

private:
    QList<QTextList *> m_lists;
    QHash<QTextList *, int> m_ids;
};

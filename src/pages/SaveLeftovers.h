#pragma once

#include <QList>
#include <QString>
#include <functional>

// Complete temporary copies that a save cut short (power loss, a kill between writing and
// renaming) leaves beside a page file: "<page>.rtf." and six letters or digits. Such a
// copy may hold the newest text of the page, so it is never thrown away unless the page
// holds exactly the same bytes.
namespace SaveLeftovers {

struct Leftover
{
    QString path;     // the temporary copy
    QString pagePath; // the page file it was meant to replace
};

// The leftovers in the program folder, in name order.
QList<Leftover> find(const QString &folder);

enum class Verdict {
    Identical, // the page holds the same bytes: the copy is of no use
    Newer,     // written after the page (or the page is gone): may hold the newest text
    Older,     // the page was saved after it: kept, not offered
    Unusable,  // not a regular file, or the page is a link: left alone
};
Verdict judge(const Leftover &leftover);

// Removes the identical copies and offers each newer one; `offer` answers whether the copy
// takes the page's place, which finishes the interrupted save. Returns the pages replaced.
QStringList resolve(const QString &folder, const std::function<bool(const Leftover &)> &offer);

} // namespace SaveLeftovers

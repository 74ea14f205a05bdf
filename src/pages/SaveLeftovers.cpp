/*
 * Settles saves that were interrupted before their temporary copy replaced the page. resolve()
 * drives the work: find() pairs copies with pages by file name alone, judge() compares each pair
 * on disk, and the verdict decides whether the copy is deleted, offered or left. Nothing is
 * remembered between calls.
 */
#include "pages/SaveLeftovers.h"

#include "platform/FileAccess.h"
#include "text/RtfFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace SaveLeftovers {

QList<Leftover> find(const QString &folder)
{
    // Exactly six letters or digits must follow: "a.rtf.Ab12Cd" captures "a.rtf" as the page,
    // while "a.rtf" and "a.rtf.bak" do not match.
    static const QRegularExpression name(QStringLiteral("^(.+\\.rtf)\\.[A-Za-z0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    QList<Leftover> found;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &file : files) {
        const QRegularExpressionMatch m = name.match(file);
        if (m.hasMatch())
            found.append({dir.filePath(file), dir.filePath(m.captured(1))});
    }
    return found;
}

Verdict judge(const Leftover &leftover)
{
    // kind() follows links and would report a link to a regular file as Regular, so links are
    // ruled out separately.
    if (QFileInfo(leftover.path).isSymLink() ||
        FileAccess::kind(leftover.path) != FileAccess::Kind::Regular ||
        QFileInfo(leftover.pagePath).isSymLink())
        return Verdict::Unusable;
    switch (FileAccess::kind(leftover.pagePath)) {
    case FileAccess::Kind::Missing:
        // With no page to compare against, the copy counts as newer without being read.
        return Verdict::Newer;
    case FileAccess::Kind::Regular:
        break;
    default:
        return Verdict::Unusable;
    }
    const auto copy = FileAccess::read(leftover.path, RtfFile::maxFileBytes);
    const auto page = FileAccess::read(leftover.pagePath, RtfFile::maxFileBytes);
    if (!copy || !page)
        return Verdict::Unusable;
    if (*copy == *page)
        return Verdict::Identical;
    const QDateTime copyTime = QFileInfo(leftover.path).lastModified();
    const QDateTime pageTime = QFileInfo(leftover.pagePath).lastModified();
    // Equal times give Older, so a tie is not offered.
    return copyTime > pageTime ? Verdict::Newer : Verdict::Older;
}

QStringList resolve(const QString &folder, const std::function<bool(const Leftover &)> &offer)
{
    QStringList replaced;
    for (const Leftover &leftover : find(folder)) {
        // Judged inside the loop because an accepted rename changes the page that a later copy is
        // compared with.
        switch (judge(leftover)) {
        case Verdict::Identical:
            QFile::remove(leftover.path);
            break;
        case Verdict::Newer:
            // rename() puts the copy in the page's place in one step, as the save meant to.
            if (offer && offer(leftover) &&
                std::rename(QFile::encodeName(leftover.path).constData(),
                            QFile::encodeName(leftover.pagePath).constData()) == 0)
                replaced.append(leftover.pagePath);
            break;
        case Verdict::Older:
        case Verdict::Unusable:
            break;
        }
    }
    return replaced;
}

} // namespace SaveLeftovers

#include "pages/PageLink.h"

#include <QDir>
#include <QFileInfo>

namespace PageLink {

namespace {

QString resolved(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool within(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/'))
                                                 ? folder
                                                 : folder + QLatin1Char('/'));
}

} // namespace

QString outsideTarget(const QString &pagePath, const QString &programFolder)
{
    const QFileInfo page(QDir::cleanPath(QFileInfo(pagePath).absoluteFilePath()));
    if (!page.isSymLink())
        return QString();
    const QString folder = resolved(programFolder);
    // The folder the link itself stands in, its own links followed.
    if (!within(resolved(page.absolutePath()), folder))
        return QString();
    // A link to nothing leads where its text says (one step is all a missing file allows).
    QString target = page.canonicalFilePath();
    if (target.isEmpty())
        target = QDir::cleanPath(page.symLinkTarget());
    return within(target, folder) ? QString() : target;
}

} // namespace PageLink

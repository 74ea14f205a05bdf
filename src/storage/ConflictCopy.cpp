#include "storage/ConflictCopy.h"

#include "pages/PageNames.h"
#include "platform/FileAccess.h"
#include "platform/SafeSave.h"
#include "text/RtfFile.h"

#include <QDir>
#include <QFileInfo>

namespace ConflictCopy {

QString pathFor(const QString &pagePath, const QDateTime &when, int attempt)
{
    const QFileInfo info(pagePath);
    QString page = info.fileName();
    if (page.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        page.chop(4);
    QString tail = QStringLiteral(" (изменена другой программой %1)")
                       .arg(when.toString(QStringLiteral("dd.MM.yyyy HH-mm")));
    if (attempt > 1)
        tail += QStringLiteral(" (%1)").arg(attempt);
    tail += QStringLiteral(".rtf");
    // The limit counts UTF-8 bytes, and each Cyrillic letter of the tail takes two, so character
    // counts would overrun it.
    const int room = PageNames::maxFileNameBytes - int(tail.toUtf8().size());
    // A surrogate pair goes as a whole, leaving no half character.
    while (!page.isEmpty() && page.toUtf8().size() > room)
        page.chop(page.back().isLowSurrogate() ? 2 : 1);
    return info.dir().filePath(page + tail);
}

QString keep(const QString &pagePath, const QDateTime &when, QString *error)
{
    const auto bytes = FileAccess::read(pagePath, RtfFile::maxFileBytes, error);
    return bytes ? keepBytes(pagePath, *bytes, when, error) : QString();
}

QString keepBytes(const QString &pagePath, const QByteArray &bytes, const QDateTime &when,
                  QString *error)
{
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString copy = pathFor(pagePath, when, attempt);
        const FileAccess::Kind kind = FileAccess::kind(copy);
        if (kind == FileAccess::Kind::Regular && FileAccess::read(copy, RtfFile::maxFileBytes) == bytes)
            return copy;
        if (kind != FileAccess::Kind::Missing)
            continue;
        return SafeSave::write(copy, bytes, error) ? copy : QString();
    }
    if (error)
        *error = QStringLiteral("no free name for the copy of the page");
    return {};
}

} // namespace ConflictCopy

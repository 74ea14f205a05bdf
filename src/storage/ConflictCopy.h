#pragma once

#include <QDateTime>
#include <QString>

// Where another program's version of a page is kept when the user's own text goes to
// the page: a page of its own beside it, "<page> (изменена другой программой
// ДД.ММ.ГГГГ ЧЧ-ММ).rtf", so it shows in the page menu and travels with the pages.
namespace ConflictCopy {

// The name for the version found at `when`; `attempt` > 1 adds " (2)", " (3)"... for
// a name taken already. A page name too long for the file system is shortened.
QString pathFor(const QString &pagePath, const QDateTime &when, int attempt = 1);

// Copies the file at `pagePath` to the first free name; the copy's path, or empty (with
// the reason in `error`) when it could not be made.
QString keep(const QString &pagePath, const QDateTime &when, QString *error = nullptr);

// Keeps `bytes` as the copy for the version of `when`. A copy of the same name and the same
// bytes is that copy already (the other machine made it and the sync client brought it):
// it is taken as it is, never made twice.
QString keepBytes(const QString &pagePath, const QByteArray &bytes, const QDateTime &when,
                  QString *error = nullptr);

} // namespace ConflictCopy

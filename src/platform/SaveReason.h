#pragma once

#include <QString>

// Why a file could not be written, in words that tell the user what to do about it: no
// space left, a read-only disk or file, no permission. The error text of the failed write
// is matched first; when it says nothing known, the place of the file is looked at.
namespace SaveReason {

// `path` is the file that could not be written, `error` the system's text for it (possibly
// empty). Empty when nothing can be said.
QString describe(const QString &path, const QString &error);

// The first line of a message followed by the reason on a line of its own, when there is
// one.
QString withReason(const QString &message, const QString &path, const QString &error);

} // namespace SaveReason

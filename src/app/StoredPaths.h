#pragma once

#include <QString>

// The page and skin paths of the settings file, as this run uses them. The file keeps full
// paths, so a copy of a program folder (on a stick, in a backup) still names the
// original's files; a copy must use its own pages and skins, never write into another
// folder's pages.
namespace StoredPaths {

// The stored page path for this run, or an empty text when the line is damaged (not an
// absolute path, a NUL in it, or a file name not ending in ".rtf"): the main page is used then and the
// named file is never written. A path outside the program folder whose file name is a
// page inside the program folder means that page.
QString page(const QString &stored, const QString &programFolder);

// The stored skin folder for this run: a folder outside the program folder's Skins whose
// folder name is a skin inside Skins means that skin; a relative folder is one inside the
// program folder. An empty text stays empty.
QString skin(const QString &stored, const QString &programFolder);

} // namespace StoredPaths

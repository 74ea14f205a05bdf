#pragma once

#include <QMap>
#include <QString>

// Brings the skins installed with the program into the user's Skins folder, so that a
// newer package's skins reach users who started an older one. Each copy carries a stamp
// of what was copied (the file ".plumka-installed" in the skin's folder); a copy is
// replaced only while it still matches its stamp, so a skin the user has edited stays as
// the user left it, and the user's own skins are never touched.
namespace SkinRefresh {

enum class Outcome {
    Copied,   // the user had no skin of that name
    Replaced, // the installed skin changed and the user's copy did not
    Current,  // the user's copy is the installed one
    Kept,     // the user changed the copy, or it predates the stamps and differs
    Failed,   // a file could not be read or written; the next start tries again
};

inline constexpr char stampName[] = ".plumka-installed";

// Refreshes every installed skin (each subfolder of `installedSkins`) in `userSkins`.
QMap<QString, Outcome> run(const QString &installedSkins, const QString &userSkins);
// One skin folder.
Outcome refresh(const QString &installedSkin, const QString &userSkin);

} // namespace SkinRefresh

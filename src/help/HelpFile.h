#pragma once

#include <QString>

// Where the help file "plumka.chm" is looked for.
namespace HelpFile {

inline constexpr char name[] = "plumka.chm";

// The help of the interface's language: "plumka.chm" in Russian, "plumka_en.chm" in
// English. Set once at start-up, before any window asks for help.
void useLanguage(const QString &language);
QString fileName();

// The program folder's copy when it has one. A folder that was seeded in the user's data
// has none: the installed copy is then used, or the one beside the program where it was
// built. Where the help of the interface's language is missing, the Russian help stands
// in. When nothing exists, the program folder's path, so that the user is told where it
// was expected.
QString locate(const QString &programFolder, const QString &executableDir);

// What the user is told when no help file is found anywhere.
QString missingText(const QString &programFolder);

// The help file installed with the program (prefix/share/plumka/plumka.chm).
QString installed(const QString &executableDir);

} // namespace HelpFile

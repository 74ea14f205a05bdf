#pragma once

#include <QString>

// Where the program keeps plumka.ini, the pages and Skins.
class ProgramFolder
{
public:
    struct Inputs
    {
        QString plumkaHome;    // $PLUMKA_HOME
        QString executableDir; // folder of the running binary
        QString xdgDataHome;   // $XDG_DATA_HOME
        QString home;          // $HOME
    };

    // $PLUMKA_HOME when set; else the executable's folder when it holds plumka.ini or
    // Skins (a portable copy, the build tree among them); else the user's data folder
    // ($XDG_DATA_HOME when it is an absolute path, as the XDG rules say, else
    // ~/.local/share). Always an absolute path.
    static QString resolve(const Inputs &in);
    static Inputs fromEnvironment();

    // The default skin shipped with an installed program, to seed a new data folder.
    static QString installedSkins(const QString &executableDir);
    // Creates the folder and brings the installed skins into its Skins (SkinRefresh).
    // False, with the system's reason, when the folder cannot be made.
    static bool prepare(const QString &folder, const QString &executableDir,
                        QString *reason = nullptr);
};

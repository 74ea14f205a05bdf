#pragma once

#include <QString>

// Where the recovery journals of a program folder are kept: in the user's state folder,
// never in the program folder, which a sync client or a backup carries to other machines
// where the journal of a session still running here would be offered as a crash's text.
// The folder is per host (a shared home mounts one state folder on several machines) and
// per program folder (two copies of the program keep their journals apart):
//   $XDG_STATE_HOME/plumka/<host>/<program folder's name>-<hash of its path>
// with $HOME/.local/state when $XDG_STATE_HOME is unset, empty or not absolute.
namespace JournalPlace {

struct Inputs
{
    QString xdgStateHome;
    QString home;
    QString host; // the host's name and machine id
    QString programFolder; // absolute
};

QString folderFor(const Inputs &in);
// The folder for this user and host.
QString forProgramFolder(const QString &programFolder);

} // namespace JournalPlace

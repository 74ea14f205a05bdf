#pragma once

#include <QDir>
#include <QString>

// An XDG base folder ($XDG_DATA_HOME, $XDG_STATE_HOME, $XDG_CONFIG_HOME): a value that is
// empty or relative is invalid and ignored, and the usual folder under the home stands in.
inline QString xdgBaseFolder(const QString &value, const QString &home, const QString &usual)
{
    return QDir::isAbsolutePath(value) ? value : QDir(home).filePath(usual);
}

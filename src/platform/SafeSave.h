#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file so that the previous good file survives any failure: the data goes
// to a temporary file beside it, which replaces the old one only once every byte is in it
// (a full disk fails the save and leaves the old file). A file without write permission
// stays as it is and the save fails, also when running as root. A link to a file writes
// its target and stays a link; a dangling link, a pipe or a device is refused. When the
// folder takes no new file but the file may be written, the file is written in place.
namespace SafeSave {

bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

// True when the file exists and no one may write it by its mode bits.
bool isReadOnly(const QString &path);

} // namespace SafeSave

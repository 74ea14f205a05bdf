#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file so that the previous good file survives any failure: the data goes
// to a temporary file beside it, which then replaces the old one. A file without write
// permission stays as it is and the save fails, also when running as root.
namespace SafeSave {

bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

// True when the file exists and no one may write it by its mode bits.
bool isReadOnly(const QString &path);

} // namespace SafeSave

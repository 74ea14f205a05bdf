#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Opening files the user or another program may have replaced by something else: a named
// pipe blocks an open for ever, a link to /dev/zero never ends, a dangling link creates
// its target wherever it points. Only regular files (or links to them) are read, never
// more than a bound, and nothing is created through a link.
namespace FileAccess {

enum class Kind {
    Missing,      // nothing at the path
    Regular,      // a regular file, possibly reached through links
    DanglingLink, // a link whose target does not exist
    Directory,
    Special, // a pipe, socket or device
};

Kind kind(const QString &path);

// The whole file when it is a regular file of at most maxBytes.
std::optional<QByteArray> read(const QString &path, qint64 maxBytes, QString *error = nullptr);

// Makes sure a regular file exists at the path without changing one that does: creates an
// empty file when nothing is there. False for anything but a regular file the mode bits
// let someone write, and for a dangling link.
bool touch(const QString &path);

} // namespace FileAccess

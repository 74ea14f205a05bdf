#pragma once

#include <QString>
#include <QVariant>

// Settings of the program's own features that the 26-line plumka.ini has no line for, kept
// in plumka.conf beside it (INI, as QSettings writes it: "[Group]" and "key=value").
// Each call opens the file and lets go of it, so any part of the program may keep a value
// here without a shared object; a write reaches the disk before the call returns.
class OwnSettings
{
public:
    explicit OwnSettings(const QString &programFolder);

    static QString fileName() { return QStringLiteral("plumka.conf"); }
    QString path() const { return m_path; }

    // The stored value, or `fallback` when the file or the key is missing.
    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool boolValue(const QString &key, bool fallback) const;
    // False when the file could not be written.
    bool setValue(const QString &key, const QVariant &value);

private:
    QString m_path;
};

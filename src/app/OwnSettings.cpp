/*
 * Reads and writes single values through a QSettings object made afresh in each call, so only the
 * path is kept between calls.
 */
#include "app/OwnSettings.h"

#include <QDir>
#include <QSettings>

OwnSettings::OwnSettings(const QString &programFolder)
    : m_path(QDir(programFolder).filePath(fileName()))
{
}

QVariant OwnSettings::value(const QString &key, const QVariant &fallback) const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    return settings.value(key, fallback);
}

bool OwnSettings::boolValue(const QString &key, bool fallback) const
{
    // No fallback is passed here, so a missing key comes back invalid; text that is neither yes
    // nor no, such as "maybe", also ends in the fallback.
    const QVariant v = value(key);
    if (!v.isValid())
        return fallback;
    const QString text = v.toString().trimmed().toLower();
    if (text == u"true" || text == u"1" || text == u"on" || text == u"yes")
        return true;
    if (text == u"false" || text == u"0" || text == u"off" || text == u"no")
        return false;
    return fallback;
}

bool OwnSettings::setValue(const QString &key, const QVariant &value)
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(key, value);
    // Writes now, so that status() below already knows of a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

#pragma once

#include <QString>
#include <QStringList>

class Translations;

// The language of the interface: Russian, in which every text is written, or one the
// program has a translation of. Chosen in plumka.conf, or else by the locale.
namespace InterfaceLanguage {

// plumka.conf's key: "ru", "en", ...; empty or missing follows the locale.
inline QString settingsKey()
{
    return QStringLiteral("Interface/Language");
}

// The language code of the locale variables, taken as Qt and gettext do: the first entry
// of LANGUAGE, else LC_ALL, LC_MESSAGES, LANG, the first set one; "de_DE.UTF-8" gives
// "de". Empty for the C and POSIX locales and when nothing is set.
QString fromLocale(const QString &language, const QString &lcAll, const QString &lcMessages,
                   const QString &lang);

// fromLocale() of this process's environment.
QString fromEnvironment();

// What the interface speaks: `chosen` (the setting) when it is Russian or translated,
// else the locale's language when it is; any other language gets English, and Russian
// where not even English is there.
QString choose(const QString &chosen, const QString &locale, const QStringList &translated);

// The language of the setting in `programFolder`'s plumka.conf and the environment, of
// the `translated` ones: what install() puts in place, and what the command line prints
// in before any application object exists to install a translation into.
QString wanted(const QStringList &translated, const QString &programFolder);

// Reads the setting and the environment and installs the language; returns it.
QString install(Translations *translations, const QString &programFolder);

} // namespace InterfaceLanguage

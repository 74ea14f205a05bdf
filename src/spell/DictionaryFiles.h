#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the system's spelling dictionaries are: a pair of .aff and .dic files per language,
// from the folders Debian's hunspell-* packages fill. The check uses the user's languages:
// the locale's, Russian and English.
namespace DictionaryFiles {

struct Pair
{
    QString language; // "ru_RU", "en_US", ...
    QString aff;
    QString dic;
};

// $PLUMKA_DICTIONARIES (folders joined by ':') when set, else the system's folders.
QStringList folders();
// The Russian and the English dictionary found in `folders`, Russian first; the preferred
// ru_RU and en_US, else any other of the language. Empty without any.
QList<Pair> find(const QStringList &folders);
// The dictionaries of the wanted languages found in `folders`, in their order: the
// preferred region of each ("de_DE"), else any other of the language ("de_AT").
QList<Pair> find(const QStringList &folders, const QStringList &languages);
// The languages to check when the user chose none: those of the locale (its UI languages,
// as QLocale gives them: "de-DE", "de"), then Russian and English; one per language.
QStringList wantedLanguages(const QStringList &localeLanguages);
// Every language with a dictionary in `folders` ("de_DE", "en_GB", ...), sorted.
QStringList installed(const QStringList &folders);
// The language's part of a name: "de" of "de_DE".
QString languageOf(const QString &name);
// Whether the language is written in Cyrillic letters.
bool cyrillic(const QString &language);
// The packages that bring the dictionaries, for the user to install.
QString packages();

} // namespace DictionaryFiles

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where the system's spelling dictionaries are: a pair of .aff and .dic files per language,
// Russian and English, from the folders Debian's hunspell-* packages fill.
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
// The packages that bring the dictionaries, for the user to install.
QString packages();

} // namespace DictionaryFiles

/*
 * Looks up one readable .aff and .dic pair for Russian and one for English in a list of folders.
 * The exact language is tried in every folder before a variant is accepted from any, so folder
 * order matters only within each of the two passes.
 */
#include "spell/DictionaryFiles.h"

#include <QDir>
#include <QFileInfo>

QStringList DictionaryFiles::folders()
{
    const QString own = qEnvironmentVariable("PLUMKA_DICTIONARIES");
    // An empty variable counts as unset; otherwise its folders replace the system's rather than
    // adding to them.
    if (!own.isEmpty())
        return own.split(u':', Qt::SkipEmptyParts);
    return {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell/dicts"),
            QStringLiteral("/usr/share/myspell")};
}

namespace {

// Both files must be readable; *out is written only on success.
bool pairAt(const QDir &dir, const QString &language, DictionaryFiles::Pair *out)
{
    const QString aff = dir.filePath(language + QStringLiteral(".aff"));
    const QString dic = dir.filePath(language + QStringLiteral(".dic"));
    if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable())
        return false;
    *out = {language, aff, dic};
    return true;
}

bool findLanguage(const QStringList &folders, const QString &preferred, DictionaryFiles::Pair *out)
{
    for (const QString &folder : folders) {
        if (pairAt(QDir(folder), preferred, out))
            return true;
    }
    // For en_US this gives "en_", so en_GB.aff can match; within a folder the first complete pair
    // by name wins.
    const QString prefix = preferred.left(3); // "ru_"
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QStringList affs =
            dir.entryList({prefix + QStringLiteral("*.aff")}, QDir::Files, QDir::Name);
        for (const QString &aff : affs) {
            // The listing proves only that the .aff exists, so the pair is checked again.
            if (pairAt(dir, QFileInfo(aff).completeBaseName(), out))
                return true;
        }
    }
    return false;
}

} // namespace

QList<DictionaryFiles::Pair> DictionaryFiles::find(const QStringList &folders)
{
    QList<Pair> found;
    for (const QString &language : {QStringLiteral("ru_RU"), QStringLiteral("en_US")}) {
        Pair pair;
        if (findLanguage(folders, language, &pair))
            found.append(pair);
    }
    return found;
}

QString DictionaryFiles::packages()
{
    return QStringLiteral("hunspell-ru, hunspell-en-us");
}

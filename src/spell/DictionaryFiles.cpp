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
    const QString prefix = DictionaryFiles::languageOf(preferred) + u'_'; // "ru_"
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QStringList affs =
            dir.entryList({prefix + QStringLiteral("*.aff")}, QDir::Files, QDir::Name);
        for (const QString &aff : affs) {
            if (pairAt(dir, QFileInfo(aff).completeBaseName(), out))
                return true;
        }
    }
    return false;
}

} // namespace

QList<DictionaryFiles::Pair> DictionaryFiles::find(const QStringList &folders)
{
    return find(folders, {QStringLiteral("ru_RU"), QStringLiteral("en_US")});
}

QList<DictionaryFiles::Pair> DictionaryFiles::find(const QStringList &folders,
                                                   const QStringList &languages)
{
    QList<Pair> found;
    QStringList taken;
    for (const QString &language : languages) {
        Pair pair;
        if (!findLanguage(folders, language, &pair) || taken.contains(pair.language))
            continue;
        taken.append(pair.language);
        found.append(pair);
    }
    return found;
}

QString DictionaryFiles::languageOf(const QString &name)
{
    return name.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
}

QStringList DictionaryFiles::wantedLanguages(const QStringList &localeLanguages)
{
    QStringList wanted;
    QStringList languages;
    const auto want = [&](QString name) {
        name.replace(u'-', u'_');
        const QString language = languageOf(name);
        // "C" and "POSIX" name no language.
        if (language.size() < 2 || language == QLatin1String("posix") || languages.contains(language))
            return;
        // A bare language ("de") is looked for in its own region first ("de_DE").
        if (!name.contains(u'_'))
            name = language + u'_' + language.toUpper();
        languages.append(language);
        wanted.append(name);
    };
    for (const QString &name : localeLanguages)
        want(name);
    want(QStringLiteral("ru_RU"));
    want(QStringLiteral("en_US"));
    return wanted;
}

QStringList DictionaryFiles::installed(const QStringList &folders)
{
    QStringList found;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &aff : dir.entryList({QStringLiteral("*.aff")}, QDir::Files)) {
            const QString name = QFileInfo(aff).completeBaseName();
            Pair pair;
            if (!found.contains(name) && pairAt(dir, name, &pair))
                found.append(name);
        }
    }
    found.sort();
    return found;
}

bool DictionaryFiles::cyrillic(const QString &language)
{
    static const QStringList languages{"ru", "uk", "be", "bg", "mk", "sr", "kk", "ky", "tg", "mn"};
    return languages.contains(languageOf(language));
}

QString DictionaryFiles::packages()
{
    return QStringLiteral("hunspell-ru, hunspell-en-us");
}

#include "app/InterfaceLanguage.h"

#include "app/OwnSettings.h"
#include "help/HelpFile.h"
#include "platform/Translations.h"

namespace InterfaceLanguage {

namespace {

QString code(const QString &value)
{
    QString name = value.trimmed();
    for (QChar end : {QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('_'), QLatin1Char('-')}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    name = name.toLower();
    if (name == u"c" || name == u"posix")
        return {};
    return name;
}

} // namespace

QString fromLocale(const QString &language, const QString &lcAll, const QString &lcMessages,
                   const QString &lang)
{
    const QString first = language.section(QLatin1Char(':'), 0, 0);
    for (const QString &value : {first, lcAll, lcMessages, lang}) {
        if (!value.trimmed().isEmpty())
            return code(value);
    }
    return {};
}

QString fromEnvironment()
{
    return fromLocale(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                      qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

QString choose(const QString &chosen, const QString &locale, const QStringList &translated)
{
    for (const QString &wanted : {code(chosen), locale}) {
        if (wanted == u"ru" || (!wanted.isEmpty() && translated.contains(wanted)))
            return wanted;
    }
    return translated.contains(QStringLiteral("en")) ? QStringLiteral("en") : QStringLiteral("ru");
}

QString wanted(const QStringList &translated, const QString &programFolder)
{
    const QString chosen = OwnSettings(programFolder).value(settingsKey()).toString();
    return choose(chosen, fromEnvironment(), translated);
}

QString install(Translations *translations, const QString &programFolder)
{
    QString language = wanted(translations->languages(), programFolder);
    if (!translations->install(language)) {
        // A translation that would not load leaves the texts as written.
        language = QStringLiteral("ru");
        translations->install(language);
    }
    HelpFile::useLanguage(language);
    return language;
}

} // namespace InterfaceLanguage

/*
 * Loads Qt's Russian base texts into a translator parented to the application, and returns false
 * when they cannot be loaded or installed.
 */
#include "platform/QtRussian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtRussian::install(QCoreApplication *app)
{
    auto *translator = new QTranslator(app);
    if (!translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the useless translator would live as long as its parent.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

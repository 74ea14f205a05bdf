#include "settings/PrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace PrintModule {

PrinterChoice::Entry entry(QString *error)
{
    static PrinterChoice::Entry loaded = nullptr;
    if (loaded)
        return loaded;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates{
        programDir.filePath(QLatin1String(PrinterChoice::moduleName)),
        QDir::cleanPath(programDir.filePath(QStringLiteral(PLUMKA_MODULE_DIR_FROM_BIN "/") +
                                            QLatin1String(PrinterChoice::moduleName))),
    };
    QStringList reasons;
    for (const QString &path : candidates) {
        // Only a file at one of these two places is loaded; the library stays loaded, as
        // the printers it makes are deleted through it.
        QLibrary library(path);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        loaded = reinterpret_cast<PrinterChoice::Entry>(library.resolve(PrinterChoice::entryName));
        if (loaded)
            return loaded;
        reasons.append(library.errorString());
    }
    if (error)
        *error = reasons.join(QLatin1Char('\n'));
    return nullptr;
}

} // namespace PrintModule

#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

QtTranslations::QtTranslations(const QStringList &folders) : m_folders(folders) {}

QtTranslations::~QtTranslations()
{
    removeInstalled();
}

void QtTranslations::removeInstalled()
{
    for (QTranslator **t : {&m_program, &m_qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
}

QStringList QtTranslations::foldersFor(const QString &executableDir)
{
    const QDir exe(executableDir);
    return {exe.absoluteFilePath(QStringLiteral("translations")),
            QDir::cleanPath(exe.absoluteFilePath(QStringLiteral("../share/plumka/translations")))};
}

QString QtTranslations::fileName(const QString &language)
{
    return QStringLiteral("plumka_%1.qm").arg(language);
}

QString QtTranslations::find(const QString &language) const
{
    for (const QString &folder : m_folders) {
        const QString path = QDir(folder).filePath(fileName(language));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool QtTranslations::load(QTranslator *translator, const QString &language) const
{
    const QString path = language == u"ru" ? QString() : find(language);
    return !path.isEmpty() && translator->load(path);
}

QStringList QtTranslations::languages() const
{
    static const QRegularExpression name(QStringLiteral("^plumka_([a-zA-Z_]+)\\.qm$"));
    QStringList found;
    for (const QString &folder : m_folders) {
        for (const QString &file : QDir(folder).entryList({QStringLiteral("plumka_*.qm")}, QDir::Files)) {
            const QRegularExpressionMatch m = name.match(file);
            if (m.hasMatch() && !found.contains(m.captured(1)))
                found << m.captured(1);
        }
    }
    found.sort();
    return found;
}

bool QtTranslations::install(const QString &language)
{
    removeInstalled();
    bool loaded = true;
    if (language != u"ru") {
        m_program = new QTranslator;
        loaded = load(m_program, language);
        if (loaded) {
            QCoreApplication::installTranslator(m_program);
        } else {
            delete m_program;
            m_program = nullptr;
        }
    }
    m_qt = new QTranslator;
    if (m_qt->load(QStringLiteral("qtbase_") + language,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(m_qt);
    } else {
        delete m_qt;
        m_qt = nullptr;
    }
    return loaded;
}

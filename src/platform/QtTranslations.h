#pragma once

#include "platform/Translations.h"

class QTranslator;

// The translations the build puts beside the binary (bin/translations) and the package
// installs to share/plumka/translations, loaded with Qt's QTranslator; Qt's own come from
// the folder Qt installs them to, and are skipped where that is not installed.
class QtTranslations : public Translations
{
public:
    // `folders` in the order they are searched.
    explicit QtTranslations(const QStringList &folders);
    // Takes its texts away again.
    ~QtTranslations() override;
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;
    // The folders for a binary in `executableDir`.
    static QStringList foldersFor(const QString &executableDir);
    static QString fileName(const QString &language);

    // Reads the program's translation of `language` into `translator` without installing
    // it: the command line prints its texts before there is an application to install it
    // in. False for Russian, which needs none, and when no translation loads.
    bool load(QTranslator *translator, const QString &language) const;

    QStringList languages() const override;
    bool install(const QString &language) override;

private:
    QString find(const QString &language) const;
    void removeInstalled();

    QStringList m_folders;
    QTranslator *m_program = nullptr;
    QTranslator *m_qt = nullptr;
};

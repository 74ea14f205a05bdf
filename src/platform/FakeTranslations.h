#pragma once

#include "platform/Translations.h"

// Translations under a test's control: which languages exist and what was installed.
class FakeTranslations : public Translations
{
public:
    QStringList available{QStringLiteral("en")};
    QString installed;
    bool failing = false;

    QStringList languages() const override { return available; }
    bool install(const QString &language) override
    {
        installed = language;
        return !failing;
    }
};

#pragma once

#include <QString>
#include <QStringList>

// The interface's texts in a language other than the Russian they are written in: the
// program's own translation and Qt's (standard buttons, the print and font dialogs).
class Translations
{
public:
    virtual ~Translations() = default;

    // The languages the program has a translation of ("en", ...), Russian not among them.
    virtual QStringList languages() const = 0;
    // Puts the texts of `language` in place for every window made from now on; Russian
    // installs only Qt's own texts. False when the program's translation would not load.
    virtual bool install(const QString &language) = 0;
};

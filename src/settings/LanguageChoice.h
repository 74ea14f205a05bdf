#pragma once

#include <QObject>
#include <QStringList>

class Messages;
class QComboBox;

// Ties the settings dialog's box "Язык интерфейса" to plumka.conf: the system's language,
// Russian, or a language the program has a translation of. A choice is written at once
// and takes effect at the next start, when every window is made in the new language;
// the dialog's "Да" says so.
class LanguageChoice : public QObject
{
    Q_OBJECT
public:
    // `languages`: the translated ones ("en", ...); `running`: the interface's language now.
    LanguageChoice(QComboBox *box, const QStringList &languages, const QString &running,
                   const QString &programFolder, Messages *messages);

    // A language's name as its speakers write it: "English", "Русский".
    static QString nativeName(const QString &language);

private:
    void chosen(int index);
    void confirmed();

    QComboBox *m_box;
    QStringList m_languages;
    QString m_running;
    QString m_programFolder;
    Messages *m_messages;
    bool m_restartNeeded = false;
};

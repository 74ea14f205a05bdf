#pragma once

#include "spell/DictionaryFiles.h"

#include <QObject>
#include <QPoint>
#include <memory>

class Messages;
class QMenu;
class QTextEdit;
class QThread;
class SpellEngine;
class SpellMenu;
class SpellUnderline;
class Speller;

// The spelling check of the text window, put together: the user's dictionary plumka.dic
// and the on/off state in plumka.conf, both in the program folder; the system's
// dictionaries, read in the background the first time a check needs them; the underline
// and the context menu's part.
class SpellCheck : public QObject
{
    Q_OBJECT
public:
    static QString settingsKey() { return QStringLiteral("Spelling/Check"); }
    // The languages the user chose at the spelling switch; unset, those of the locale.
    static QString languagesKey() { return QStringLiteral("Spelling/Languages"); }

    SpellCheck(QTextEdit *text, QMenu *menu, const QString &programFolder, Messages *messages,
               QObject *parent = nullptr);
    ~SpellCheck() override;

    bool available() const { return !m_dictionaries.isEmpty(); }
    bool isOn() const;
    void setOn(bool on);
    // Before the context menu pops up at `globalPos`.
    void prepareMenu(QPoint globalPos);

    Speller *speller() const { return m_speller.get(); }
    SpellUnderline *underline() const { return m_underline; }
    SpellMenu *menu() const { return m_menu; }
    // Reads the dictionaries now, on this thread (tests, benchmarks); false without any.
    bool loadNow();
    // Uses `engine` instead of the system's dictionaries (tests).
    void setEngine(std::unique_ptr<SpellEngine> engine);
    // The dictionaries' languages in use ("ru_RU", ...).
    QStringList languages() const;
    // Ticks or unticks a language; the last one stays.
    void chooseLanguage(const QString &code, bool on);

signals:
    // The dictionaries are read and the first check with them is due.
    void engineReady();

private:
    void loadInBackground();
    void useLanguages(const QStringList &languages);
    void showLanguages();

    QString m_programFolder;
    Messages *m_messages;
    QList<DictionaryFiles::Pair> m_dictionaries;
    std::unique_ptr<Speller> m_speller;
    SpellUnderline *m_underline;
    SpellMenu *m_menu;
    QThread *m_loader = nullptr;
    std::unique_ptr<SpellEngine> m_loaded;
    // Counts the changes of languages: a load begun before the last change is not used.
    int m_languagesChange = 0;
};

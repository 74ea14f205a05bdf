#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <functional>

class QAction;
class QMenu;
class QTextEdit;
class Speller;

// The spelling's part of the text window's context menu: the corrections of the word
// under the pointer above the menu's own items, and the check item at its end.
class SpellMenu : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxSuggestions = 5;

    // Adds the check item (`mnuSpell`) at the end of `menu`.
    SpellMenu(QMenu *menu, QTextEdit *text, Speller *speller, QObject *parent = nullptr);

    // A language the check can use, as the languages' submenu shows it.
    struct Language
    {
        QString code; // "de_DE"
        bool on = false;
    };

    QAction *checkItem() const { return m_check; }
    // The submenu beside the check item (`mnuSpellLanguages`): one item per installed
    // dictionary, ticked where the check uses it.
    QMenu *languagesMenu() const { return m_languages; }
    void setLanguages(const QList<Language> &languages);
    // Without any dictionary the item is disabled and says which packages bring one.
    void setAvailable(bool available);
    // Puts the corrections of the word at the global point at the top of the menu, or
    // nothing when the check is off or the word is spelt right; called before each popup.
    void prepare(QPoint globalPos);
    // Whether corrections stand in the menu now.
    bool hasWordItems() const { return !m_wordItems.isEmpty(); }

signals:
    void checkToggled(bool on);
    // A language of the submenu was ticked or unticked.
    void languageToggled(const QString &code, bool on);
    // The word was added to the user's dictionary; `written` false when its file was not.
    void wordAdded(const QString &word, bool written, const QString &error);
    void wordReplaced();

private:
    void clearWordItems();
    void addWordItems(int start, const QString &word);

    QMenu *m_menu;
    QTextEdit *m_text;
    Speller *m_speller;
    QAction *m_check;
    QMenu *m_languages;
    QList<QAction *> m_wordItems;
};

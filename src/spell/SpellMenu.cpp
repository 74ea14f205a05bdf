#include "spell/SpellMenu.h"

#include "spell/DictionaryFiles.h"
#include "spell/SpellReplace.h"
#include "spell/SpellWords.h"
#include "spell/Speller.h"

#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>

SpellMenu::SpellMenu(QMenu *menu, QTextEdit *text, Speller *speller, QObject *parent)
    : QObject(parent), m_menu(menu), m_text(text), m_speller(speller)
{
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuSpellSeparator"));
    // The languages stand above the switch, which stays the menu's last item.
    m_languages = new QMenu(tr("Языки проверки"), m_menu);
    m_languages->setObjectName(QStringLiteral("mnuSpellLanguages"));
    m_menu->addMenu(m_languages)->setObjectName(QStringLiteral("mnuSpellLanguages"));
    m_check = m_menu->addAction(tr("Проверка орфографии"));
    m_check->setObjectName(QStringLiteral("mnuSpell"));
    m_check->setCheckable(true);
    m_menu->setToolTipsVisible(true);
    connect(m_check, &QAction::toggled, this, &SpellMenu::checkToggled);
}

void SpellMenu::setLanguages(const QList<Language> &languages)
{
    // Called from an item's own toggle: the same items only change their ticks, as
    // deleting the item that is reporting would pull it away under its signal.
    const QList<QAction *> items = m_languages->actions();
    bool same = items.size() == languages.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = items.at(i)->data().toString() == languages.at(i).code;
    if (same) {
        for (int i = 0; i < items.size(); ++i) {
            const QSignalBlocker quiet(items.at(i));
            items.at(i)->setChecked(languages.at(i).on);
        }
        return;
    }
    m_languages->clear();
    for (const Language &language : languages) {
        const QLocale locale(language.code);
        const QString name = locale.language() == QLocale::C ? language.code
                                                             : locale.nativeLanguageName();
        QAction *a = m_languages->addAction(QStringLiteral("%1 (%2)").arg(name, language.code));
        a->setObjectName(QStringLiteral("mnuSpellLanguage"));
        a->setData(language.code);
        a->setCheckable(true);
        a->setChecked(language.on);
        connect(a, &QAction::toggled, this,
                [this, code = language.code](bool on) { emit languageToggled(code, on); });
    }
    m_languages->menuAction()->setEnabled(!languages.isEmpty());
}

void SpellMenu::setAvailable(bool available)
{
    m_check->setEnabled(available);
    m_check->setToolTip(available ? QString()
                                  : tr("Словари не найдены. Установите пакеты: ") +
                                        DictionaryFiles::packages());
}

void SpellMenu::clearWordItems()
{
    // The items leave the menu at once but are deleted later from the event loop, so an action
    // whose signal is still being handled is not destroyed under it.
    for (QAction *a : std::as_const(m_wordItems)) {
        m_menu->removeAction(a);
        a->deleteLater();
    }
    m_wordItems.clear();
}

void SpellMenu::prepare(QPoint globalPos)
{
    // Comes before the early returns, so a popup without a misspelt word does not show the
    // corrections of the previous one.
    clearWordItems();
    if (!m_check->isChecked() || !m_check->isEnabled() || !m_speller->ready())
        return;
    const QTextCursor at = m_text->cursorForPosition(m_text->viewport()->mapFromGlobal(globalPos));
    const QTextBlock block = at.block();
    const QString text = block.text();
    const SpellWords::Span span = SpellWords::at(text, at.positionInBlock());
    if (!span.isValid())
        return;
    const QString word = text.mid(span.start, span.length);
    if (!m_speller->isMisspelt(word))
        return;
    // The span counts from the start of the paragraph, the replacement from the start of the
    // document: a paragraph at 120 with the word at 8 gives 128.
    addWordItems(block.position() + span.start, word);
}

void SpellMenu::addWordItems(int start, const QString &word)
{
    QAction *before = m_menu->actions().value(0);
    auto add = [&](const QString &caption) {
        auto *a = new QAction(caption, m_menu);
        m_menu->insertAction(before, a);
        m_wordItems.append(a);
        return a;
    };
    const QStringList suggestions = m_speller->suggestions(word, maxSuggestions);
    QFont bold = m_menu->font();
    bold.setBold(true);
    for (const QString &s : suggestions) {
        QAction *a = add(s);
        a->setObjectName(QStringLiteral("mnuSuggestion"));
        a->setFont(bold);
        connect(a, &QAction::triggered, this, [this, start, word, s] {
            if (SpellReplace::replace(m_text->document(), start, word, s)) {
                QTextCursor caret(m_text->document());
                caret.setPosition(start + int(s.size()));
                m_text->setTextCursor(caret);
                emit wordReplaced();
            }
        });
    }
    if (suggestions.isEmpty()) {
        QAction *none = add(tr("Нет вариантов"));
        none->setObjectName(QStringLiteral("mnuNoSuggestion"));
        none->setEnabled(false);
    }
    QAction *addWord = add(tr("Добавить в словарь"));
    addWord->setObjectName(QStringLiteral("mnuAddWord"));
    connect(addWord, &QAction::triggered, this, [this, word] {
        QString error;
        const bool written = m_speller->addToPersonal(word, &error);
        emit wordAdded(word, written, error);
    });
    QAction *separator = add(QString());
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("mnuSpellWordSeparator"));
}

#include "spell/SpellCheck.h"

#include "app/OwnSettings.h"
#include "platform/Messages.h"
#include "spell/HunspellEngine.h"
#include "spell/PersonalDictionary.h"
#include "spell/SpellMenu.h"
#include "spell/SpellUnderline.h"
#include "spell/Speller.h"

#include <QAction>
#include <QDir>
#include <QLocale>
#include <QThread>

SpellCheck::SpellCheck(QTextEdit *text, QMenu *menu, const QString &programFolder,
                       Messages *messages, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_messages(messages),
      m_dictionaries(DictionaryFiles::find(
          DictionaryFiles::folders(),
          OwnSettings(programFolder)
              .value(languagesKey(), DictionaryFiles::wantedLanguages(QLocale::system().uiLanguages()))
              .toStringList())),
      m_speller(
          std::make_unique<Speller>(QDir(programFolder).filePath(PersonalDictionary::fileName()))),
      m_underline(new SpellUnderline(text, m_speller.get(), this)),
      m_menu(new SpellMenu(menu, text, m_speller.get(), this))
{
    m_menu->setAvailable(available());
    showLanguages();
    connect(m_menu, &SpellMenu::languageToggled, this, &SpellCheck::chooseLanguage);
    const bool on = available() && OwnSettings(programFolder).boolValue(settingsKey(), true);
    m_menu->checkItem()->setChecked(on);
    m_underline->setEnabled(on);
    connect(m_menu, &SpellMenu::checkToggled, this, [this](bool checked) {
        setOn(checked);
        OwnSettings(m_programFolder).setValue(settingsKey(), checked);
    });
    connect(m_underline, &SpellUnderline::engineWanted, this, &SpellCheck::loadInBackground);
    connect(m_menu, &SpellMenu::wordAdded, this,
            [this](const QString &, bool written, const QString &error) {
                m_underline->checkNow();
                if (!written && m_messages)
                    m_messages->error(tr("Не удалось сохранить словарь ") +
                                      PersonalDictionary::fileName() +
                                      (error.isEmpty() ? QString() : QStringLiteral(": ") + error));
            });
}

SpellCheck::~SpellCheck()
{
    // The thread writes into m_loaded, so it must end before the members are destroyed. It was
    // created without a parent, hence the delete by hand; a loader already handled has left a null
    // pointer here.
    if (m_loader) {
        m_loader->wait();
        delete m_loader;
    }
}

bool SpellCheck::isOn() const
{
    return m_underline->isEnabled();
}

void SpellCheck::setOn(bool on)
{
    // Asking for the check without dictionaries counts as switching it off. A change of the item
    // comes back here through checkToggled with the same value, finds the item already matching
    // and goes no deeper; on that way the state is also saved.
    on = on && available();
    if (m_menu->checkItem()->isChecked() != on)
        m_menu->checkItem()->setChecked(on);
    m_underline->setEnabled(on);
}

void SpellCheck::prepareMenu(QPoint globalPos)
{
    m_menu->prepare(globalPos);
}

void SpellCheck::setEngine(std::unique_ptr<SpellEngine> engine)
{
    m_speller->setEngine(std::move(engine));
    m_underline->schedule();
}

bool SpellCheck::loadNow()
{
    std::unique_ptr<HunspellEngine> engine = HunspellEngine::load(m_dictionaries);
    if (!engine)
        return false;
    setEngine(std::move(engine));
    return true;
}

QStringList SpellCheck::languages() const
{
    QStringList codes;
    for (const DictionaryFiles::Pair &pair : m_dictionaries)
        codes.append(pair.language);
    return codes;
}

void SpellCheck::showLanguages()
{
    const QStringList inUse = languages();
    QList<SpellMenu::Language> items;
    for (const QString &code : DictionaryFiles::installed(DictionaryFiles::folders()))
        items.append({code, inUse.contains(code)});
    m_menu->setLanguages(items);
}

void SpellCheck::chooseLanguage(const QString &code, bool on)
{
    QStringList chosen = languages();
    if (on && !chosen.contains(code))
        chosen.append(code);
    if (!on)
        chosen.removeAll(code);
    // Without any language the check would have nothing to check with.
    if (chosen.isEmpty() || chosen == languages()) {
        showLanguages();
        return;
    }
    OwnSettings(m_programFolder).setValue(languagesKey(), chosen);
    useLanguages(chosen);
}

// Words are checked anew with the new dictionaries, read in the background as at first.
void SpellCheck::useLanguages(const QStringList &languages)
{
    m_dictionaries = DictionaryFiles::find(DictionaryFiles::folders(), languages);
    ++m_languagesChange;
    showLanguages();
    m_menu->setAvailable(available());
    if (!m_speller->ready())
        return;
    m_speller->setEngine(nullptr);
    m_underline->schedule();
}

// Reading the Russian dictionary takes a tenth of a second or more: off the user-interface
// thread, once, and only when a check first needs it.
void SpellCheck::loadInBackground()
{
    if (m_loader || m_speller->ready() || !available())
        return;
    const QList<DictionaryFiles::Pair> pairs = m_dictionaries;
    const int change = m_languagesChange;
    // The thread alone touches m_loaded until it has finished.
    m_loader = QThread::create([this, pairs] { m_loaded = HunspellEngine::load(pairs); });
    connect(m_loader, &QThread::finished, this, [this, change] {
        std::unique_ptr<SpellEngine> engine = std::move(m_loaded);
        m_loader->deleteLater();
        m_loader = nullptr;
        if (change != m_languagesChange) {
            loadInBackground();
            return;
        }
        if (!engine)
            return;
        setEngine(std::move(engine));
        emit engineReady();
    });
    m_loader->start(QThread::LowPriority);
}

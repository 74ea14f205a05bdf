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
#include <QThread>

SpellCheck::SpellCheck(QTextEdit *text, QMenu *menu, const QString &programFolder,
                       Messages *messages, QObject *parent)
    : QObject(parent), m_programFolder(programFolder), m_messages(messages),
      m_dictionaries(DictionaryFiles::find(DictionaryFiles::folders())),
      m_speller(
          std::make_unique<Speller>(QDir(programFolder).filePath(PersonalDictionary::fileName()))),
      m_underline(new SpellUnderline(text, m_speller.get(), this)),
      m_menu(new SpellMenu(menu, text, m_speller.get(), this))
{
    m_menu->setAvailable(available());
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

// Reading the Russian dictionary takes a tenth of a second or more: off the user-interface
// thread, once, and only when a check first needs it.
void SpellCheck::loadInBackground()
{
    if (m_loader || m_speller->ready() || !available())
        return;
    const QList<DictionaryFiles::Pair> pairs = m_dictionaries;
    // The thread alone touches m_loaded until it has finished.
    m_loader = QThread::create([this, pairs] { m_loaded = HunspellEngine::load(pairs); });
    connect(m_loader, &QThread::finished, this, [this] {
        std::unique_ptr<SpellEngine> engine = std::move(m_loaded);
        m_loader->deleteLater();
        m_loader = nullptr;
        if (!engine)
            return;
        setEngine(std::move(engine));
        emit engineReady();
    });
    m_loader->start(QThread::LowPriority);
}

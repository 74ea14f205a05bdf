#include "settings/LanguageChoice.h"

#include "app/InterfaceLanguage.h"
#include "app/OwnSettings.h"
#include "platform/Messages.h"
#include "settings/SettingsDialog.h"

#include <QComboBox>
#include <QLocale>
#include <QSignalBlocker>

LanguageChoice::LanguageChoice(QComboBox *box, const QStringList &languages,
                               const QString &running, const QString &programFolder,
                               Messages *messages)
    : QObject(box), m_box(box), m_languages(languages), m_running(running), m_programFolder(programFolder),
      m_messages(messages)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(tr("Как в системе"), QString());
    box->addItem(nativeName(QStringLiteral("ru")), QStringLiteral("ru"));
    for (const QString &language : languages)
        box->addItem(nativeName(language), language);
    const QString stored =
        OwnSettings(programFolder).value(InterfaceLanguage::settingsKey()).toString();
    box->setCurrentIndex(qMax(0, box->findData(stored)));
    connect(box, &QComboBox::activated, this, &LanguageChoice::chosen);
    // As with a new skin, "Да" tells that the change waits for the next start; the arrow
    // keys going through the entries do not.
    if (auto *dialog = qobject_cast<SettingsDialog *>(box->window()))
        connect(dialog, &SettingsDialog::confirmed, this, &LanguageChoice::confirmed);
}

QString LanguageChoice::nativeName(const QString &language)
{
    if (language == u"en")
        return QStringLiteral("English");
    const QString name = QLocale(language).nativeLanguageName();
    return name.isEmpty() ? language : name.left(1).toUpper() + name.mid(1);
}

void LanguageChoice::chosen(int index)
{
    const QString language = m_box->itemData(index).toString();
    if (!OwnSettings(m_programFolder).setValue(InterfaceLanguage::settingsKey(), language)) {
        m_messages->error(tr("Не удалось сохранить выбор языка в файле %1")
                              .arg(OwnSettings(m_programFolder).path()));
        return;
    }
    // Back to the language already shown needs no restart.
    m_restartNeeded = InterfaceLanguage::choose(language, InterfaceLanguage::fromEnvironment(),
                                                m_languages) != m_running;
}

void LanguageChoice::confirmed()
{
    if (!m_restartNeeded)
        return;
    m_restartNeeded = false;
    m_messages->show(Messages::Information, tr("Plumka - Смена языка"),
                     tr("Язык интерфейса сменится при следующем запуске программы"));
}

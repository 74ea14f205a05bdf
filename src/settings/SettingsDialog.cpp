#include "settings/SettingsDialog.h"

#include "controls/DrawWhenSeen.h"
#include "controls/DsButton.h"
#include "platform/Twips.h"
#include "scheduler/SchedulerTab.h"
#include "settings/FolderTree.h"
#include "settings/NumberBox.h"
#include "settings/SettingCheckBox.h"
#include "settings/SkinChooser.h"
#include "settings/TextTab.h"
#include "settings/Volumes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

SettingsDialog::SettingsDialog(QWidget *parent, const QStringList &volumes)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_twips(Twips::perPixel(logicalDpiX())), m_machineVolumes(volumes.isEmpty())
{
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(tr("Настройки"));
    // The controls are sized for the dialogs' 8.25-point font; a larger desktop font grows
    // the dialog.
    setFont(TwipsPlacer::formFont(font()));
    // Taller than the 6270 twips of old by the row of the interface language.
    m_twips.setForm(this, 4575, 6600);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // All four tabs show side by side, as the dialog grows to fit them.
    tabs->setUsesScrollButtons(false);
    m_twips.place(tabs, 60, 60, 4455, 5970);
    tabs->addTab(buildGeneralTab(), tr("  Общие   "));
    skinTab = new SkinChooser(
        m_twips,
        volumes.isEmpty() ? Volumes::pickable(Volumes::mounted(), QDir::homePath()) : volumes,
        tabs);
    tabs->addTab(skinTab, tr("   Скин    "));
    textTab = new TextTab(m_twips, tabs);
    tabs->addTab(textTab, tr("   Текст   "));
    connect(textTab, &TextTab::operation, this, &SettingsDialog::formatting);
    connect(textTab, &TextTab::panelRequested, this, &SettingsDialog::panelRequested);

    // The scheduler's tab is its own part of the dialog.
    schedulerTab = new SchedulerTab(tabs);
    cTaskOn = schedulerTab->cTaskOn;
    tabs->addTab(schedulerTab, tr("  Планировщик  "));

    Command1 = new DsButton(tr("Да"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    m_twips.place(Command1, 3000, 6120, 1515, 375);
    connect(Command1, &DsButton::clicked, this, &SettingsDialog::confirmed);

    // The tab captions must fit side by side too.
    QList<QWidget *> captioned{tabs};
    for (QWidget *w : m_twips.placed()) {
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<DsButton *>(w) ||
            (qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->text().isEmpty()))
            captioned.append(w);
    }
    m_twips.fitToCaptions(captioned);

    // The designed state before the settings file is read.
    cTaskOn->setChecked(true);
    fTranspFull->setText(QStringLiteral("100"));
    fTranspFirst->setText(QStringLiteral("100"));
    setIconPreview(0);
    // Enter in any control of the dialog confirms it, as the form sees keys first.
    qApp->installEventFilter(this);
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // Escape leaves the dialog the one way it closes: its boxes are the settings in
        // force, so what it shows is what stays, as with "Да".
        const bool closing = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                             (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier);
        if (closing && widget && widget->window() == this && isEnabled()) {
            emit confirmed();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_machineVolumes)
        skinTab->setVolumes(Volumes::pickable(Volumes::mounted(), QDir::homePath()));
    // Skin folders made since the dialog was last shown are listed.
    skinTab->Dir1->reread();
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void SettingsDialog::setCheckState(QCheckBox *box, int state)
{
    // The stored numbers differ from Qt's, where 1 is partially checked and 2 is checked, so a
    // plain cast would swap the two. Numbers other than 1 and 2 clear the box: 7 shows as
    // unchecked and reads back as 0.
    box->setCheckState(state == 1   ? Qt::Checked
                       : state == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
}

int SettingsDialog::checkState(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void SettingsDialog::setTextSizeEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(fFullHeight), static_cast<QWidget *>(FlatScrollBar3),
                       static_cast<QWidget *>(fFullWidth), static_cast<QWidget *>(FlatScrollBar4)})
        w->setEnabled(on);
}

void SettingsDialog::disableOpacity()
{
    fTranspFull->setText(QStringLiteral("100"));
    fTranspFirst->setText(QStringLiteral("100"));
    const QString why = tr("Этот рабочий стол не показывает окна полупрозрачными, "
                           "поэтому прозрачность изменить нельзя.");
    for (QWidget *w : {static_cast<QWidget *>(fTranspFull), static_cast<QWidget *>(fTranspFirst),
                       static_cast<QWidget *>(FlatScrollBar1),
                       static_cast<QWidget *>(FlatScrollBar2)}) {
        w->setEnabled(false);
        w->setToolTip(why);
    }
}

void SettingsDialog::setIconPreview(int index)
{
    // Stored before changed(), as the drawing callback reads the index from here.
    m_iconIndex = index;
    m_iconPreview->changed();
}

bool SettingsDialog::startSkinChooser(const QString &skinsRoot)
{
    return skinTab->showFolder(skinsRoot);
}

bool SettingsDialog::showSkinFolder(const QString &folder)
{
    return skinTab->showFolder(folder);
}

bool SettingsDialog::skinChosen() const
{
    return skinTab->skinChosen();
}

QString SettingsDialog::chosenSkinFolder() const
{
    return skinTab->folder();
}

void SettingsDialog::clearSkinChosen()
{
    skinTab->clearChosen();
}

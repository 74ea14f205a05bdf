#include "settings/SettingsDialog.h"

#include "controls/DsButton.h"
#include "scheduler/SchedulerTab.h"
#include "settings/NumberBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QScrollBar *spinner(const QString &name, int max, int step, int page, QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setRange(0, max);
    bar->setSingleStep(step);
    bar->setPageStep(page);
    bar->setInvertedControls(true);
    bar->setFixedSize(17, 22);
    return bar;
}

QCheckBox *checkBox(const QString &name, const QString &caption, QWidget *parent,
                    bool threeState = false)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setTristate(threeState);
    return box;
}

QWidget *row(QWidget *parent, const QString &caption, QWidget *box, QWidget *bar,
             const QString &unit = {})
{
    auto *w = new QWidget(parent);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(caption, w));
    l->addStretch();
    box->setFixedWidth(60);
    l->addWidget(box);
    l->addWidget(bar);
    if (!unit.isEmpty())
        l->addWidget(new QLabel(unit, w));
    return w;
}

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool)
{
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(QStringLiteral("Настройки"));
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->addTab(buildGeneralTab(), QStringLiteral("  Общие   "));
    auto *skinTab = new QWidget(tabs);
    skinTab->setObjectName(QStringLiteral("SkinTab"));
    tabs->addTab(skinTab, QStringLiteral("   Скин    "));
    auto *textTab = new QWidget(tabs);
    textTab->setObjectName(QStringLiteral("TextTab"));
    tabs->addTab(textTab, QStringLiteral("   Текст   "));
    schedulerTab = new SchedulerTab(tabs);
    cTaskOn = schedulerTab->cTaskOn;
    tabs->addTab(schedulerTab, QStringLiteral("  Планировщик  "));
    Command1 = new DsButton(QStringLiteral("Да"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFixedHeight(25);
    connect(Command1, &DsButton::clicked, this, &SettingsDialog::confirmed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(Command1);

    // The designed state before the settings file is read.
    cTaskOn->setChecked(true);
    fTranspFull->setText(QStringLiteral("100"));
    fTranspFirst->setText(QStringLiteral("100"));
    setIconPreview(0);
}

QWidget *SettingsDialog::buildGeneralTab()
{
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("GeneralTab"));
    auto *general = new QGroupBox(QStringLiteral("Общие"), tab);
    cToTray = checkBox(QStringLiteral("cToTray"), QStringLiteral("Загрузка в трей"), general, true);
    cToTray->setToolTip(QStringLiteral("При загрузке программа помещается в системный трей"));
    cAlTop =
        checkBox(QStringLiteral("cAlTop"), QStringLiteral("Поверх остальных окон"), general, true);
    cScrols = checkBox(QStringLiteral("cScrols"), QStringLiteral("Полосы прокрутки"), general);
    cScrols->setToolTip(QStringLiteral("Включает/отключает полосы прокрутки у текстовой области"));
    cLip =
        checkBox(QStringLiteral("cLip"), QStringLiteral("\"Прилипать\" к краям экрана"), general);
    FlatScrollBar1 = spinner(QStringLiteral("FlatScrollBar1"), 100, 1, 1, general);
    FlatScrollBar2 = spinner(QStringLiteral("FlatScrollBar2"), 32767, 1, 1, general);
    fTranspFull =
        new NumberBox(NumberBox::Opacity, QStringLiteral("fTranspFull"), FlatScrollBar1, general);
    fTranspFirst =
        new NumberBox(NumberBox::Opacity, QStringLiteral("fTranspFirst"), FlatScrollBar2, general);
    auto *gl = new QVBoxLayout(general);
    for (QWidget *w : {static_cast<QWidget *>(cToTray), static_cast<QWidget *>(cAlTop),
                       static_cast<QWidget *>(cScrols), static_cast<QWidget *>(cLip)})
        gl->addWidget(w);
    gl->addWidget(row(general, QStringLiteral("Прозрачность шкуры:"), fTranspFull, FlatScrollBar1,
                      QStringLiteral("%")));
    gl->addWidget(row(general, QStringLiteral("Прозрачность текста:"), fTranspFirst, FlatScrollBar2,
                      QStringLiteral("%")));

    auto *saving = new QGroupBox(QStringLiteral("Сохранение"), tab);
    cAutoSave =
        checkBox(QStringLiteral("cAutoSave"), QStringLiteral("Автосохранение"), saving, true);
    cAutoSave->setToolTip(
        QStringLiteral("Автоматическое  сохранение текста нексколько раз в минуту"));
    (new QVBoxLayout(saving))->addWidget(cAutoSave);

    auto *size = new QGroupBox(QStringLiteral("Размер текстовой области"), tab);
    FlatScrollBar3 = spinner(QStringLiteral("FlatScrollBar3"), 32500, 15, 30, size);
    FlatScrollBar4 = spinner(QStringLiteral("FlatScrollBar4"), 32500, 15, 30, size);
    fFullHeight =
        new NumberBox(NumberBox::Size, QStringLiteral("fFullHeight"), FlatScrollBar3, size);
    fFullWidth = new NumberBox(NumberBox::Size, QStringLiteral("fFullWidth"), FlatScrollBar4, size);
    auto *sl = new QVBoxLayout(size);
    sl->addWidget(row(size, QStringLiteral("Высота:"), fFullHeight, FlatScrollBar3));
    sl->addWidget(row(size, QStringLiteral("Ширина:"), fFullWidth, FlatScrollBar4));

    auto *icon = new QGroupBox(QStringLiteral("Иконка"), tab);
    Slider1 = new QSlider(Qt::Horizontal, icon);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 3);
    icoPreview = new QLabel(icon);
    icoPreview->setObjectName(QStringLiteral("icoPreview"));
    icoPreview->setFixedSize(32, 32);
    auto *il = new QHBoxLayout(icon);
    il->addWidget(Slider1);
    il->addWidget(icoPreview);
    connect(Slider1, &QSlider::valueChanged, this, &SettingsDialog::setIconPreview);

    auto *layout = new QVBoxLayout(tab);
    for (QWidget *w : {static_cast<QWidget *>(general), static_cast<QWidget *>(saving),
                       static_cast<QWidget *>(size), static_cast<QWidget *>(icon)})
        layout->addWidget(w);
    return tab;
}

void SettingsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit confirmed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsDialog::setCheckState(QCheckBox *box, int state)
{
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
    fTranspFull->setEnabled(false);
    fTranspFirst->setEnabled(false);
    FlatScrollBar1->setEnabled(false);
    FlatScrollBar2->setEnabled(false);
}

void SettingsDialog::setIconPreview(int index)
{
    // The notification-area icons come with the tray; until then the preview shows the
    // desktop's information icon for every index.
    Q_UNUSED(index);
    icoPreview->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
}

#include "controls/DrawWhenSeen.h"
#include "controls/DsButton.h"
#include "settings/NumberBox.h"
#include "settings/SettingCheckBox.h"
#include "settings/SettingsDialog.h"
#include "tray/TrayIcons.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

namespace {

// A spinner: a small vertical scroll bar whose upper arrow raises the value.
QScrollBar *spinner(const QString &name, int max, int step, int page, QWidget *parent)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setRange(0, max);
    bar->setSingleStep(step);
    bar->setPageStep(page);
    // A vertical scroll bar normally has its minimum at the top; inverting the appearance puts the
    // maximum there, so the upper arrow counts up.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(false);
    return bar;
}

QLabel *label(const QString &caption, QWidget *parent)
{
    return new QLabel(caption, parent);
}

// A field and its spinner are named by the label in front of them, for screen readers.
QLabel *label(const QString &caption, QWidget *parent, QWidget *field, QWidget *spinner)
{
    QLabel *l = label(caption, parent);
    l->setBuddy(field);
    spinner->setAccessibleName(caption);
    return l;
}

} // namespace

QWidget *SettingsDialog::buildGeneralTab()
{
    auto *tab = new QWidget(tabs);
    tab->setObjectName(QStringLiteral("GeneralTab"));
    TwipsPlacer &at = m_twips;

    auto *general = new QGroupBox(tr("Общие"), tab);
    at.place(general, 120, 60, 4215, 2310);
    cToTray =
        new SettingCheckBox(QStringLiteral("cToTray"), tr("Загрузка в трей"), general);
    cToTray->setToolTip(tr("При загрузке программа помещается в системный трей"));
    at.place(cToTray, 180, 270, 3900, 255);
    cAlTop = new SettingCheckBox(QStringLiteral("cAlTop"), tr("Поверх остальных окон"),
                                 general);
    at.place(cAlTop, 180, 540, 3900, 255);
    cScrols =
        new SettingCheckBox(QStringLiteral("cScrols"), tr("Полосы прокрутки"), general);
    cScrols->setToolTip(tr("Включает/отключает полосы прокрутки у текстовой области"));
    at.place(cScrols, 180, 810, 3900, 255);
    cLip = new SettingCheckBox(QStringLiteral("cLip"),
                               tr("\"Прилипать\" к краям экрана"), general);
    at.place(cLip, 180, 1080, 3900, 255);
    auto *line = new QFrame(general);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    at.place(line, 120, 1410, 3975, 30);

    FlatScrollBar1 = spinner(QStringLiteral("FlatScrollBar1"), 100, 1, 1, general);
    FlatScrollBar2 = spinner(QStringLiteral("FlatScrollBar2"), 32767, 1, 1, general);
    fTranspFull =
        new NumberBox(NumberBox::Opacity, QStringLiteral("fTranspFull"), FlatScrollBar1, general);
    fTranspFirst =
        new NumberBox(NumberBox::Opacity, QStringLiteral("fTranspFirst"), FlatScrollBar2, general);
    at.place(label(tr("Прозрачность шкуры:"), general, fTranspFull, FlatScrollBar1), 180, 1575, 2280, 255);
    at.place(fTranspFull, 2520, 1545, 690, 285);
    at.place(FlatScrollBar1, 3210, 1545, 255, 285);
    at.place(label(QStringLiteral("%"), general), 3525, 1575, 300, 255);
    at.place(label(tr("Прозрачность текста:"), general, fTranspFirst, FlatScrollBar2), 180, 1935, 2280, 255);
    at.place(fTranspFirst, 2520, 1905, 690, 285);
    at.place(FlatScrollBar2, 3210, 1905, 255, 285);
    at.place(label(QStringLiteral("%"), general), 3525, 1935, 300, 255);

    auto *saving = new QGroupBox(tr("Сохранение"), tab);
    at.place(saving, 120, 2430, 4215, 615);
    cAutoSave =
        new SettingCheckBox(QStringLiteral("cAutoSave"), tr("Автосохранение"), saving);
    cAutoSave->setToolTip(
        tr("Автоматическое  сохранение текста нексколько раз в минуту"));
    at.place(cAutoSave, 180, 270, 3900, 255);

    auto *size = new QGroupBox(tr("Размер текстовой области"), tab);
    at.place(size, 120, 3105, 2835, 1095);
    FlatScrollBar3 = spinner(QStringLiteral("FlatScrollBar3"), 32500, 15, 30, size);
    FlatScrollBar4 = spinner(QStringLiteral("FlatScrollBar4"), 32500, 15, 30, size);
    fFullHeight =
        new NumberBox(NumberBox::Size, QStringLiteral("fFullHeight"), FlatScrollBar3, size);
    fFullWidth = new NumberBox(NumberBox::Size, QStringLiteral("fFullWidth"), FlatScrollBar4, size);
    at.place(label(tr("Высота:"), size, fFullHeight, FlatScrollBar3), 180, 360, 840, 255);
    at.place(fFullHeight, 1080, 330, 1215, 285);
    at.place(FlatScrollBar3, 2295, 330, 255, 285);
    at.place(label(tr("Ширина:"), size, fFullWidth, FlatScrollBar4), 180, 720, 840, 255);
    at.place(fFullWidth, 1080, 690, 1215, 285);
    at.place(FlatScrollBar4, 2295, 690, 255, 285);

    auto *icon = new QGroupBox(tr("Иконка"), tab);
    at.place(icon, 3015, 3105, 1320, 1095);
    Slider1 = new QSlider(Qt::Vertical, icon);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setToolTip(tr("Иконка, отображаемая в трее"));
    Slider1->setRange(0, 3);
    Slider1->setPageStep(1);
    Slider1->setInvertedAppearance(true);
    Slider1->setTickPosition(QSlider::TicksRight);
    at.place(Slider1, 120, 240, 360, 780);
    icoPreview = new QLabel(icon);
    icoPreview->setObjectName(QStringLiteral("icoPreview"));
    icoPreview->setAlignment(Qt::AlignCenter);
    m_iconPreview = new DrawWhenSeen(icoPreview, [this] {
        icoPreview->setPixmap(TrayIcons::icon(m_iconIndex).pixmap(32));
    });
    at.place(icoPreview, 600, 390, 540, 540);
    connect(Slider1, &QSlider::valueChanged, this, &SettingsDialog::setIconPreview);

    bSetDefault = new DsButton(tr("Установить настройки по умлочанию     "), tab);
    bSetDefault->setObjectName(QStringLiteral("bSetDefault"));
    at.place(bSetDefault, 120, 4320, 4215, 375);
    connect(bSetDefault, &DsButton::clicked, this, &SettingsDialog::defaultsRequested);

    // Ours, below the tab's own controls; the desktop's autostart entry holds its value.
    cAutoStart = new QCheckBox(tr("Запускать при входе в систему"), tab);
    cAutoStart->setObjectName(QStringLiteral("cAutoStart"));
    at.place(cAutoStart, 300, 4815, 4035, 255);
    at.place(label(tr("Язык интерфейса:"), tab), 300, 5130, 1800, 255);
    cLanguage = new QComboBox(tab);
    cLanguage->setObjectName(QStringLiteral("cLanguage"));
    at.place(cLanguage, 2160, 5100, 2175, 315);
    return tab;
}

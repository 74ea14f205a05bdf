#pragma once

#include "controls/TwipsPlacer.h"
#include "settings/FormatOperation.h"

#include <QWidget>

class DrawWhenSeen;
class DsButton;
class FolderTree;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollBar;
class QSlider;
class QTabWidget;
class NumberBox;
class SchedulerTab;
class SkinChooser;
class TextTab;

// The settings dialog `Settings`. It is created hidden at start-up and lives until the
// end; its boxes are where the settings live while the program runs.
class SettingsDialog : public QWidget
{
    Q_OBJECT
public:
    // `volumes` fills the skin chooser's volume list (the machine's when not given).
    explicit SettingsDialog(QWidget *parent = nullptr, const QStringList &volumes = {});

    QCheckBox *cToTray;
    QCheckBox *cAlTop;
    QCheckBox *cScrols;
    QCheckBox *cLip;
    QScrollBar *FlatScrollBar1;
    QScrollBar *FlatScrollBar2;
    QScrollBar *FlatScrollBar3;
    QScrollBar *FlatScrollBar4;
    NumberBox *fTranspFull;
    NumberBox *fTranspFirst;
    NumberBox *fFullHeight;
    NumberBox *fFullWidth;
    QCheckBox *cAutoSave;
    QSlider *Slider1;
    QLabel *icoPreview;
    DsButton *bSetDefault;
    // Start at login: the desktop's autostart entry, not the settings file (AutostartChoice).
    QCheckBox *cAutoStart;
    // The interface's language: plumka.conf, not the settings file (LanguageChoice).
    QComboBox *cLanguage;
    // The scheduler tab holds the task and its switch.
    SchedulerTab *schedulerTab;
    QCheckBox *cTaskOn;
    QTabWidget *tabs;
    DsButton *Command1;
    SkinChooser *skinTab;
    TextTab *textTab;

    // Shows the check box state 0, 1 or 2 (dimmed).
    static void setCheckState(QCheckBox *box, int state);
    static int checkState(const QCheckBox *box);

    // Enables or disables the text-only size boxes and their spinners together.
    void setTextSizeEnabled(bool on);
    // Opacity can be changed only where the desktop shows translucent windows.
    void disableOpacity();

    void setIconPreview(int index);

    // The skin chooser starts at the skins root; false when that folder is missing.
    bool startSkinChooser(const QString &skinsRoot);
    // The chooser shows the folder; false when it is none.
    bool showSkinFolder(const QString &folder);
    // Whether the folder list was entered since the dialog was made or last confirmed.
    bool skinChosen() const;
    QString chosenSkinFolder() const;
    void clearSkinChosen();

    // Twips per pixel of the dialog's drawing, after scaling for the captions.
    double twipsPerPixel() const { return m_twips.twipsPerPixel(); }

signals:
    // "Да", or Enter anywhere in the dialog: apply the changed settings and hide.
    void confirmed();
    // "Установить настройки по умлочанию     ".
    void defaultsRequested();
    // A formatting button of the text tab, or its panel picture.
    void formatting(FormatOperation operation);
    void panelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildGeneralTab();

    TwipsPlacer m_twips;
    bool m_centred = false;
    // The tray icon the preview shows, painted when seen.
    int m_iconIndex = 0;
    DrawWhenSeen *m_iconPreview;
    // The machine's volumes are listed anew at each showing, so media plugged in since
    // appear.
    bool m_machineVolumes;
};

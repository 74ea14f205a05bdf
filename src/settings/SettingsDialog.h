#pragma once

#include <QWidget>

class DsButton;
class QCheckBox;
class QLabel;
class QScrollBar;
class QSlider;
class QTabWidget;
class NumberBox;
class SchedulerTab;

// The settings dialog `Settings`. It is created hidden at start-up and lives until the
// end; its boxes are where the settings live while the program runs.
class SettingsDialog : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr);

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
    // The scheduler tab holds the task and its switch.
    SchedulerTab *schedulerTab;
    QCheckBox *cTaskOn;
    QTabWidget *tabs;
    DsButton *Command1;

    // Shows the check box state 0, 1 or 2 (dimmed).
    static void setCheckState(QCheckBox *box, int state);
    static int checkState(const QCheckBox *box);

    // Enables or disables the text-only size boxes and their spinners together.
    void setTextSizeEnabled(bool on);
    // Opacity can be changed only where the desktop shows translucent windows.
    void disableOpacity();

    void setIconPreview(int index);

signals:
    // "Да", or Enter anywhere in the dialog: apply the changed settings and hide.
    void confirmed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildGeneralTab();
};

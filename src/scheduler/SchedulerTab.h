#pragma once

#include "scheduler/TaskWizard.h"

#include <QPointer>
#include <QWidget>

class DsButton;
class Messages;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class Scheduler;
struct SettingsValues;

// The scheduler tab of the settings dialog: the switch, the current task, the buttons
// that change and delete it, and run-now. It owns the scheduler, which lives as long as
// the dialog, and shows its task.
class SchedulerTab : public QWidget
{
    Q_OBJECT
public:
    explicit SchedulerTab(QWidget *parent = nullptr);
    ~SchedulerTab() override;

    Scheduler *scheduler() const { return m_scheduler; }
    void setMessages(Messages *messages) { m_messages = messages; }

    // The task lines as the settings file gave them; the switch only from a whole file.
    void applySettings(const SettingsValues &values, bool withSwitch);
    // Puts the task and the switch into what exit writes.
    void collectSettings(SettingsValues &values) const;

    // The open or hidden wizard; null while there is none.
    TaskWizard *wizard() const { return m_wizard; }

    QCheckBox *cTaskOn;
    QGroupBox *taskFrame;
    QLineEdit *lTaskName;
    QLabel *TaskDat;
    QLabel *TaskTim;
    DsButton *bAddTask;
    DsButton *dKillTask;
    QLabel *Label15;

signals:
    // A wizard window was made; the program keeps it on the windows' layer.
    void wizardCreated(QWidget *wizard);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTask();
    void switchToggled(bool on);
    void openWizard();
    void deleteTask();
    void discardWizard();
    void setDialogEnabled(bool on);
    void followWizard();

    Scheduler *m_scheduler;
    Messages *m_messages = nullptr;
    QPointer<TaskWizard> m_wizard;
};

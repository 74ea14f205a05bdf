#include "scheduler/SchedulerTab.h"

#include "app/SettingsValues.h"
#include "controls/DsButton.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowHints.h"
#include "scheduler/Scheduler.h"
#include "scheduler/TaskWizard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

SchedulerTab::SchedulerTab(QWidget *parent) : QWidget(parent), m_scheduler(new Scheduler(this))
{
    setObjectName(QStringLiteral("SchedulerTab"));
    cTaskOn = new QCheckBox(tr("Планировщик включен"), this);
    cTaskOn->setObjectName(QStringLiteral("cTaskOn"));
    cTaskOn->setChecked(true);

    taskFrame = new QGroupBox(this);
    taskFrame->setObjectName(QStringLiteral("TaskFrame"));
    lTaskName = new QLineEdit(taskFrame);
    lTaskName->setObjectName(QStringLiteral("lTaskName"));
    lTaskName->setReadOnly(true);
    TaskDat = new QLabel(taskFrame);
    TaskDat->setObjectName(QStringLiteral("TaskDat"));
    TaskTim = new QLabel(taskFrame);
    TaskTim->setObjectName(QStringLiteral("TaskTim"));
    // The date and time as the settings file holds them, never read as markup.
    TaskDat->setTextFormat(Qt::PlainText);
    TaskTim->setTextFormat(Qt::PlainText);
    bAddTask = new DsButton(tr("Изменить...    "), taskFrame);
    bAddTask->setObjectName(QStringLiteral("bAddTask"));
    dKillTask = new DsButton(tr("Удалить"), taskFrame);
    dKillTask->setObjectName(QStringLiteral("dKillTask"));
    for (DsButton *b : {bAddTask, dKillTask})
        b->setFixedSize(100, 25);
    auto *grid = new QGridLayout(taskFrame);
    grid->addWidget(new QLabel(tr("Текущее задание:"), taskFrame), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Имя:"), taskFrame), 1, 0);
    grid->addWidget(lTaskName, 1, 1);
    grid->addWidget(new QLabel(tr("Дата:"), taskFrame), 2, 0);
    grid->addWidget(TaskDat, 2, 1);
    grid->addWidget(new QLabel(tr("Время:"), taskFrame), 3, 0);
    grid->addWidget(TaskTim, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bAddTask);
    buttons->addWidget(dKillTask);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 0, 1, 2);

    // A link-style label outside the frame: it stays usable while the scheduler is off.
    Label15 = new QLabel(tr("Запустить задание сейчас"), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setToolTip(
        tr("Немедленное выполнения задания, работает и при выключеном планировщике"));
    Label15->setStyleSheet(QStringLiteral("color: #0000ff; text-decoration: underline;"));
    Label15->setCursor(Qt::PointingHandCursor);
    Label15->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cTaskOn);
    layout->addWidget(taskFrame);
    layout->addWidget(Label15);
    layout->addStretch();

    connect(cTaskOn, &QCheckBox::toggled, this, &SchedulerTab::switchToggled);
    connect(bAddTask, &DsButton::clicked, this, &SchedulerTab::openWizard);
    connect(dKillTask, &DsButton::clicked, this, &SchedulerTab::deleteTask);
    connect(m_scheduler, &Scheduler::taskChanged, this, &SchedulerTab::showTask);
    connect(m_scheduler, &Scheduler::enabledChanged, cTaskOn, &QCheckBox::setChecked);
    showTask();
}

SchedulerTab::~SchedulerTab()
{
    // The wizard was made without a parent, so no parent deletes it. The QPointer is null when
    // there is none, and deleting null does nothing.
    delete m_wizard;
}

void SchedulerTab::applySettings(const SettingsValues &v, bool withSwitch)
{
    m_scheduler->setTask(ScheduledTask::fromSettings(v));
    // Settings can only turn the switch off here; a nonzero value leaves it as it is. Going
    // through the checkbox lets switchToggled() grey the frame and tell the scheduler.
    if (withSwitch && v.taskEnabled == 0)
        cTaskOn->setChecked(false);
}

void SchedulerTab::collectSettings(SettingsValues &v) const
{
    m_scheduler->task().toSettings(v);
    v.taskEnabled = m_scheduler->enabled() ? 1 : 0;
}

// The display follows the record; with no task there is no date or time to show.
void SchedulerTab::showTask()
{
    const ScheduledTask &task = m_scheduler->task();
    lTaskName->setText(task.defined() ? task.TaskName : tr("Нет задания"));
    TaskDat->setText(task.defined() ? task.TaskDate : QString());
    TaskTim->setText(task.defined() ? task.TaskTime : QString());
}

void SchedulerTab::switchToggled(bool on)
{
    // Disabling the frame disables its children too, so both buttons stop responding.
    taskFrame->setEnabled(on);
    m_scheduler->setEnabled(on);
}

void SchedulerTab::openWizard()
{
    // prepare() fills only the date and time for an undefined record, so a kept wizard would still
    // show the name, action and text of an earlier task. A new one starts empty.
    if (!m_scheduler->task().defined()) {
        discardWizard();
        m_scheduler->setTask(ScheduledTask::beingDefined());
    }
    if (!m_wizard) {
        // Static because the wizard keeps the bare pointer and must not outlive it. A later
        // setMessages() reaches only the next wizard made.
        static MessageBoxes onScreen;
        m_wizard = new TaskWizard(m_scheduler->texts(), m_messages ? m_messages : &onScreen);
        m_wizard->setAttribute(Qt::WA_DeleteOnClose, false);
        // Finishing only hides the wizard, so it can be reused; the Hide event then reaches
        // eventFilter(), which enables the dialog again.
        connect(m_wizard, &TaskWizard::finished, this, [this](const ScheduledTask &task) {
            m_scheduler->setTask(task);
            m_wizard->hide();
        });
        m_wizard->installEventFilter(this);
        connect(m_wizard, &TaskWizard::discarded, this, &SchedulerTab::discardWizard);
        // Emitted before the first show, so a receiver can still set up the window.
        emit wizardCreated(m_wizard);
    }
    m_wizard->prepare(m_scheduler->clock()->now(), m_scheduler->task());
    // Owned by the settings dialog's window, above it, centred on the screen.
    m_wizard->winId();
    // A widget has a windowHandle() only once its native window exists, which winId() has just
    // forced for the wizard. If the dialog has none yet, no owner is set.
    if (QWindow *owner = window()->windowHandle())
        m_wizard->windowHandle()->setTransientParent(owner);
    // On a 1920 by 1080 screen at the origin, a 386 by 315 wizard goes to (959 - 192, 539 - 157) =
    // (767, 382).
    if (const QScreen *screen = window()->screen())
        m_wizard->move(screen->geometry().center() - m_wizard->rect().center());
    WindowHints::bringForward(m_wizard);
    followWizard();
}

void SchedulerTab::deleteTask()
{
    m_scheduler->setTask(ScheduledTask::deleted());
    discardWizard();
}

// The next opening starts from a new wizard; every way out gives the dialog back.
void SchedulerTab::discardWizard()
{
    if (m_wizard) {
        m_wizard->hide();
        // Often reached from the wizard's own signal, so deleting it at once would destroy an
        // object whose code is still running. Clearing the pointer now lets openWizard() make a
        // new one before the old is gone.
        m_wizard->deleteLater();
        m_wizard = nullptr;
    }
    setDialogEnabled(true);
}

void SchedulerTab::setDialogEnabled(bool on)
{
    // The wizard is no child widget of this window, so it stays usable while the window is
    // disabled.
    window()->setEnabled(on);
}

// The dialog waits for the wizard only while the wizard is on screen: hidden with the
// program, minimised or gone, it leaves the dialog usable.
void SchedulerTab::followWizard()
{
    setDialogEnabled(!(m_wizard && m_wizard->isVisible() && !m_wizard->isMinimized()));
}

bool SchedulerTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_wizard && (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
                                event->type() == QEvent::WindowStateChange))
        followWizard();
    // The release must fall inside the label, so dragging off it before letting go cancels the
    // run.
    if (watched == Label15 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        Label15->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        m_scheduler->RunTask();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

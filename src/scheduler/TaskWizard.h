#pragma once

#include "scheduler/ScheduledTask.h"
#include "scheduler/TaskTexts.h"

#include <QWidget>
#include <functional>
#include <optional>

class DsButton;
class Messages;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QToolButton;

// The task wizard `TaskWizard`: where the one task is defined or changed. It holds no
// task of its own; "Готово" hands the entries on, "Отмена" and the close button discard.
class TaskWizard : public QWidget
{
    Q_OBJECT
public:
    // The program chooser: the chosen file, or nothing when cancelled.
    using ChooseFile = std::function<std::optional<QString>(QWidget *, const QString &proposed)>;

    TaskWizard(const TaskTexts &texts, Messages *messages, QWidget *parent = nullptr);

    // Fills the time with now and the date with today, then the entries from a defined
    // task; a stored date that names no date leaves today.
    void prepare(const QDateTime &now, const ScheduledTask &record);
    void setChooser(ChooseFile chooser) { m_choose = std::move(chooser); }

    QLineEdit *tTName;
    QComboBox *TaskType;
    QLineEdit *tParam;
    QToolButton *showFiles;
    QDateEdit *TaskDate;
    QLineEdit *TaskTime;
    QCheckBox *IgnorDate;
    DsButton *bCancel;
    DsButton *bNext;

signals:
    // "Готово" with every needed entry: the task as the entries give it.
    void finished(const ScheduledTask &task);
    // "Отмена" or the close button.
    void discarded();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape, not taken by the control that has the focus, is "Отмена".
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildFrames();
    void next();
    void chooseProgram();

    TaskTexts m_texts;
    Messages *m_messages;
    ChooseFile m_choose;
    // The file the chooser proposes; any change of the parameter text forgets it.
    QString m_proposed;
    QString m_lastFolder;
};

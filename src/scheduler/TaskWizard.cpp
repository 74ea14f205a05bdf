#include "scheduler/TaskWizard.h"

#include "controls/DsButton.h"
#include "platform/Messages.h"
#include "scheduler/ProgramChooser.h"
#include "scheduler/RunTask.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

const char *const actionEntries[] = {
    QT_TRANSLATE_NOOP("TaskWizard", "Создать резервную копию текущей страницы"),
    QT_TRANSLATE_NOOP("TaskWizard", "Вывести сообщение"),
    QT_TRANSLATE_NOOP("TaskWizard", "Выйти из программы"),
    QT_TRANSLATE_NOOP("TaskWizard", "Запустить программу"),
    QT_TRANSLATE_NOOP("TaskWizard", "Вывести из трея на экран"),
    QT_TRANSLATE_NOOP("TaskWizard", "Выключить компьютер"),
    QT_TRANSLATE_NOOP("TaskWizard", "Перезагрузить компьютер"),
    QT_TRANSLATE_NOOP("TaskWizard", "Завершить сеанс пользователя"),
};

// Typed and pasted text alike: only the characters of a time get into the box.
class TimeCharacters : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // Backspace counts as accepted for a key press but is no character to keep in the text,
        // hence the extra test. "12:30" passes, while "12-30" is refused whole because of the
        // hyphen. An empty box is Acceptable, and next() catches it.
        for (QChar c : input) {
            if (!TaskTexts::timeCharacterAccepted(c) || c == QLatin1Char('\b'))
                return Invalid;
        }
        return Acceptable;
    }
};

// A frame with a bold caption; what it holds keeps the normal font.
QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent,
                 const QList<QWidget *> &contents)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    // Children inherit the box's bold font unless their own font sets the weight, so each gets an
    // explicit non-bold copy.
    QFont normal = bold;
    normal.setBold(false);
    auto *layout = new QHBoxLayout(box);
    for (QWidget *w : contents) {
        // The contents arrive without a parent; from here the box owns and deletes them.
        w->setParent(box);
        w->setFont(normal);
        layout->addWidget(w);
    }
    return box;
}

template <typename W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

TaskWizard::TaskWizard(const TaskTexts &texts, Messages *messages, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_texts(texts), m_messages(messages), m_lastFolder(QDir::homePath())
{
    setObjectName(QStringLiteral("TaskWizard"));
    setWindowTitle(tr("Планировщик: Создание задания"));
    m_choose = [this](QWidget *owner, const QString &proposed) {
        return ProgramChooser::choose(owner, proposed, m_lastFolder);
    };

    bCancel = named(new DsButton(tr("Отмена"), this), QStringLiteral("bCancel"));
    bNext = named(new DsButton(tr("Готово"), this), QStringLiteral("bNext"));
    // The designed size is the least: a large font widens the buttons to their captions.
    for (DsButton *b : {bCancel, bNext}) {
        b->setMinimumSize(90, 25);
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bCancel);
    buttons->addWidget(bNext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildFrames());
    layout->addLayout(buttons);

    connect(bNext, &DsButton::clicked, this, &TaskWizard::next);
    connect(bCancel, &DsButton::clicked, this, &TaskWizard::discarded);
    connect(showFiles, &QToolButton::clicked, this, &TaskWizard::chooseProgram);
    connect(tParam, &QLineEdit::textChanged, this, [this] { m_proposed.clear(); });

    // 5790 by 4725 twips at the usual 15 twips a pixel, larger where our fonts need it.
    setFixedSize(sizeHint().expandedTo(QSize(386, 315)));
}

QWidget *TaskWizard::buildFrames()
{
    auto *frames = new QWidget(this);
    tTName = named(new QLineEdit, QStringLiteral("tTName"));
    // Drawn without its own border inside a thin two-colour frame.
    tTName->setFrame(false);
    auto *nameFrame = new QFrame;
    nameFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    nameFrame->setLineWidth(1);
    auto *nameLayout = new QHBoxLayout(nameFrame);
    nameLayout->setContentsMargins(2, 2, 2, 2);
    nameLayout->addWidget(tTName);

    TaskType = named(new QComboBox, QStringLiteral("TaskType"));
    for (const char *entry : actionEntries)
        TaskType->addItem(tr(entry));
    TaskType->setCurrentIndex(-1);

    tParam = named(new QLineEdit, QStringLiteral("tParam"));
    showFiles = named(new QToolButton, QStringLiteral("showFiles"));
    showFiles->setText(QStringLiteral("..."));
    showFiles->setToolTip(tr("Выбрать программу..."));

    TaskDate = named(new QDateEdit, QStringLiteral("TaskDate"));
    TaskDate->setCalendarPopup(true);
    TaskTime = named(new QLineEdit, QStringLiteral("TaskTime"));
    TaskTime->setValidator(new TimeCharacters(TaskTime));
    // Wide enough for the longest time at any font size.
    TaskTime->setFixedWidth(qMax(70, TaskTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) +
                                         TaskTime->fontMetrics().averageCharWidth() * 2 + 12));
    IgnorDate =
        named(new QCheckBox(tr("Игнорировать дату")), QStringLiteral("IgnorDate"));
    // Fields that their frame's caption does not name alone, for screen readers.
    tTName->setAccessibleName(tr("Название задания:"));
    TaskDate->setAccessibleName(tr("Дата выполнения задания"));
    TaskTime->setAccessibleName(tr("Время выполнения задания"));

    auto *layout = new QVBoxLayout(frames);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        frame(QStringLiteral("Frame1"), tr("Название задания:"), frames, {nameFrame}));
    layout->addWidget(
        frame(QStringLiteral("Frame2"), tr("Тип действия:"), frames, {TaskType}));
    layout->addWidget(frame(QStringLiteral("Frame3"),
                            tr("Текст сообщения / имя запускаемой программы:"), frames,
                            {tParam, showFiles}));
    layout->addWidget(frame(QStringLiteral("Frame4"), tr("Время выполнения задания:"),
                            frames,
                            {TaskDate, new QLabel(tr("в")), TaskTime, IgnorDate}));
    return frames;
}

void TaskWizard::prepare(const QDateTime &now, const ScheduledTask &record)
{
    // The current moment goes in first and a defined record then overwrites it. For an undefined
    // one the method stops there and leaves name, action and text untouched.
    TaskTime->setText(TaskTexts::timeText(now.time()));
    TaskDate->setDate(now.date());
    if (!record.defined())
        return;
    tTName->setText(record.TaskName);
    const QDate stored = m_texts.dateFromText(record.TaskDate);
    if (stored.isValid())
        TaskDate->setDate(stored);
    TaskTime->setText(record.TaskTime);
    // With eight entries only 0 to 7 select an action. Another stored number, such as 8 or -1,
    // leaves the box blank, and the user has to choose before finishing.
    TaskType->setCurrentIndex(
        record.TaskType >= 0 && record.TaskType < TaskType->count() ? record.TaskType : -1);
    IgnorDate->setChecked(record.IgnoreDate == 1);
    tParam->setText(record.Text);
}

void TaskWizard::next()
{
    if (TaskTime->text().isEmpty() || tTName->text().isEmpty() || TaskType->currentIndex() < 0) {
        m_messages->show(Messages::Warning, QStringLiteral("Plumka"),
                         tr("Введите все необходимые данные"));
        return;
    }
    ScheduledTask task;
    task.TaskName = tTName->text();
    task.TaskDate = m_texts.dateText(TaskDate->date());
    task.TaskTime = TaskTime->text();
    task.TaskType = qint16(TaskType->currentIndex());
    task.IgnoreDate = IgnorDate->isChecked() ? 1 : 0;
    task.Text = tParam->text();
    emit finished(task);
}

void TaskWizard::chooseProgram()
{
    const QString remembered = tParam->text();
    const std::optional<QString> chosen = m_choose(this, m_proposed);
    if (!chosen) {
        // Writing back the same text emits no textChanged, so after a cancel the proposed file is
        // remembered as well.
        tParam->setText(remembered);
        return;
    }
    // Keeps the folder without the file name: "/opt/tools/run" leaves "/opt/tools".
    m_lastFolder = QFileInfo(*chosen).absolutePath();
    tParam->setText(commandLineFor(*chosen));
    // Must come after setText(), whose textChanged runs the handler that clears m_proposed. Set
    // earlier, it would be lost at once.
    m_proposed = *chosen;
}

void TaskWizard::closeEvent(QCloseEvent *event)
{
    // Refusing the close keeps Qt from hiding the window itself, so the close button takes the
    // same path as the cancel button and the receiver decides what happens.
    event->ignore();
    emit discarded();
}

void TaskWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit discarded();
        return;
    }
    QWidget::keyPressEvent(event);
}

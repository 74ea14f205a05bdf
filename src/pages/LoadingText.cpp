#include "pages/LoadingText.h"

#include "editing/KeyTable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

namespace {

// The keys that act on the windows rather than on the text.
bool actsOnWindows(const QKeyEvent &key)
{
    switch (KeyTable::commandFor(key)) {
    case EditCommand::Exit:
    case EditCommand::Tray:
    case EditCommand::SwitchMode:
    case EditCommand::Settings:
    case EditCommand::RunTask:
    case EditCommand::FormattingPanel:
        return true;
    default:
        return false;
    }
}

} // namespace

LoadingText::LoadingText(QTextEdit *text, QObject *parent)
    : QObject(parent), m_text(text), m_label(new QLabel(text))
{
    m_label->setObjectName(QStringLiteral("lLoading"));
    m_label->setAutoFillBackground(true);
    m_label->setMargin(4);
    m_label->hide();
    // Seen before the key table's own filter, which was installed earlier.
    m_text->installEventFilter(this);
}

LoadingText::~LoadingText() = default;

void LoadingText::begin()
{
    // A second begin() without an end() must not read the state again, or the lock set here would
    // be taken for the control's own and stay after end().
    if (!m_active) {
        m_active = true;
        m_wasReadOnly = m_text->isReadOnly();
        m_text->setReadOnly(true);
    }
    setPercent(0);
    place();
    m_label->show();
    m_label->raise();
}

void LoadingText::setPercent(int percent)
{
    m_label->setText(tr("Загрузка страницы... %1%").arg(percent));
    m_label->adjustSize();
}

void LoadingText::place()
{
    m_label->move(m_text->viewport()->geometry().topLeft() + QPoint(4, 4));
}

void LoadingText::end()
{
    if (!m_active)
        return;
    m_active = false;
    m_label->hide();
    m_text->setReadOnly(m_wasReadOnly);
}

void LoadingText::replayKept()
{
    if (m_active)
        return;
    // Typed as they came, through the same filters as any key.
    std::vector<std::unique_ptr<QEvent>> kept;
    // Emptied before sending, because a key may start another load: the filter then queues the
    // remaining ones again, in order.
    kept.swap(m_kept);
    for (const auto &event : kept)
        QCoreApplication::sendEvent(m_text, event.get());
}

bool LoadingText::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_active || watched != m_text)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (actsOnWindows(*static_cast<QKeyEvent *>(event)))
            return false;
        // Qt destroys the event after delivery, so a copy is kept; returning true stops the
        // original from reaching the text.
        m_kept.emplace_back(event->clone());
        return true;
    case QEvent::InputMethod:
        m_kept.emplace_back(event->clone());
        return true;
    case QEvent::Resize:
        // The label is placed by the viewport's corner, which a resize can shift.
        place();
        return false;
    default:
        return false;
    }
}

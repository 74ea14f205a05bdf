#include "notices/NoticeBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {
// The bar shows this many notices; older ones give way.
constexpr int maxLines = 3;
} // namespace

NoticeBar::NoticeBar(QWidget *window, QWidget *text)
    : QFrame(window), m_window(window), m_label(new QLabel(this)), m_action(new QToolButton(this)),
      m_close(new QToolButton(this)), m_actionTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("NoticeBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    m_label->setObjectName(QStringLiteral("lNotice"));
    m_label->setWordWrap(true);
    m_action->setObjectName(QStringLiteral("bNoticeAction"));
    m_close->setObjectName(QStringLiteral("bNoticeClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setToolTip(QCoreApplication::translate("NoticeBar", "Закрыть (Esc)"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 2, 2);
    row->addWidget(m_label, 1);
    row->addWidget(m_action);
    row->addWidget(m_close);
    // Nothing here may take the keyboard from the text.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_label),
                       static_cast<QWidget *>(m_action), static_cast<QWidget *>(m_close)})
        w->setFocusPolicy(Qt::NoFocus);
    m_action->hide();
    m_actionTimer->setSingleShot(true);
    m_actionTimer->setInterval(actionMs);
    connect(m_actionTimer, &QTimer::timeout, m_action, &QWidget::hide);
    connect(m_close, &QToolButton::clicked, this, &NoticeBar::dismiss);
    connect(m_action, &QToolButton::clicked, this, [this] {
        const auto run = std::move(m_run);
        m_run = {};
        m_action->hide();
        m_actionTimer->stop();
        if (run)
            run();
    });
    window->installEventFilter(this);
    if (text)
        text->installEventFilter(this);
    QFrame::hide();
}

void NoticeBar::tell(const QString &text)
{
    m_lines.append(text);
    while (m_lines.size() > maxLines)
        m_lines.removeFirst();
    present();
}

void NoticeBar::tell(const QString &text, const QString &actionCaption, std::function<void()> action)
{
    m_run = std::move(action);
    m_action->setText(actionCaption);
    m_action->show();
    m_actionTimer->start();
    tell(text);
}

void NoticeBar::dismiss()
{
    m_lines.clear();
    m_run = {};
    m_action->hide();
    m_actionTimer->stop();
    QFrame::hide();
}

void NoticeBar::present()
{
    m_label->setText(m_lines.join(QLatin1Char('\n')));
    place();
    QFrame::show();
    raise();
}

void NoticeBar::place()
{
    const int width = m_window->width();
    const int height = qMin(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height(),
                            m_window->height());
    setGeometry(0, m_window->height() - height, width, height);
}

bool NoticeBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize && isVisible())
        place();
    // Esc, no letter or space, closes the notice; every other key goes on into the text.
    if (watched != m_window && event->type() == QEvent::KeyPress && isVisible() &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        dismiss();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

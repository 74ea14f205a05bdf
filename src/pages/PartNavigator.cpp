#include "pages/PartNavigator.h"

#include "notices/NoticeBar.h"
#include "pages/LayoutPacer.h"
#include "pages/LoadingText.h"
#include "pages/PageParts.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>

PartNavigator::PartNavigator(QTextEdit *text, PageParts *parts, LayoutPacer *pacer,
                             QObject *parent)
    : QObject(parent), m_text(text), m_parts(parts)
{
    connect(text, &QTextEdit::cursorPositionChanged, this, &PartNavigator::onCaretMoved);
    connect(pacer, &LayoutPacer::laidOut, this, &PartNavigator::onLaidOut);
    text->installEventFilter(this);
}

void PartNavigator::pageCameIn()
{
    settle();
    if (m_parts->count() > 1)
        tell();
    else if (m_bar)
        m_bar->dismiss();
}

void PartNavigator::go(int part, const QTextCursor &caret)
{
    if (part == m_parts->current()) {
        m_text->setTextCursor(caret);
        return;
    }
    // No caret while the part is laid out: placed at once it would have the layout walk the
    // whole page up to it in one go.
    if (!m_hold)
        m_hold = new LoadingText(m_text, this);
    m_hold->begin();
    m_pending = caret;
    m_text->setTextCursor(QTextCursor());
    m_parts->show(part);
    tell();
}

void PartNavigator::settle()
{
    onLaidOut();
}

void PartNavigator::onLaidOut()
{
    if (m_pending.isNull())
        return;
    const QTextCursor caret = m_pending;
    m_pending = QTextCursor();
    m_text->setTextCursor(caret);
    m_hold->end();
    m_hold->replayKept();
}

void PartNavigator::onCaretMoved()
{
    if (m_parts->count() == 1 || !m_pending.isNull())
        return;
    const QTextCursor caret = m_text->textCursor();
    if (caret.isNull() || caret.block().isVisible())
        return;
    const int part = m_parts->partOf(caret.position());
    if (part == m_parts->current())
        m_parts->reveal(caret.position()); // an edit joined it to a hidden paragraph
    else
        go(part, caret);
}

bool PartNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress && m_parts->count() > 1 &&
        m_pending.isNull()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_End || key->key() == Qt::Key_Home)) {
            const bool toEnd = key->key() == Qt::Key_End;
            const int part = toEnd ? m_parts->count() - 1 : 0;
            if (part != m_parts->current()) {
                QTextCursor caret(m_text->document());
                caret.movePosition(toEnd ? QTextCursor::End : QTextCursor::Start);
                go(part, caret);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void PartNavigator::tell()
{
    if (!m_bar)
        m_bar = new NoticeBar(m_text->window(), m_text);
    m_bar->dismiss();
    const int part = m_parts->current();
    const int count = m_parts->count();
    const QString text =
        tr("Страница очень длинная и показана частями: часть %1 из %2. В другие части ведут "
           "стрелки за краем части, Ctrl+Home и Ctrl+End.")
            .arg(part + 1)
            .arg(count);
    const bool last = part == count - 1;
    const int other = last ? part - 1 : part + 1;
    m_bar->tell(text, last ? tr("Предыдущая часть") : tr("Следующая часть"), [this, other] {
        QTextCursor caret(m_text->document());
        caret.setPosition(m_parts->startOf(other));
        go(other, caret);
    });
}

QStringList PartNavigator::noticeLines() const
{
    return m_bar ? m_bar->shown() : QStringList();
}

int PartNavigator::partCount() const
{
    return m_parts->count();
}

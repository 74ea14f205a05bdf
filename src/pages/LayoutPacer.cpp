#include "pages/LayoutPacer.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextBlock>
#include <QTextDocument>

LayoutPacer::LayoutPacer(QTextDocument *document, QObject *parent)
    : QObject(parent), m_doc(document)
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &LayoutPacer::slice);
    // Another page read into the document ends the pacing: its layout is the layout's own.
    connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int) {
        if (m_layout && removed > 0 && removed >= m_length * 9 / 10)
            stop();
    });
}

LayoutPacer::~LayoutPacer()
{
    stop();
}

void LayoutPacer::start()
{
    stop();
    if (!m_doc || !m_doc->documentLayout())
        return;
    m_layout = m_doc->documentLayout();
    m_layout->installEventFilter(this);
    m_running = true;
    m_holding = true;
    m_length = m_doc->characterCount();
    m_position = 0;
    m_height = 0;
    m_chars = 20000;
    m_next.start();
}

void LayoutPacer::stop()
{
    m_next.stop();
    if (m_layout)
        m_layout->removeEventFilter(this);
    m_layout.clear();
    m_running = false;
    m_holding = false;
}

// The layout's own timers (its next step, its size report) are held back while it is paced:
// the slices do both.
bool LayoutPacer::eventFilter(QObject *watched, QEvent *event)
{
    if (m_holding && watched == m_layout && event->type() == QEvent::Timer)
        return true;
    return QObject::eventFilter(watched, event);
}

void LayoutPacer::slice()
{
    QAbstractTextDocumentLayout *layout = m_doc ? m_doc->documentLayout() : nullptr;
    if (!layout || layout != m_layout) {
        stop();
        return;
    }
    const int end = m_doc->characterCount() - 1;
    // (The layout's documentSize() would lay out the whole page first.)
    if (m_position >= end) {
        stop();
        emit laidOut();
        return;
    }
    if (m_height >= m_limit) {
        // The rest is laid out only where the user goes: the layout's own steps are held
        // back for good, since past the limit they would never return.
        m_running = false;
        return;
    }
    QElapsedTimer spent;
    spent.start();
    const int target = qMin(end, m_position + m_chars);
    const QTextBlock block = m_doc->findBlock(target);
    // Asking where a block stands lays the page out up to it.
    m_height = layout->blockBoundingRect(block).bottom();
    m_position = block.position() + block.length();
    const qint64 ms = qMax<qint64>(1, spent.elapsed());
    m_chars = int(qBound(qint64(2000), qint64(m_chars) * sliceMs / ms, qint64(2000000)));
    // The window's scroll bars follow the part laid out so far.
    emit layout->documentSizeChanged(QSizeF(m_doc->textWidth(), m_height));
    m_next.start();
}

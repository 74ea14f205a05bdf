#include "pages/PageParts.h"

#include "pages/LayoutPacer.h"

#include <QTextBlock>
#include <QTextDocument>

PageParts::PageParts(QTextDocument *document, LayoutPacer *pacer, QObject *parent)
    : QObject(parent), m_doc(document), m_pacer(pacer)
{
    // The end-to-end run makes a page of a few megabytes come in parts.
    if (qEnvironmentVariableIsSet("PLUMKA_PART_LINES"))
        setLineBudget(qEnvironmentVariableIntValue("PLUMKA_PART_LINES"));
    if (!document)
        return;
    m_length = document->characterCount();
    connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        // Another page read in (or all of it removed) ends the parts.
        const bool replaced = removed > 0 && removed >= m_length * 9 / 10;
        m_length += added - removed;
        if (!replaced)
            return;
        const bool wasSplit = count() > 1;
        reset();
        // What is left of a page whose shown part was removed with the rest is shown.
        if (wasSplit && m_doc->characterCount() < 100000)
            for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next())
                b.setVisible(true);
    });
}

void PageParts::reset()
{
    m_starts.clear();
    m_current = 0;
    m_lines = 0;
    m_next = 0;
}

void PageParts::take(bool toTheEnd)
{
    if (!m_doc)
        return;
    for (QTextBlock b = m_doc->findBlock(m_next); b.isValid(); b = b.next()) {
        // The last paragraph is where the next piece goes in: it is taken with that piece.
        if (!toTheEnd && !b.next().isValid())
            break;
        const int lines = estimatedLines(b.length());
        if (m_lines > 0 && m_lines + lines > m_budget) {
            QTextCursor start(m_doc);
            start.setPosition(b.position());
            // Text typed at the start of a part's first paragraph stays in that part.
            start.setKeepPositionOnInsert(true);
            m_starts.append(start);
            m_lines = 0;
        }
        m_lines += lines;
        if (count() - 1 != m_current)
            b.setVisible(false);
        m_next = b.position() + b.length();
    }
}

int PageParts::startOf(int part) const
{
    if (part <= 0 || !m_doc)
        return 0;
    if (part > m_starts.size())
        return m_doc->characterCount();
    // An edit may have left a start inside a paragraph: that paragraph begins the part.
    return m_doc->findBlock(m_starts.at(part - 1).position()).position();
}

int PageParts::endOf(int part) const
{
    return startOf(part + 1);
}

int PageParts::partOf(int position) const
{
    if (!m_doc || m_starts.isEmpty())
        return 0;
    const int at = m_doc->findBlock(position).position();
    int low = 0; // the parts up to `low` begin at or before `at`
    int high = int(m_starts.size());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (startOf(mid) <= at)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

void PageParts::setShown(int part, bool shown)
{
    const int end = endOf(part);
    for (QTextBlock b = m_doc->findBlock(startOf(part)); b.isValid() && b.position() < end;
         b = b.next()) {
        b.setVisible(shown);
        // A hidden paragraph keeps no lines: none are drawn or hit where it stood.
        if (!shown)
            b.clearLayout();
    }
}

void PageParts::show(int part)
{
    if (!m_doc || part == m_current || part < 0 || part >= count())
        return;
    setShown(m_current, false);
    setShown(part, true);
    m_current = part;
    // A paragraph shown or hidden tells the layout nothing: the page is laid out anew, in
    // slices, as when it came in.
    if (m_pacer)
        m_pacer->start();
    m_doc->setPageSize(m_doc->pageSize());
    emit shown(part, count());
}

void PageParts::reveal(int position)
{
    if (!m_doc)
        return;
    QTextBlock block = m_doc->findBlock(position);
    if (!block.isValid() || block.isVisible())
        return;
    block.setVisible(true);
    m_doc->markContentsDirty(block.position(), block.length());
}

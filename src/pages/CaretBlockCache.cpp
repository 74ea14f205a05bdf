#include "pages/CaretBlockCache.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

// Marks the paragraph whose layout keeps its glyphs. The paragraph owns the mark and
// deletes it with itself, together with its layout, which is how the cache learns that
// a paragraph it holds was removed or the page cleared.
class LayoutCacheMark : public QTextBlockUserData
{
public:
    LayoutCacheMark(CaretBlockCache *owner, QTextLayout *layout) : m_owner(owner), m_layout(layout)
    {
        m_layout->setCacheEnabled(true);
    }
    ~LayoutCacheMark() override
    {
        if (m_owner)
            m_owner->m_current = nullptr;
    }
    // The paragraph drops its glyphs again at its next layout, as any other does.
    void release()
    {
        m_layout->setCacheEnabled(false);
        m_owner = nullptr;
    }
    void detach() { m_owner = nullptr; }

private:
    CaretBlockCache *m_owner;
    QTextLayout *m_layout;
};

CaretBlockCache::CaretBlockCache(QTextEdit *text) : QObject(text), m_text(text)
{
    // A paragraph can also grow, shrink or change under a caret that keeps its place.
    connect(text, &QTextEdit::cursorPositionChanged, this, &CaretBlockCache::follow);
    connect(text, &QTextEdit::textChanged, this, &CaretBlockCache::follow);
}

CaretBlockCache::~CaretBlockCache()
{
    if (m_current)
        m_current->detach();
}

void CaretBlockCache::follow()
{
    QTextBlock block = m_text->textCursor().block();
    const bool isLong = block.isValid() && block.length() >= longParagraph;
    if (m_current && (!isLong || block.userData() != m_current)) {
        m_current->release();
        m_current = nullptr;
    }
    if (isLong && !m_current) {
        auto *mark = new LayoutCacheMark(this, block.layout());
        block.setUserData(mark);
        m_current = mark;
    }
}

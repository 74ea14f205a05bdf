#include "spell/SpellUnderline.h"

#include "spell/SpellWords.h"
#include "spell/Speller.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace {
// Marks the extra selections that are the spelling's, beside any others of the control.
constexpr int markProperty = QTextFormat::UserProperty + 0x5e11;
// A view showing more than this many characters is checked this far only.
constexpr int maxChecked = 60000;
} // namespace

SpellUnderline::SpellUnderline(QTextEdit *text, Speller *speller, QObject *parent)
    : QObject(parent), m_text(text), m_speller(speller)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseMs);
    connect(&m_pause, &QTimer::timeout, this, &SpellUnderline::checkNow);
    connect(text->document(), &QTextDocument::contentsChange, this, &SpellUnderline::onContentsChange);
    connect(text->verticalScrollBar(), &QScrollBar::valueChanged, this, &SpellUnderline::schedule);
    connect(text->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SpellUnderline::schedule);
    connect(text, &QTextEdit::cursorPositionChanged, this, [this] {
        if (m_skippedAt >= 0)
            schedule();
    });
    text->viewport()->installEventFilter(this);
}

void SpellUnderline::setEnabled(bool on)
{
    m_enabled = on;
    if (on) {
        schedule();
    } else {
        m_pause.stop();
        clearMarks();
    }
}

void SpellUnderline::schedule()
{
    if (m_enabled)
        m_pause.start();
}

bool SpellUnderline::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        schedule();
    return QObject::eventFilter(watched, event);
}

void SpellUnderline::onContentsChange(int from, int removed, int added)
{
    if (!m_enabled)
        return;
    // A page read or a large piece replaced: the old marks belong to another text.
    const bool large = removed > 1000 || added > 1000;
    if (large)
        clearMarks();
    const int caret = m_text->textCursor().position();
    m_typing = m_typing || (!large && caret >= from && caret <= from + added);
    schedule();
}

void SpellUnderline::checkNow()
{
    m_pause.stop();
    if (!m_enabled)
        return;
    if (!m_speller->ready()) {
        emit engineWanted();
        return;
    }
    QTextDocument *doc = m_text->document();
    const QRect view = m_text->viewport()->rect();
    int first = m_text->cursorForPosition(view.topLeft()).position();
    int last = m_text->cursorForPosition(view.bottomRight()).position();
    last = qMin(last, first + maxChecked);
    const QTextCursor caret = m_text->textCursor();
    const QTextBlock caretBlock = caret.block();
    const int caretFrom = qMax(caretBlock.position(), caret.position() - caretReach);
    const int caretTo = qMin(caretBlock.position() + caretBlock.length(), caret.position() + caretReach);
    const int typedAt = m_typing ? caret.position() : -1;
    m_typing = false;
    m_skippedAt = -1;

    QList<std::pair<int, int>> wrong;
    // Checks the part [from, to) of the document, one paragraph at a time.
    auto checkRange = [&](int from, int to, QSet<int> *seen) {
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
            const QString text = b.text();
            const int at = b.position();
            // Only the stretch of a long paragraph that lies in the range, cut at blanks.
            int lo = qMax(0, from - at), hi = qMin(int(text.size()), to - at);
            while (lo > 0 && !text.at(lo - 1).isSpace())
                --lo;
            while (hi < text.size() && !text.at(hi).isSpace())
                ++hi;
            const QStringView part = QStringView(text).sliced(lo, hi - lo);
            for (const SpellWords::Span &w : SpellWords::find(part)) {
                const int start = at + lo + w.start;
                if (seen->contains(start))
                    continue;
                seen->insert(start);
                if (typedAt >= start && typedAt <= start + w.length) {
                    m_skippedAt = start;
                    continue;
                }
                if (m_speller->isMisspelt(part.sliced(w.start, w.length).toString()))
                    wrong.append({start, w.length});
            }
        }
    };
    QSet<int> seen;
    checkRange(first, last + 1, &seen);
    if (caretFrom < first || caretTo > last)
        checkRange(caretFrom, caretTo, &seen);
    setMarks(wrong);
}

void SpellUnderline::clearMarks()
{
    setMarks({});
}

void SpellUnderline::setMarks(const QList<std::pair<int, int>> &words)
{
    QList<QTextEdit::ExtraSelection> kept;
    const QList<QTextEdit::ExtraSelection> current = m_text->extraSelections();
    for (const QTextEdit::ExtraSelection &s : current) {
        if (!s.format.hasProperty(markProperty))
            kept.append(s);
    }
    if (words.isEmpty() && kept.size() == current.size())
        return;
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(Qt::red);
    format.setProperty(markProperty, true);
    for (const auto &[start, length] : words) {
        QTextCursor c(m_text->document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        kept.append({c, format});
    }
    m_text->setExtraSelections(kept);
}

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
    connect(text->document(), &QTextDocument::contentsChange, this,
            &SpellUnderline::onContentsChange);
    connect(text->verticalScrollBar(), &QScrollBar::valueChanged, this, &SpellUnderline::schedule);
    connect(text->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &SpellUnderline::schedule);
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
    QTextDocument *doc = m_text->document();
    const auto [first, visibleEnd] = visibleRange();
    const int last = qMin(visibleEnd, first + maxChecked);
    const QTextCursor caret = m_text->textCursor();
    const QTextBlock caretBlock = caret.block();
    const int caretFrom = qMax(caretBlock.position(), caret.position() - caretReach);
    const int caretTo =
        qMin(caretBlock.position() + caretBlock.length(), caret.position() + caretReach);
    // Calls `onWord` with each word of the part [from, to) of the document and its start,
    // one paragraph at a time, none twice.
    QSet<int> seen;
    auto eachWord = [&](int from, int to, const auto &onWord) {
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
            const auto [lo, part] = textAround(b, from, to);
            const int at = b.position();
            for (const SpellWords::Span &w : SpellWords::find(part)) {
                const int start = at + lo + w.start;
                if (seen.contains(start))
                    continue;
                seen.insert(start);
                onWord(start, w, part);
            }
        }
    };
    auto eachWordInReach = [&](const auto &onWord) {
        eachWord(first, last + 1, onWord);
        if (caretFrom < first || caretTo > last)
            eachWord(caretFrom, caretTo, onWord);
    };
    if (!m_speller->ready()) {
        // A page with no word in reach needs no dictionary until one appears.
        bool any = false;
        eachWordInReach([&](int, const SpellWords::Span &, const QString &) { any = true; });
        if (any)
            emit engineWanted();
        return;
    }
    const int typedAt = m_typing ? caret.position() : -1;
    m_typing = false;
    m_skippedAt = -1;

    QList<std::pair<int, int>> wrong;
    eachWordInReach([&](int start, const SpellWords::Span &w, const QString &part) {
        if (typedAt >= start && typedAt <= start + w.length) {
            m_skippedAt = start;
            return;
        }
        if (m_speller->isMisspelt(part.mid(w.start, w.length)))
            wrong.append({start, w.length});
    });
    setMarks(wrong);
}

// The first and the last position the viewport shows, from the lines' places: hit-testing
// a point would work out the character attributes of a whole paragraph, a few ms for one
// of a megabyte.
std::pair<int, int> SpellUnderline::visibleRange() const
{
    QTextDocument *doc = m_text->document();
    const qreal top = m_text->verticalScrollBar()->value();
    const qreal bottom = top + m_text->viewport()->height();
    // A paragraph's place as its last layout left it; the paragraphs on view are laid out,
    // while asking the document's layout would lay out all before them first.
    auto placeOf = [](const QTextBlock &b) {
        const QTextLayout *tl = b.layout();
        if (!tl || tl->lineCount() == 0)
            return QRectF();
        return QRectF(tl->position(), tl->boundingRect().size());
    };
    // The first paragraph whose bottom is below the view's top; one not laid out yet counts
    // as below it, as the layout proceeds from the top.
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const QRectF r = placeOf(doc->findBlockByNumber(mid));
        if (r.isValid() && r.bottom() <= top)
            lo = mid + 1;
        else
            hi = mid;
    }
    int first = -1, last = 0;
    for (QTextBlock b = doc->findBlockByNumber(lo); b.isValid(); b = b.next()) {
        const QRectF r = placeOf(b);
        if (!r.isValid() || r.top() >= bottom)
            break;
        const QTextLayout *tl = b.layout();
        const int lines = tl->lineCount();
        // Lines in the layout's own coordinates, top to bottom.
        const qreal y0 = top - r.top(), y1 = bottom - r.top();
        int a = 0, z = lines - 1;
        while (a < z) {
            const int m = (a + z) / 2;
            if (tl->lineAt(m).rect().bottom() <= y0)
                a = m + 1;
            else
                z = m;
        }
        int e = a, f = lines - 1;
        while (e < f) {
            const int m = (e + f + 1) / 2;
            if (tl->lineAt(m).rect().top() < y1)
                e = m;
            else
                f = m - 1;
        }
        if (first < 0)
            first = b.position() + tl->lineAt(a).textStart();
        const QTextLine end = tl->lineAt(e);
        last = b.position() + end.textStart() + end.textLength();
    }
    if (first < 0)
        return {0, 0};
    return {first, last};
}

// The text of the paragraph from `from` to `to` (document positions), widened to whole
// words; a word running far past either end is left out. Returns the start of the text
// in the paragraph and the text; a long paragraph is not copied whole.
std::pair<int, QString> SpellUnderline::textAround(const QTextBlock &block, int from, int to)
{
    constexpr int margin = 64;
    const int at = block.position();
    const int length = block.length() - 1;
    const int lo = qBound(0, from - at, length), hi = qBound(0, to - at, length);
    if (lo >= hi)
        return {lo, QString()};
    const int readLo = qMax(0, lo - margin), readHi = qMin(length, hi + margin);
    // Character by character, each found in the document's tree: a cursor placed in a
    // paragraph works out its x, and with it the character attributes of the whole
    // paragraph; walking the fragments runs from its start, a million of them in a page
    // formatted letter by letter.
    const QTextDocument *doc = block.document();
    QString text(readHi - readLo, Qt::Uninitialized);
    for (int i = readLo; i < readHi; ++i)
        text[i - readLo] = doc->characterAt(at + i);
    auto blank = [&text](int i) { return text.at(i).isSpace(); };
    int start = lo - readLo;
    while (start > 0 && !blank(start - 1))
        --start;
    if (start == 0 && readLo > 0) { // the word at the start runs past the margin
        start = lo - readLo;
        while (start < text.size() && !blank(start))
            ++start;
    }
    int end = hi - readLo;
    while (end < text.size() && !blank(end))
        ++end;
    if (end == text.size() && readHi < length) {
        end = hi - readLo;
        while (end > start && !blank(end - 1))
            --end;
    }
    if (start >= end)
        return {lo, QString()};
    return {readLo + start, text.mid(start, end - start)};
}

void SpellUnderline::clearMarks()
{
    setMarks({});
}

void SpellUnderline::setMarks(const QList<std::pair<int, int>> &words)
{
    QList<QTextEdit::ExtraSelection> kept;
    QList<std::pair<int, int>> marked;
    const QList<QTextEdit::ExtraSelection> current = m_text->extraSelections();
    for (const QTextEdit::ExtraSelection &s : current) {
        if (!s.format.hasProperty(markProperty))
            kept.append(s);
        else
            marked.append(
                {s.cursor.selectionStart(), s.cursor.selectionEnd() - s.cursor.selectionStart()});
    }
    // Setting the same marks again would have the control work out where each one stands,
    // in a long paragraph a few ms; typing mostly leaves them as they were.
    if (marked == words)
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

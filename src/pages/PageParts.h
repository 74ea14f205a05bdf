#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTextCursor>

#include <functional>

class LayoutPacer;
class QTextDocument;

// A page too tall for the text layout is shown in parts. The layout counts positions in
// 26.6 fixed point and never returns once a page is taller than about 33 million pixels;
// long before that, every key typed costs a walk over all the laid-out paragraphs below
// the caret. So the paragraphs of a very long page are split into runs of an estimated
// number of lines, and only one run is shown: the paragraphs of the others are hidden, and
// a hidden paragraph takes no height and is never laid out. The text stays whole in the
// one document: saving, the journal, undo and find see all of it, and a page in parts is
// saved exactly as the same page unsplit.
class PageParts : public QObject
{
    Q_OBJECT
public:
    // Estimated lines a part may hold: some 4 million pixels of ordinary lines, far below
    // what the layout can count even in a narrow window with a large font.
    static constexpr int linesPerPart = 250000;
    // A paragraph's lines are estimated at this many characters a line (and one at least:
    // a million one-character lines are as tall as a long text).
    static constexpr int charsPerLine = 60;
    static int estimatedLines(int blockLength) { return 1 + blockLength / charsPerLine; }

    // `pacer` lays out the part shown after a switch; may be null (then the layout's own
    // steps do).
    explicit PageParts(QTextDocument *document, LayoutPacer *pacer = nullptr,
                       QObject *parent = nullptr);

    // Tests and the end-to-end run lower the budget (PLUMKA_PART_LINES does too).
    void setLineBudget(int lines) { m_budget = qMax(1, lines); }
    int lineBudget() const { return m_budget; }

    // Forgets the parts: the document's content is about to be replaced (its paragraphs
    // are all shown then).
    void reset();
    // Takes the paragraphs put into the document since the last call into the parts (all
    // but the last, unless `toTheEnd`); those past the part shown are hidden. Nothing is
    // laid out here.
    void take(bool toTheEnd);

    int count() const { return int(m_starts.size()) + 1; }
    int current() const { return m_current; }
    // The part holding the paragraph at `position`.
    int partOf(int position) const;
    // Where a part's first paragraph begins, and where the next part begins (the end of
    // the document for the last).
    int startOf(int part) const;
    int endOf(int part) const;
    // Shows `part` in place of the one shown; the page is laid out anew, in slices.
    void show(int part);
    // A paragraph of the part shown that an edit hid (the hidden paragraph before it took
    // it in) is shown again.
    void reveal(int position);

signals:
    void shown(int part, int count);

private:
    void setShown(int part, bool shown);

    QPointer<QTextDocument> m_doc;
    LayoutPacer *m_pacer;
    // Where each part after the first begins; they move with the edits.
    QList<QTextCursor> m_starts;
    int m_current = 0;
    int m_lines = 0; // estimated lines of the last part so far
    int m_length = 0; // of the document, to see it replaced
    int m_next = 0; // where the paragraphs not yet taken begin
    int m_budget = linesPerPart;
};

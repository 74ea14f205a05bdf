#pragma once

#include <QObject>
#include <QTimer>

class QTextBlock;
class QTextEdit;
class Speller;

// Underlines the misspelt words of a text control with a red wavy line. The marks are the
// control's extra selections, drawn over the text and never part of the document, so they
// are never saved. Only what the control shows and the paragraph the caret is in are
// checked, once the text, the view or the caret has stood still for a moment: a keystroke
// only restarts the pause, and nothing runs while nothing changes.
class SpellUnderline : public QObject
{
    Q_OBJECT
public:
    static constexpr int pauseMs = 400;
    // Around the caret, this much of its paragraph either way is checked besides the view.
    static constexpr int caretReach = 2000;

    SpellUnderline(QTextEdit *text, Speller *speller, QObject *parent = nullptr);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Checks again after the pause (the dictionaries came, a word was added).
    void schedule();
    // Checks now, leaving out nothing; what the pause ends in.
    void checkNow();

signals:
    // A check found the engine not ready: the owner may load it, then schedule().
    void engineWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onContentsChange(int from, int removed, int added);
    std::pair<int, int> visibleRange() const;
    static std::pair<int, QString> textAround(const QTextBlock &block, int from, int to);
    void clearMarks();
    void setMarks(const QList<std::pair<int, int>> &words);

    QTextEdit *m_text;
    Speller *m_speller;
    QTimer m_pause;
    bool m_enabled = false;
    // The text changed since the last check: the word being typed at the caret is left
    // until the caret leaves it.
    bool m_typing = false;
    int m_skippedAt = -1;
};

#pragma once

#include <QObject>

class LayoutCacheMark;
class QTextEdit;

// Keeps the shaped glyphs of the paragraph the caret is in when it is a long one. Qt
// drops them after every layout and shapes the whole paragraph again for each caret
// placement that follows, several times per keystroke: in a paragraph of megabytes that
// was most of the second each key took. Only the caret's paragraph keeps them, so what is
// held is at most one paragraph's glyphs, as Qt itself holds after placing a caret.
class CaretBlockCache : public QObject
{
    Q_OBJECT
public:
    // Shorter paragraphs are shaped again faster than a keystroke is noticed.
    static constexpr int longParagraph = 16384;

    explicit CaretBlockCache(QTextEdit *text);
    ~CaretBlockCache() override;

    // Whether the caret's paragraph keeps its glyphs now.
    bool holding() const { return m_current != nullptr; }

private:
    friend class LayoutCacheMark;
    void follow();

    QTextEdit *m_text;
    LayoutCacheMark *m_current = nullptr;
};

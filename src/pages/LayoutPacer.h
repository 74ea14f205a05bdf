#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QTextDocument;

// Lays out a big page a slice at a time between events, so that the window never stands
// still for long while the rest of the page is measured: the text layout's own steps grow
// to seconds on a page of millions of lines, and it never returns once the page is taller
// than it can count (about 33 million pixels). Its own steps are held back while this
// paces it; the laying out stops short of that height, and the part below is laid out as
// the user scrolls there.
class LayoutPacer : public QObject
{
    Q_OBJECT
public:
    // A slice of the layout takes about this long.
    static constexpr int sliceMs = 8;
    // The height, in pixels, up to which the page is laid out ahead of the user.
    static constexpr qreal heightLimit = 30e6;

    explicit LayoutPacer(QTextDocument *document, QObject *parent = nullptr);
    ~LayoutPacer() override;

    // Begins pacing the document's layout (before its page size is given back); ends by
    // itself once the page is laid out.
    void start();
    // Tests lower the height limit.
    void setHeightLimit(qreal pixels) { m_limit = pixels; }
    void stop();
    // Still laying out ahead.
    bool running() const { return m_running; }
    // The layout's own steps are held back (also once the height limit is reached).
    bool holding() const { return m_holding; }
    // Where the laying out ahead has come: the position laid out up to.
    int position() const { return m_position; }

signals:
    // The whole page is laid out: the caret may go anywhere in it at no cost.
    void laidOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void slice();

    QPointer<QTextDocument> m_doc;
    QPointer<QObject> m_layout; // the one held back
    QTimer m_next;
    int m_position = 0;
    int m_chars = 20000; // laid out per slice, fitted to sliceMs
    qreal m_height = 0; // of the part laid out
    qreal m_limit = heightLimit;
    int m_length = 0; // of the document when the pacing began
    bool m_running = false;
    bool m_holding = false;
};

#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QTextFormat>

#include <memory>
#include <vector>

class QTextBlock;
class QTextDocument;

// A copy of the page kept up to date paragraph by paragraph, from which the journal's text
// is made on the writer's thread: the window's thread only copies the paragraphs typed in
// since the last look, however large the page. Paragraphs a change touched are read again
// when the journal is next taken; once the page has unsaved changes, the whole copy is
// read in small pieces while the window is idle, and a save lets it go. Pages with tables, lists or pictures are not copied
// (their text is taken whole, as before).
class JournalMirror : public QObject
{
    Q_OBJECT
public:
    struct Run
    {
        int length;
        QTextCharFormat format;
    };
    struct Paragraph
    {
        QTextBlockFormat blockFormat;
        QTextCharFormat charFormat;
        QString text;
        QList<Run> runs;
    };
    struct Snapshot
    {
        QFont defaultFont;
        std::vector<std::shared_ptr<const Paragraph>> paragraphs;
    };

    explicit JournalMirror(QTextDocument *document, QObject *parent = nullptr);

    // The page as it is now, false when it holds what the copy does not carry.
    bool take(Snapshot &snapshot);
    // A document of the snapshot's text and formats; runs on any thread.
    static std::unique_ptr<QTextDocument> rebuild(const Snapshot &snapshot);
    // Paragraphs still to be read from the document.
    int unread() const { return m_unread; }
    // The copy of a page that came in (or of a large paste) is still being read while
    // idle: taken now, the rest would be read at once, holding the window up for seconds
    // on a page of millions of lines.
    bool copying() const { return m_unread > piece; }

    // A change of this many paragraphs is read while idle, not when the journal is taken.
    static constexpr int piece = 2000;
    // Reading the copy while idle: this long at a time.
    static constexpr int sliceMs = 8;

private:
    void onChange(int position, int removed, int added);
    void readSome();
    void scheduleReading();
    void forget();
    void readUnread();
    static std::shared_ptr<const Paragraph> read(const QTextBlock &block);
    bool carriesEverything() const;

    QTextDocument *m_document;
    std::vector<std::shared_ptr<const Paragraph>> m_paragraphs; // null: to be read
    int m_unread = 0;
    int m_nextRead = 0;
    bool m_readingScheduled = false;
};

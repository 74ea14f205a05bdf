#include "storage/JournalMirror.h"

#include <QElapsedTimer>
#include <QHash>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>

JournalMirror::JournalMirror(QTextDocument *document, QObject *parent)
    : QObject(parent), m_document(document)
{
    m_paragraphs.assign(size_t(document->blockCount()), nullptr);
    m_unread = document->blockCount();
    // A document tells format changes only once it has a layout (a text control's has one).
    document->documentLayout();
    connect(document, &QTextDocument::contentsChange, this, &JournalMirror::onChange);
    // Only a page with unsaved changes is journaled: one merely read costs no copy, and a
    // save gives the copy's memory back.
    connect(document, &QTextDocument::modificationChanged, this, [this](bool modified) {
        forget();
        if (modified)
            scheduleReading();
    });
    if (document->isModified())
        scheduleReading();
}

// The paragraphs the change touched are those from the one holding its start to the one
// holding its end; the ones before and after it are unchanged, only moved.
void JournalMirror::onChange(int position, int removed, int added)
{
    Q_UNUSED(removed);
    const int now = m_document->blockCount();
    const int before = int(m_paragraphs.size());
    const int first = qBound(0, m_document->findBlock(position).blockNumber(), now - 1);
    int last = m_document->findBlock(position + added).blockNumber();
    if (last < 0)
        last = now - 1;
    const int oldLast = last + before - now;
    if (first > oldLast || oldLast >= before) {
        // Not a change this copy can follow: it is read anew.
        forget();
        if (m_document->isModified())
            scheduleReading();
        return;
    }
    // The touched paragraphs are marked unread where they stand; only a change in their
    // number moves the ones after them (typing moves nothing, however long the page).
    const int common = qMin(oldLast, last);
    for (int i = first; i <= common; ++i) {
        if (m_paragraphs[size_t(i)]) {
            m_paragraphs[size_t(i)].reset();
            ++m_unread;
        }
    }
    if (oldLast > last) {
        for (int i = last + 1; i <= oldLast; ++i)
            m_unread -= m_paragraphs[size_t(i)] ? 0 : 1;
        m_paragraphs.erase(m_paragraphs.begin() + last + 1, m_paragraphs.begin() + oldLast + 1);
    } else if (last > oldLast) {
        m_paragraphs.insert(m_paragraphs.begin() + oldLast + 1, size_t(last - oldLast), nullptr);
        m_unread += last - oldLast;
    }
    // Typing is read when the journal is taken; a page that came in is read while idle.
    if (last - first >= piece && m_document->isModified())
        scheduleReading();
}

void JournalMirror::scheduleReading()
{
    if (m_readingScheduled)
        return;
    m_readingScheduled = true;
    m_nextRead = 0;
    QTimer::singleShot(0, this, &JournalMirror::readSome);
}

void JournalMirror::readSome()
{
    m_readingScheduled = false;
    const int count = int(m_paragraphs.size());
    int done = 0;
    QElapsedTimer spent;
    spent.start();
    QTextBlock block = m_document->findBlockByNumber(m_nextRead);
    for (int i = m_nextRead; i < count && block.isValid(); ++i, block = block.next()) {
        if (done % 64 == 63 && spent.elapsed() >= sliceMs)
            break;
        m_nextRead = i + 1;
        if (m_paragraphs[size_t(i)])
            continue;
        m_paragraphs[size_t(i)] = read(block);
        --m_unread;
        ++done;
    }
    if (m_unread > 0 && m_nextRead < count) {
        m_readingScheduled = true;
        QTimer::singleShot(0, this, &JournalMirror::readSome);
    }
}

namespace {

// Formats of its own, not shared with the document's: the writer's thread works them out
// (a format caches its hash and font when asked) while the window's thread uses the page's.
template <typename Format>
Format ownCopy(const Format &format)
{
    Format copy;
    copy.merge(format);
    return copy;
}

} // namespace

std::shared_ptr<const JournalMirror::Paragraph> JournalMirror::read(const QTextBlock &block)
{
    auto paragraph = std::make_shared<Paragraph>();
    paragraph->blockFormat = ownCopy(block.blockFormat());
    paragraph->charFormat = ownCopy(block.charFormat());
    paragraph->text = block.text();
    QHash<int, QTextCharFormat> copies;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        auto copy = copies.constFind(fragment.charFormatIndex());
        if (copy == copies.constEnd())
            copy = copies.insert(fragment.charFormatIndex(), ownCopy(fragment.charFormat()));
        paragraph->runs.append({fragment.length(), copy.value()});
    }
    return paragraph;
}

bool JournalMirror::carriesEverything() const
{
    if (!m_document->rootFrame()->childFrames().isEmpty())
        return false;
    const QList<QTextFormat> formats = m_document->allFormats();
    for (const QTextFormat &format : formats) {
        if (format.isImageFormat() || format.isListFormat() || format.isTableFormat() ||
            format.isTableCellFormat())
            return false;
        if (format.isBlockFormat() && format.objectIndex() >= 0)
            return false;
    }
    return true;
}

bool JournalMirror::take(Snapshot &snapshot)
{
    if (!carriesEverything())
        return false;
    if (int(m_paragraphs.size()) != m_document->blockCount())
        forget();
    readUnread();
    // A copy that went astray is never written: it is read anew from the document.
    qint64 length = 0;
    for (const auto &paragraph : m_paragraphs)
        length += paragraph->text.size() + 1;
    if (length != m_document->characterCount()) {
        forget();
        readUnread();
    }
    snapshot.defaultFont = m_document->defaultFont();
    snapshot.paragraphs = m_paragraphs;
    return true;
}

void JournalMirror::forget()
{
    m_paragraphs.assign(size_t(m_document->blockCount()), nullptr);
    m_unread = m_document->blockCount();
}

void JournalMirror::readUnread()
{
    QTextBlock block;
    int blockAt = -2;
    for (int i = 0; i < int(m_paragraphs.size()) && m_unread > 0; ++i) {
        if (m_paragraphs[size_t(i)])
            continue;
        // A run of unread paragraphs is walked; a lone one is looked up.
        block = blockAt == i - 1 ? block.next() : m_document->findBlockByNumber(i);
        blockAt = i;
        m_paragraphs[size_t(i)] = read(block);
        --m_unread;
    }
}

std::unique_ptr<QTextDocument> JournalMirror::rebuild(const Snapshot &snapshot)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(snapshot.defaultFont);
    QTextCursor cursor(document.get());
    bool firstParagraph = true;
    for (const auto &paragraph : snapshot.paragraphs) {
        if (firstParagraph) {
            cursor.setBlockFormat(paragraph->blockFormat);
            cursor.setBlockCharFormat(paragraph->charFormat);
            firstParagraph = false;
        } else {
            cursor.insertBlock(paragraph->blockFormat, paragraph->charFormat);
        }
        int at = 0;
        for (const Run &run : paragraph->runs) {
            cursor.insertText(paragraph->text.mid(at, run.length), run.format);
            at += run.length;
        }
    }
    return document;
}

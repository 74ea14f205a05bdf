#include "pages/PageLoad.h"

#include "pages/LayoutPacer.h"
#include "pages/PageParts.h"
#include "pages/WrapChoice.h"

#include "platform/FileAccess.h"
#include "text/RtfFile.h"
#include "text/RtfReader.h"
#include "text/TextPictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QThread>

namespace {

// What one piece may hold: characters, each run of one format counting as this many more
// (a run costs the document about as much as that many characters). A piece takes the
// window's document some 10 to 40 ms here; a longer paragraph is a piece of its own.
constexpr qsizetype pieceCost = 32 * 1024;
constexpr qsizetype runCost = 16;
// Between two events, pieces go in for about this long.
constexpr qint64 stepMs = 15;

bool holdsPictures(const QTextDocument &doc)
{
    return doc.property("plumkaPictureBytes").toLongLong() > 0;
}

} // namespace

// What the thread hands over: the page read into a document of its own, now living on
// the window's thread.
struct PageLoad::Read
{
    bool ok = false;
    bool droppedContent = false;
    std::unique_ptr<QTextDocument> doc;
    // Scanning the whole text for the wrap would hold the window up at the end.
    QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    int done = 0; // the characters of `doc` already in the window's document
};

bool PageLoad::inBackground(const QString &path)
{
    return FileAccess::kind(path) == FileAccess::Kind::Regular &&
           QFileInfo(path).size() > backgroundFromBytes;
}

PageLoad::PageLoad(QTextDocument *target, QObject *parent)
    : QObject(parent), m_target(target), m_pacer(target ? new LayoutPacer(target, this) : nullptr),
      m_parts(target ? new PageParts(target, m_pacer, this) : nullptr)
{
    m_step.setSingleShot(true);
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &PageLoad::fillStep);
}

PageLoad::~PageLoad()
{
    stopThread();
}

void PageLoad::stopThread()
{
    if (m_stop)
        *m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_stop.reset();
}

bool PageLoad::layingOut() const
{
    return m_pacer && m_pacer->running();
}

void PageLoad::start(const QString &path)
{
    cancel();
    if (m_pacer)
        m_pacer->stop();
    m_path = path;
    m_running = true;
    m_touched = false;
    m_stop = std::make_shared<std::atomic_bool>(false);
    emit progress(0);
    QThread *home = thread();
    const quint64 generation = ++m_generation;
    m_thread = std::thread([this, path, home, generation, stop = m_stop] {
        auto read = std::make_shared<Read>();
        if (const auto bytes = FileAccess::read(path, RtfFile::maxFileBytes)) {
            auto doc = std::make_unique<QTextDocument>();
            int shown = -1;
            RtfReadNotes notes;
            // The reading is some three fifths of the way, the filling the rest.
            notes.progress = [&](qsizetype done, qsizetype total) {
                const int percent = total > 0 ? int(done * 60 / total) : 0;
                if (percent != shown) {
                    shown = percent;
                    QMetaObject::invokeMethod(
                        this,
                        [this, percent, generation] {
                            if (generation == m_generation && m_running)
                                emit progress(percent);
                        },
                        Qt::QueuedConnection);
                }
                return !*stop;
            };
            RtfReader::read(*bytes, doc.get(), &notes);
            if (!*stop) {
                read->ok = true;
                read->droppedContent = notes.droppedContent;
                read->wrap = WrapChoice::forText(doc->toRawText());
                doc->moveToThread(home);
                read->doc = std::move(doc);
            }
        }
        if (*stop)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, read, generation] {
                // A load cancelled after it had handed over is not taken.
                if (generation == m_generation)
                    onRead(read);
            },
            Qt::QueuedConnection);
    });
}

void PageLoad::cancel()
{
    ++m_generation;
    m_step.stop();
    stopThread();
    if (m_running && m_touched && m_target) {
        m_target->setPageSize(m_pageSize);
        m_target->setUndoRedoEnabled(m_undoWasEnabled);
        m_target->setModified(false);
    }
    m_read.reset();
    m_running = false;
}

void PageLoad::onRead(const std::shared_ptr<Read> &read)
{
    if (!m_running)
        return;
    if (m_thread.joinable())
        m_thread.join();
    if (!read->ok || !m_target) {
        m_running = false;
        emit finished(false, false);
        return;
    }
    m_read = read;
    fillStep();
}

// Puts pieces of whole paragraphs into the window's document for a moment and lets the
// events run. Its modified mark stays off: the text is the file's, and nothing is to be
// saved or journaled while it comes in.
void PageLoad::fillStep()
{
    QTextDocument *doc = m_target;
    if (!doc || !m_read) {
        cancel();
        return;
    }
    // The first step is a short one: the window shows how far the load has come before
    // the longer steps begin.
    const bool firstStep = !m_touched;
    if (!m_touched) {
        m_touched = true;
        m_undoWasEnabled = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        // With an empty page size the window's layout lays out nothing while the pieces
        // come in (it would lay out all the text so far after each one); given back at the
        // end, it lays out the page lazily, the visible part first.
        m_pageSize = doc->pageSize();
        doc->setPageSize(QSizeF(0, 0));
        doc->clear();
        m_parts->reset();
    }
    const QTextDocument &from = *m_read->doc;
    const int end = from.characterCount() - 1;
    QElapsedTimer spent;
    spent.start();
    while (m_read->done < end) {
        QTextBlock block = from.findBlock(m_read->done);
        int to = end;
        for (qsizetype cost = 0;; block = block.next()) {
            cost += block.length();
            for (auto it = block.begin(); !it.atEnd(); ++it)
                cost += runCost;
            if (!block.next().isValid())
                break;
            if (cost >= pieceCost) {
                to = block.next().position();
                break;
            }
        }
        QTextCursor piece(const_cast<QTextDocument *>(&from));
        piece.setPosition(m_read->done);
        piece.setPosition(to, QTextCursor::KeepAnchor);
        QTextCursor at(doc);
        at.movePosition(QTextCursor::End);
        at.insertFragment(QTextDocumentFragment(piece));
        m_read->done = to;
        if (firstStep || spent.elapsed() >= stepMs)
            break;
    }
    // A page too tall for one layout is split as it comes in: the paragraphs past the
    // first part go in hidden, so the layout never meets more than one part.
    m_parts->take(m_read->done >= end);
    doc->setModified(false);
    if (m_read->done < end) {
        emit progress(60 + int(qint64(m_read->done) * 40 / end));
        m_step.start();
        return;
    }
    finishFill();
}

void PageLoad::finishFill()
{
    QTextDocument *doc = m_target;
    if (holdsPictures(*m_read->doc))
        TextPictures::copyPictures(*m_read->doc, doc);
    const bool dropped = m_read->droppedContent;
    m_wrap = m_read->wrap;
    m_read.reset();
    // Given its page size back, the layout would lay the whole page out in steps that
    // grow too long to let anything else in: it is laid out in short slices instead.
    if (m_pacer)
        m_pacer->start();
    doc->setPageSize(m_pageSize);
    doc->setUndoRedoEnabled(m_undoWasEnabled);
    doc->setModified(false);
    m_running = false;
    emit progress(100);
    emit finished(true, dropped);
}

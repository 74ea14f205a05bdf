#include "pages/PageStore.h"

#include "platform/SafeSave.h"
#include "storage/PageIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>

#include <thread>

// The autosave's save that runs beside the window: the page's RTF is made and written on a
// thread of its own, while the keys typed meanwhile go on into the document.

struct PageStore::Background
{
    QString path;
    quint64 edits = 0;      // the document's edits when its copy was taken
    quint64 generation = 0; // tells a late word of an earlier save from this one's
    std::function<void(bool)> done;
    PageHistory *history = nullptr;
    // The file as the store knew it when the copy was taken.
    ChangeDetector detector;
    std::thread worker;
    // Set by the worker, read once it has ended.
    QByteArray bytes;
    bool written = false;
    bool changedOutside = false; // another program wrote the file while the page was made
    QString error;
    PageIdentity identity; // the file as written, taken before any other program may write it
};

PageStore::~PageStore()
{
    // The file is whole whatever the thread was doing; only its end is waited for.
    if (m_background && m_background->worker.joinable())
        m_background->worker.join();
    m_self.reset();
    QObject::disconnect(m_editsCounted);
}

bool PageStore::backgroundSaveFits()
{
    if (m_background || !m_pageLoaded || !m_document || !m_document->isModified() ||
        m_dropsContent || !outsideTarget().isEmpty())
        return false;
    return m_detector.path() == m_currentPath &&
           m_detector.check() == ChangeDetector::Verdict::Unchanged;
}

void PageStore::saveInBackground(Maker make, std::function<void(bool saved)> done)
{
    settleBackgroundSave();
    m_lastError.clear();
    static quint64 generations = 0;
    auto background = std::make_shared<Background>();
    Background *b = background.get();
    b->path = m_currentPath;
    b->edits = m_edits;
    b->generation = ++generations;
    b->done = std::move(done);
    b->history = m_history;
    b->detector = m_detector;
    b->detector.setClock(nullptr); // the program's clock belongs to the window's thread
    const std::weak_ptr<PageStore *> self = m_self;
    const quint64 generation = b->generation;
    b->worker = std::thread([b, make = std::move(make), self, generation] {
        b->bytes = make();
        // Making a large page takes long enough for another program to save it meanwhile;
        // its version is never replaced unseen.
        b->changedOutside = b->detector.check() != ChangeDetector::Verdict::Unchanged;
        b->written = !b->changedOutside && SafeSave::write(b->path, b->bytes, &b->error);
        // The wall clock marks the identity as just taken, so the next look at the file
        // compares its bytes, whatever clock the program runs on.
        if (b->written) {
            b->identity = PageIdentity::of(b->path, QDateTime::currentMSecsSinceEpoch());
            // Writing a large version takes as long as the page's own file.
            keepWritten(b->history, b->path, b->bytes);
        }
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [self, generation] {
                    if (const auto store = self.lock())
                        (*store)->finishBackgroundSave(generation);
                },
                Qt::QueuedConnection);
    });
    m_background = std::move(background);
}

void PageStore::settleBackgroundSave()
{
    if (m_background)
        finishBackgroundSave(m_background->generation);
}

void PageStore::finishBackgroundSave(quint64 generation)
{
    if (!m_background || m_background->generation != generation)
        return; // settled already by an operation that could not wait
    const std::shared_ptr<Background> b = std::move(m_background);
    b->worker.join();
    // Nothing was written: the page stays edited, and the other program's version is met
    // as any change from outside, by the look at the file or the next save.
    if (b->changedOutside)
        return;
    if (!b->written) {
        m_lastError = b->error;
    } else if (QDir::cleanPath(m_currentPath) == QDir::cleanPath(b->path)) {
        m_detector.remember(b->path, b->identity);
        // Keys typed while it was written are not in the file: the page stays unsaved.
        if (m_document && m_edits == b->edits)
            m_document->setModified(false);
    }
    if (b->done)
        b->done(b->written);
}

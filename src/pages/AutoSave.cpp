#include "pages/AutoSave.h"

#include "pages/PageStore.h"
#include "platform/Messages.h"
#include "platform/SaveReason.h"
#include "storage/JournalMirror.h"
#include "text/RtfWriter.h"

#include <QPointer>
#include <QTextDocument>

#include <memory>

AutoSave::AutoSave(PageStore *store, Messages *messages, QObject *parent)
    : QObject(parent), m_store(store), m_messages(messages)
{
    m_timer.setObjectName(QStringLiteral("tAutoSave"));
    m_timer.setInterval(defaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &AutoSave::tick);
}

void AutoSave::tick()
{
    if (!m_allowed || !m_store)
        return;
    // The save under way tells its end; a tick meanwhile has nothing newer to add but keys,
    // which the next tick saves.
    if (m_store->backgroundSaveRunning() || savedInBackground())
        return;
    report(m_store->saveCurrentPage());
}

bool AutoSave::savedInBackground()
{
    if (!m_mirror || !m_store->backgroundSaveFits())
        return false;
    // A copy still being read while the window is idle (the page was just edited after a
    // save, or much of it pasted) would be read here at once: the save waits a little.
    if (m_mirror->unread() > JournalMirror::piece && m_postponed < maxPostponed) {
        ++m_postponed;
        QTimer::singleShot(postponeMs, this, &AutoSave::tick);
        return true;
    }
    m_postponed = 0;
    auto snapshot = std::make_shared<JournalMirror::Snapshot>();
    if (!m_mirror->take(*snapshot))
        return false;
    m_store->saveInBackground(
        [snapshot] { return RtfWriter::write(*JournalMirror::rebuild(*snapshot)); },
        [self = QPointer<AutoSave>(this)](bool saved) {
            if (self)
                self->report(saved);
        });
    return true;
}

void AutoSave::report(bool ok)
{
    if (ok) {
        m_failing = false;
        emit saved();
        return;
    }
    emit failed();
    if (m_failing)
        return;
    // Marked before the box opens: its event loop goes on ticking.
    m_failing = true;
    if (m_messages)
        m_messages->error(SaveReason::withReason(tr("Имя файла указано не верно"),
                                                 m_store->currentPagePath(),
                                                 m_store->lastError()));
}

#include "pages/AutoSave.h"

#include "pages/PageStore.h"
#include "platform/Messages.h"
#include "platform/SaveReason.h"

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
    if (m_store->saveCurrentPage()) {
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

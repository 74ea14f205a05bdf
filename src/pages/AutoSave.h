#pragma once

#include <QObject>
#include <QTimer>

class Messages;
class PageStore;

// The periodic save of the current page (`tAutoSave`). It runs only once started, which
// the settings reader does when the setting is on. A failed save is reported once; the
// message comes back only after a save has succeeded again, never every tick.
class AutoSave : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultInterval = 30000;

    AutoSave(PageStore *store, Messages *messages, QObject *parent = nullptr);

    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms) { m_timer.setInterval(ms); }
    // While saving is not allowed the ticks do nothing (for a page that never loaded).
    void setSavingAllowed(bool allowed) { m_allowed = allowed; }
    bool savingAllowed() const { return m_allowed; }
    QTimer *timer() { return &m_timer; }

    // One autosave now, as a tick would run it.
    void tick();

signals:
    void saved();
    void failed();

private:
    PageStore *m_store;
    Messages *m_messages;
    QTimer m_timer;
    bool m_allowed = true;
    bool m_failing = false;
};

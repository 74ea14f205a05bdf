#pragma once

#include <QObject>
#include <QTimer>

class JournalMirror;
class Messages;
class PageStore;

// The periodic save of the current page (`tAutoSave`). It runs only once started, which
// the settings reader does when the setting is on. A failed save is reported once; the
// message comes back only after a save has succeeded again, never every tick.
// Given the copy of the page the recovery journal keeps, a tick takes that copy and the
// page is made into RTF and written beside the window (see PageStore::saveInBackground):
// however large the page, typing goes on. Pages the copy does not carry (tables, lists,
// pictures), and every page without the copy, are saved on the window's thread.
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
    void setMirror(JournalMirror *mirror) { m_mirror = mirror; }

    // One autosave now, as a tick would run it; `saved` or `failed` tells how it ended.
    void tick();

signals:
    void saved();
    void failed();

private:
    bool savedInBackground();
    void report(bool saved);

    PageStore *m_store;
    JournalMirror *m_mirror = nullptr;
    Messages *m_messages;
    QTimer m_timer;
    bool m_allowed = true;
    bool m_failing = false;
    // Ticks put off while the copy is read; past the last, it is read at once.
    static constexpr int maxPostponed = 10;
    static constexpr int postponeMs = 200;
    int m_postponed = 0;
};

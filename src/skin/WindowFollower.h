#pragma once

#include "skin/SkinLayout.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class Desktop;

// Keeps the text window and the skin window together. `FormSinh` makes the skin window
// follow the text window, `FormSinh2` the text window follow the skin window; either, both
// or neither may run. A running one reacts to its leader's move, resize and show events,
// so nothing is done while nothing moves. Each step places the follower at the text
// offset and then, with snapping on, pulls the leader to the screen edges (the follower
// catching up at once).
class WindowFollower : public QObject
{
    Q_OBJECT
public:
    WindowFollower(QWidget *textWindow, QWidget *skinWindow, const Desktop *desktop,
                   QObject *parent = nullptr);

    // The text offset and the skin's visible size, in twips.
    void setLayout(const SkinLayout &layout);
    void setSnapOn(bool on) { m_snapOn = on; }
    bool snapOn() const { return m_snapOn; }

    // Starting runs one step at once, as the first tick of a timer would.
    void startFormSinh();
    void stopFormSinh() { m_formSinh = false; }
    bool formSinhRunning() const { return m_formSinh; }
    void stepFormSinh();

    void startFormSinh2();
    void stopFormSinh2() { m_formSinh2 = false; }
    bool formSinh2Running() const { return m_formSinh2; }
    void stepFormSinh2();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum Window { Text, Skin };

    QWidget *window(Window w) const { return w == Text ? m_text.data() : m_skin.data(); }
    QPointF twipsPosition(Window w) const;
    QPoint place(Window w, QPointF twips);
    void follow(Window leader, double leaderWidth, double leaderHeight);
    bool isEcho(Window w, const QEvent *event);

    QPointer<QWidget> m_text;
    QPointer<QWidget> m_skin;
    const Desktop *m_desktop;
    QPointF m_offset;
    double m_visibleWidth = 0;
    double m_visibleHeight = 0;
    bool m_snapOn = false;
    bool m_formSinh = false;
    bool m_formSinh2 = false;
    bool m_stepping = false;
    // Where this class last put each window: the move event that reports it is our own
    // doing and must not set off the other window's step.
    QPoint m_placed[2];
    bool m_placePending[2] = {false, false};
};

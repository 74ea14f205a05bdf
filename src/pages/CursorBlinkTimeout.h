#pragma once

#include <QObject>
#include <QTimer>

// The text caret stops blinking after a while without keyboard or mouse input, as on
// other desktops, so that a notebook left open all day does not wake up twice a second
// for nothing. The next input brings the blinking back.
// Stopping also tells that the user has paused: a moment for the program to tidy up.
class CursorBlinkTimeout : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultTimeout = 10000;

    explicit CursorBlinkTimeout(int timeoutMs = defaultTimeout, QObject *parent = nullptr);
    ~CursorBlinkTimeout() override;

    bool blinking() const { return !m_stopped; }

signals:
    void stopped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stop();

    QTimer m_timer;
    int m_flashTime;
    bool m_stopped = false;
};

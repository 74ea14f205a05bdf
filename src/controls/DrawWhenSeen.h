#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Draws a widget's picture when the widget is seen, not while it is hidden: start-up
// fills the settings dialog, which most days is never opened. The picture is drawn at
// the first showing and again at the next showing after each change; a change while the
// widget shows is drawn at once.
class DrawWhenSeen : public QObject
{
public:
    // Belongs to `widget`.
    DrawWhenSeen(QWidget *widget, std::function<void()> draw);

    // What the picture shows has changed.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void draw();

    QWidget *m_widget;
    std::function<void()> m_draw;
    bool m_stale = true;
};

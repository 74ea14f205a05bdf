#pragma once

#include <QString>
#include <QWidget>

// The clock label `Clock`: a line of text drawn centred on the skin picture, with no
// background of its own. A new time is painted at once, inside the tick that sets it:
// an idle notebook then wakes once a second and goes back to sleep after a single pass,
// where a label would queue a repaint and a layout request and wake the loop again.
class ClockFace : public QWidget
{
    Q_OBJECT
public:
    explicit ClockFace(QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

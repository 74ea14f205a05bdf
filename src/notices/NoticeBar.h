#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

class QLabel;
class QToolButton;
class QTimer;

// `NoticeBar`: a strip along the bottom of the text window that tells what happened to the
// pages (another program's version kept, two versions merged, a page deleted) without
// taking the keyboard: nothing on it takes the focus, so keys typed go on into the text.
// It stays until seen: closed by its button or by Esc in the text. One notice may carry a
// button (such as «Вернуть») that is offered for a while.
class NoticeBar : public QFrame
{
    Q_OBJECT
public:
    // How long a notice's button is offered.
    static constexpr int actionMs = 30000;

    // Lies over the bottom of `window`; Esc in `text` closes it.
    NoticeBar(QWidget *window, QWidget *text);

    // Adds the notice to those shown (the newest last).
    void tell(const QString &text);
    void tell(const QString &text, const QString &actionCaption, std::function<void()> action);
    QStringList shown() const { return m_lines; }
    void dismiss();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void present();

    QWidget *m_window;
    QLabel *m_label;
    QToolButton *m_action;
    QToolButton *m_close;
    QTimer *m_actionTimer;
    QStringList m_lines;
    std::function<void()> m_run;
};

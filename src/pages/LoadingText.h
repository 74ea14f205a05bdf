#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QEvent;
class QLabel;
class QTextEdit;

// The text control while a page comes in: it takes no edits and shows how far the load
// has come. Keys typed meanwhile are kept, in order, and typed into the page once it is
// there, so no keystroke is lost; the keys that act on the windows (quit, hide, the
// settings, the mode switch) act at once.
class LoadingText : public QObject
{
    Q_OBJECT
public:
    explicit LoadingText(QTextEdit *text, QObject *parent = nullptr);
    ~LoadingText() override;

    void begin();
    void setPercent(int percent);
    // Ends the loading look; the kept keys stay kept.
    void end();
    // Types the kept keys into the text now.
    void replayKept();
    bool active() const { return m_active; }
    int keptKeys() const { return int(m_kept.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QTextEdit *m_text;
    QLabel *m_label;
    std::vector<std::unique_ptr<QEvent>> m_kept;
    bool m_active = false;
    bool m_wasReadOnly = false;
};

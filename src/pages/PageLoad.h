#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QTextOption>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

class LayoutPacer;
class PageParts;
class QTextDocument;

// Loads a big page file into the text window's document without holding the windows up:
// the file is read and its RTF read into a document of its own on a thread of its own,
// and that document's text is then copied into the window's document a few paragraphs
// at a time between events. A cancelled load stops at once and
// has written nothing anywhere; the window's document keeps what it had been given.
class PageLoad : public QObject
{
    Q_OBJECT
public:
    // Files up to this size load at once, in one go, as before: they take a blink.
    static constexpr qint64 backgroundFromBytes = 512 * 1024;
    // Whether the page file at `path` is big enough to load in the background.
    static bool inBackground(const QString &path);

    explicit PageLoad(QTextDocument *target, QObject *parent = nullptr);
    ~PageLoad() override;

    void start(const QString &path);
    void cancel();
    bool running() const { return m_running; }
    // Whether the window's document has been changed by this load (its filling began).
    bool targetTouched() const { return m_touched; }
    QString path() const { return m_path; }
    // How the page that came in wraps (see WrapChoice), found on the load's own thread.
    QTextOption::WrapMode wrapMode() const { return m_wrap; }
    // Whether the page that came in is still being laid out ahead of the user.
    bool layingOut() const;
    LayoutPacer *pacer() const { return m_pacer; }
    // The parts a page too tall for one layout is shown in.
    PageParts *parts() const { return m_parts; }

signals:
    // How far the load has come, 0 to 100.
    void progress(int percent);
    // The load ended: with the page in the document, or (`ok` false) with the file
    // unreadable and the document as it was. Not sent for a cancelled load.
    void finished(bool ok, bool droppedContent);

private:
    struct Read;
    void onRead(const std::shared_ptr<Read> &read);
    void fillStep();
    void finishFill();
    void stopThread();

    QPointer<QTextDocument> m_target;
    QString m_path;
    std::thread m_thread;
    std::shared_ptr<std::atomic_bool> m_stop;
    QTimer m_step;
    std::shared_ptr<Read> m_read;
    quint64 m_generation = 0; // of the load under way; events of earlier ones are dropped
    bool m_running = false;
    bool m_touched = false;
    bool m_undoWasEnabled = true;
    QSizeF m_pageSize;
    LayoutPacer *m_pacer = nullptr; // lays the page out once it is in
    PageParts *m_parts = nullptr;
    QTextOption::WrapMode m_wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

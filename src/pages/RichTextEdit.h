#pragma once

#include <QImage>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <memory>

class QMimeData;

// The text control `mText` of the text window: a rich text editor whose pages are RTF
// files. It reports clicks and double clicks and carries the drag-mode mark; presses
// are seen first by the text window.
class RichTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichTextEdit(QWidget *parent = nullptr);

    bool loadFile(const QString &path, QString *error = nullptr);
    bool saveFile(const QString &path, QString *error = nullptr) const;
    // Runs `read`, which may read a page into the control's document, with no caret in
    // the control, so that none is pushed along to the end of the page by every insertion.
    // A page read opens at its top with the caret before its first character; when `read`
    // fails, the caret and selection come back as they were.
    static bool readPage(QTextEdit *text, const std::function<bool()> &read);

    // The background as the settings file keeps it: red in the low byte; a value with the
    // top bit set names a system colour.
    qint32 backColor() const { return m_backColor; }
    void setBackColor(qint32 value);
    static QColor colorFromStored(qint32 value);
    // What an offer of the clipboard or a drop really delivers, each form with data; an
    // empty result when nothing came.
    static std::unique_ptr<QMimeData> arrivedData(const QMimeData *source);

    // The right and bottom strips of the control that the window does not show, in pixels.
    // The scroll bars always stand there; text never does.
    void setHiddenStrip(int right, int bottom);
    QSize hiddenStrip() const { return m_hiddenStrip; }

    // While a page comes in piece by piece the wrap mode is chosen once, at the end: by
    // `wrap` when the loader has found it, else from the whole text.
    void setLoading(bool loading, std::optional<QTextOption::WrapMode> wrap = std::nullopt);

    // Drag mode shows a move cursor over the text while it is armed.
    void setDragMark(bool on);
    bool dragMark() const { return m_dragMark; }

    // Shows the page bigger or smaller, in percent, without touching its formats: the
    // layout takes its fonts, margins and pictures at a scaled resolution.
    void setZoomPercent(int percent);
    int zoomPercent() const { return m_zoom; }
    // Where a menu opened from the keyboard stands: below the caret, kept inside the
    // visible text, in screen coordinates.
    QPoint caretMenuPoint() const;

signals:
    void clicked();
    // The wheel turned with Ctrl held, by `angleDelta` eighths of a degree.
    void zoomWheel(int angleDelta);
    void doubleClicked();
    // The Menu key asked for the context menu (the platform's keyboard context event).
    void keyboardMenuRequested(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Pasted and dropped content comes in the forms the page keeps.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *offer) override;

private:
    void onContentsChange(int from, int removed, int added);
    void fitViewportToStrip();

    QSize m_hiddenStrip;
    qint32 m_backColor = qint32(0x80000005);
    bool m_dragMark = false;
    bool m_pressed = false;
    bool m_loading = false;
    int m_zoom = 100;
    // The resolution the layout works at while zoomed, and the one it had before.
    QImage m_zoomDevice;
    QPaintDevice *m_normalDevice = nullptr;
    bool m_zoomed = false;
};

#include "pages/RichTextEdit.h"

#include "pages/CaretBlockCache.h"
#include "pages/WrapChoice.h"
#include "platform/HeapTuning.h"
#include "text/PastedContent.h"
#include "text/RtfFile.h"
#include "text/TextPictures.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextDocumentFragment>
#include <QWheelEvent>

RichTextEdit::RichTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("mText"));
    setAccessibleName(tr("Текст страницы"));
    setAcceptRichText(true);
    setFrameShape(QFrame::NoFrame);
    // Scroll bars that come and go would hand their place to the text: with scroll bars
    // off the control reaches under the window's edges, and text there cannot be seen.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackColor(m_backColor);
    connect(document(), &QTextDocument::contentsChange, this, &RichTextEdit::onContentsChange);
    new CaretBlockCache(this);
}

// A page loaded or a large piece pasted or removed: the wrap mode is chosen again for the
// whole text. Typing costs nothing here.
void RichTextEdit::onContentsChange(int, int removed, int added)
{
    if (m_loading || (added < WrapChoice::longWord && removed < WrapChoice::longWord))
        return;
    const QTextOption::WrapMode mode = WrapChoice::forText(document()->toRawText());
    if (mode != wordWrapMode())
        setWordWrapMode(mode);
}

void RichTextEdit::setLoading(bool loading, std::optional<QTextOption::WrapMode> wrap)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    if (loading)
        return;
    if (!wrap)
        onContentsChange(0, 0, WrapChoice::longWord);
    else if (*wrap != wordWrapMode())
        setWordWrapMode(*wrap);
}

bool RichTextEdit::loadFile(const QString &path, QString *error)
{
    return readPage(this, [&] {
        if (!RtfFile::load(path, document(), error))
            return false;
        document()->setModified(false);
        return true;
    });
}

bool RichTextEdit::saveFile(const QString &path, QString *error) const
{
    return RtfFile::save(*document(), path, error);
}

bool RichTextEdit::readPage(QTextEdit *text, const std::function<bool()> &read)
{
    const QTextCursor caret = text->textCursor();
    text->setTextCursor(QTextCursor());
    const bool wasRead = read();
    // The blocks the page's text outgrew while it was read are free now; handed back, a
    // long page does not hold twice its size.
    HeapTuning::releaseUnused();
    if (!wasRead) {
        text->setTextCursor(caret);
        return false;
    }
    // Placing the caret repaints where the old one stood. A caret left in the control
    // while the page was read would stand after its last character (or select all of it),
    // and that repaint would lay out the whole page first; with none held, only the first
    // blocks are laid out.
    text->setTextCursor(QTextCursor(text->document()));
    text->horizontalScrollBar()->setValue(0);
    text->verticalScrollBar()->setValue(0);
    return true;
}

QColor RichTextEdit::colorFromStored(qint32 value)
{
    const quint32 v = quint32(value);
    if (v & 0x80000000u) {
        // System colours by their index: the ones a text background is likely to name.
        const QPalette pal = QApplication::palette();
        switch (v & 0xFFu) {
        case 5: // window
            return pal.color(QPalette::Base);
        case 15: // button face
            return pal.color(QPalette::Button);
        case 8: // window text
            return pal.color(QPalette::Text);
        case 24: // tooltip
            return pal.color(QPalette::ToolTipBase);
        default:
            return pal.color(QPalette::Window);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void RichTextEdit::setBackColor(qint32 value)
{
    m_backColor = value;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colorFromStored(value));
    setPalette(pal);
}

void RichTextEdit::setHiddenStrip(int right, int bottom)
{
    m_hiddenStrip = QSize(qMax(0, right), qMax(0, bottom));
    fitViewportToStrip();
}

// Where the strip is wider than the scroll bar, the rest of it is kept empty.
void RichTextEdit::fitViewportToStrip()
{
    const int right = qMax(0, m_hiddenStrip.width() - verticalScrollBar()->sizeHint().width());
    const int bottom = qMax(0, m_hiddenStrip.height() - horizontalScrollBar()->sizeHint().height());
    if (viewportMargins() != QMargins(0, 0, right, bottom))
        setViewportMargins(0, 0, right, bottom);
}

void RichTextEdit::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitViewportToStrip();
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source && (source->hasImage() || QTextEdit::canInsertFromMimeData(source));
}

std::unique_ptr<QMimeData> RichTextEdit::arrivedData(const QMimeData *source)
{
    auto arrived = std::make_unique<QMimeData>();
    if (!source)
        return arrived;
    // Pictures come once, as an image, whatever forms they are offered in.
    if (source->hasImage()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (!image.isNull())
            arrived->setImageData(image);
    }
    const QStringList formats = source->formats();
    for (const QString &format : formats) {
        if (format.startsWith(QLatin1String("image/")) ||
            format == QLatin1String("application/x-qt-image"))
            continue;
        const QByteArray data = source->data(format);
        if (!data.isEmpty())
            arrived->setData(format, data);
    }
    return arrived;
}

// Every way in (the paste keys, a middle click, a drop) comes here. A clipboard that no
// program owns any more may offer forms whose data never comes, and the control's own
// paste reads such an offer through a null pointer: only what really arrived is handed on,
// and nothing arrived pastes nothing.
void RichTextEdit::insertFromMimeData(const QMimeData *offer)
{
    if (isReadOnly())
        return;
    const std::unique_ptr<QMimeData> arrived = arrivedData(offer);
    if (arrived->formats().isEmpty())
        return;
    const QMimeData *source = arrived.get();
    QTextDocument pasted;
    if (!PastedContent::read(*source, &pasted, document()->defaultFont())) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    TextPictures::copyPictures(pasted, document());
    cursor.insertFragment(QTextDocumentFragment(&pasted));
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichTextEdit::setDragMark(bool on)
{
    m_dragMark = on;
    if (on)
        viewport()->setCursor(Qt::SizeAllCursor);
    else
        viewport()->setCursor(Qt::IBeamCursor);
}

void RichTextEdit::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    QTextEdit::mousePressEvent(event);
}

void RichTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (m_pressed && event->button() == Qt::LeftButton) {
        m_pressed = false;
        emit clicked();
    }
}

void RichTextEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void RichTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The text window opens its own menu on the right press; the Menu key has no press,
    // so its request is passed on to open the same menu at the caret.
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard)
        emit keyboardMenuRequested(caretMenuPoint());
}

QPoint RichTextEdit::caretMenuPoint() const
{
    const QRect shown = viewport()->rect();
    QPoint at = cursorRect().bottomLeft();
    at.setX(qBound(shown.left(), at.x(), qMax(shown.left(), shown.right())));
    at.setY(qBound(shown.top(), at.y(), qMax(shown.top(), shown.bottom())));
    return viewport()->mapToGlobal(at);
}

void RichTextEdit::setZoomPercent(int percent)
{
    if (percent <= 0 || percent == m_zoom)
        return;
    m_zoom = percent;
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    if (!m_zoomed) {
        m_normalDevice = layout->paintDevice();
        m_zoomed = true;
    }
    if (percent == 100) {
        layout->setPaintDevice(m_normalDevice);
    } else {
        // The layout scales fonts, margins and pictures by its device's resolution against
        // the screen's, as it does for a printer.
        const double dpi = viewport()->logicalDpiY() * percent / 100.0;
        const int dotsPerMeter = qRound(dpi / 0.0254);
        m_zoomDevice = QImage(1, 1, QImage::Format_RGB32);
        m_zoomDevice.setDotsPerMeterX(dotsPerMeter);
        m_zoomDevice.setDotsPerMeterY(dotsPerMeter);
        layout->setPaintDevice(&m_zoomDevice);
    }
    // Laid out afresh in steps, the visible part first, as when a page is loaded: with a
    // null page size the layout skips the change, and the size given back starts it anew.
    const QSizeF pageSize = document()->pageSize();
    document()->setPageSize(QSizeF(0, 0));
    document()->markContentsDirty(0, document()->characterCount());
    document()->setPageSize(pageSize);
    ensureCursorVisible();
}

void RichTextEdit::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        event->accept();
        emit zoomWheel(event->angleDelta().y());
        return;
    }
    QTextEdit::wheelEvent(event);
}

#include "pages/TextWindow.h"

#include "editing/EditKeys.h"
#include "pages/RichTextEdit.h"
#include "platform/Desktop.h"
#include "platform/Twips.h"
#include "platform/WindowDrag.h"

#include <QCloseEvent>
#include <QKeyEvent>

TextWindow::TextWindow(Desktop *desktop, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_desktop(desktop),
      m_text(new RichTextEdit(this)), m_keys(new EditKeys(this))
{
    setObjectName(QStringLiteral("First"));
    setWindowTitle(QStringLiteral("Plumka"));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_text->move(0, 0);
    // The key handler sees every key before the control does.
    m_text->installEventFilter(m_keys);
    connect(m_keys, &EditKeys::command, this, &TextWindow::keyCommand);
    m_text->installEventFilter(this);
    m_text->viewport()->installEventFilter(this);
    connect(m_text, &RichTextEdit::doubleClicked, this, &TextWindow::onDoubleClick);
    connect(m_text, &RichTextEdit::keyboardMenuRequested, this, &TextWindow::rightPressed);
    setPositionTwips(designedLeft, designedTop);
    setSizeTwips(designedWidth, designedHeight);
    setTextSizeTwips(3465, 3225);
    setFocusProxy(m_text);
}

QPointF TextWindow::positionTwips() const
{
    return {Twips::fromPixels(x(), m_desktop->twipsPerPixelX()),
            Twips::fromPixels(y(), m_desktop->twipsPerPixelY())};
}

void TextWindow::setPositionTwips(double left, double top)
{
    move(Twips::toPixels(left, m_desktop->twipsPerPixelX()),
         Twips::toPixels(top, m_desktop->twipsPerPixelY()));
}

QSizeF TextWindow::sizeTwips() const
{
    return {Twips::fromPixels(width(), m_desktop->twipsPerPixelX()),
            Twips::fromPixels(height(), m_desktop->twipsPerPixelY())};
}

void TextWindow::setSizeTwips(double w, double h)
{
    // A fixed size: tiling window managers (i3, sway) float such a window at its place
    // instead of tiling it.
    setFixedSize(qMax(1, Twips::toPixels(w, m_desktop->twipsPerPixelX())),
                 qMax(1, Twips::toPixels(h, m_desktop->twipsPerPixelY())));
}

void TextWindow::setTextSizeTwips(double w, double h)
{
    m_text->resize(qMax(1, Twips::toPixels(w, m_desktop->twipsPerPixelX())),
                   qMax(1, Twips::toPixels(h, m_desktop->twipsPerPixelY())));
}

QSizeF TextWindow::textSizeTwips() const
{
    return {Twips::fromPixels(m_text->width(), m_desktop->twipsPerPixelX()),
            Twips::fromPixels(m_text->height(), m_desktop->twipsPerPixelY())};
}

void TextWindow::closeEvent(QCloseEvent *event)
{
    // Closing is an exit path: it runs only when the page and settings were saved.
    event->ignore();
    emit closeRequested();
}

bool TextWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::Resize)
        updateHiddenStrip();
    // Shift+F10 is the other keyboard way to the context menu; it opens at the caret.
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F10 &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            emit rightPressed(m_text->caretMenuPoint());
            return true;
        }
    }
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress)
        return onPress(static_cast<QMouseEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

void TextWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateHiddenStrip();
}

// The control reaches past the window's right and bottom edges by the scroll-bar margin.
void TextWindow::updateHiddenStrip()
{
    m_text->setHiddenStrip(m_text->x() + m_text->width() - width(),
                           m_text->y() + m_text->height() - height());
}

void TextWindow::onDoubleClick()
{
    // With no query set the window counts as unframed, so drag mode arms.
    if (m_isFramed && m_isFramed())
        return;
    m_dragArmed = true;
    m_text->setDragMark(true);
    emit dragModeArmed();
}

// Any press ends drag mode; a left press while armed moves the window instead of
// selecting, and a right press asks for the context menu.
bool TextWindow::onPress(QMouseEvent *event)
{
    // Read before the flag is cleared below; otherwise no press could start a drag.
    const bool drag = event->button() == Qt::LeftButton && m_dragArmed;
    m_dragArmed = false;
    m_text->setDragMark(false);
    if (drag) {
        WindowDrag::start(this, m_text->viewport(), event->globalPosition().toPoint());
        return true;
    }
    if (event->button() == Qt::RightButton) {
        emit rightPressed(event->globalPosition().toPoint());
        return true;
    }
    return false;
}

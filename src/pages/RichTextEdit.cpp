#include "pages/RichTextEdit.h"

#include "pages/WrapChoice.h"
#include "text/RtfFile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>

RichTextEdit::RichTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("mText"));
    setAcceptRichText(true);
    setFrameShape(QFrame::NoFrame);
    setBackColor(m_backColor);
    connect(document(), &QTextDocument::contentsChange, this, &RichTextEdit::onContentsChange);
}

// A page loaded or a large piece pasted or removed: the wrap mode is chosen again for the
// whole text. Typing costs nothing here.
void RichTextEdit::onContentsChange(int, int removed, int added)
{
    if (added < WrapChoice::longWord && removed < WrapChoice::longWord)
        return;
    const QTextOption::WrapMode mode = WrapChoice::forText(document()->toRawText());
    if (mode != wordWrapMode())
        setWordWrapMode(mode);
}

bool RichTextEdit::loadFile(const QString &path, QString *error)
{
    if (!RtfFile::load(path, document(), error))
        return false;
    document()->setModified(false);
    return true;
}

bool RichTextEdit::saveFile(const QString &path, QString *error) const
{
    return RtfFile::save(*document(), path, error);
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
    // The text window opens its own menu on the right press.
    event->accept();
}

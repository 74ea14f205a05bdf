#include "controls/ToolBox.h"

#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ToolBox {

void centreOnScreen(QWidget *box, QWidget *owner)
{
    if (const QScreen *screen = owner ? owner->screen() : box->screen()) {
        QRect frame = box->frameGeometry();
        frame.moveCenter(screen->geometry().center());
        box->move(frame.topLeft());
    }
}

void setStaysOnTop(QWidget *box, bool on)
{
    if (QWindow *window = box->windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        box->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

bool isListKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

} // namespace ToolBox

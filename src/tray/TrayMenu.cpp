#include "tray/TrayMenu.h"

#include "editing/MenuPictures.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor ink(64, 64, 64);

QAction *item(QMenu *menu, const char *name, const QString &caption, const QPixmap &picture = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    // The scheduled-task item passes no picture and is left without an icon.
    if (!picture.isNull())
        action->setIcon(QIcon(picture));
    return action;
}

QAction *separator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

TrayMenu::TrayMenu(QObject *parent) : QObject(parent), m_menu(std::make_unique<QMenu>())
{
    setObjectName(QStringLiteral("TrayMenu"));
    mnuMain = m_menu.get();
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    mnuMain->setTitle(QStringLiteral("Main"));
    nmuRestore = item(mnuMain, "nmuRestore", tr("  Восстановить"), irest());
    mnusep = separator(mnuMain, "mnusep");
    mnuRunOrg = item(mnuMain, "mnuRunOrg", tr("  Выполнить задание"));
    mnusep1 = separator(mnuMain, "mnusep1");
    mnuHelp = item(mnuMain, "mnuHelp", tr("  Справка"), iHelp());
    mnuExit = item(mnuMain, "mnuExit", tr("  Выход"), iExit());
}

// Defined here because the header only declares QMenu, and the unique_ptr needs the full type to
// delete it.
TrayMenu::~TrayMenu() = default;

// A window coming up out of the panel.
QPixmap TrayMenu::irest()
{
    return MenuPictures::drawn([](QPainter &p) {
        p.setBrush(QColor(70, 110, 190));
        p.drawRect(0, 10, 12, 2);
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(2, 0, 8, 6);
        p.fillRect(3, 1, 7, 2, QColor(70, 110, 190));
        p.setBrush(ink);
        QPainterPath arrow;
        arrow.moveTo(3, 9);
        arrow.lineTo(9, 9);
        arrow.lineTo(6, 6);
        arrow.closeSubpath();
        p.drawPath(arrow);
    });
}

// A question mark on a round blue badge, drawn in pixels so that it needs no font.
QPixmap TrayMenu::iHelp()
{
    return MenuPictures::drawn([](QPainter &p) {
        p.setPen(QColor(40, 70, 150));
        p.setBrush(QColor(70, 110, 190));
        // The one-pixel pen is centred on this 12-pixel circle and widens it to the full 13.
        p.drawEllipse(0, 0, 12, 12);
        const QColor white(255, 255, 255);
        // The arch takes rows 2 to 6 and the stem rows 7 and 8; row 9 stays blue as the gap above
        // the dot in row 10.
        p.fillRect(5, 2, 3, 1, white);
        p.fillRect(4, 3, 1, 2, white);
        p.fillRect(8, 3, 1, 3, white);
        p.fillRect(7, 6, 1, 1, white);
        p.fillRect(6, 7, 1, 2, white);
        p.fillRect(6, 10, 1, 1, white);
    });
}

// The same door as the context menu's way out.
QPixmap TrayMenu::iExit()
{
    return MenuPictures::exitDoor();
}

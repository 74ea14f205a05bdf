#pragma once

#include <QObject>
#include <QPixmap>
#include <memory>

class QAction;
class QMenu;

// The menu of the notification-area icon: restore, run the scheduled task, help, exit.
// The actions only report; the program decides what each does.
class TrayMenu : public QObject
{
    Q_OBJECT
public:
    explicit TrayMenu(QObject *parent = nullptr);
    ~TrayMenu() override;

    // The 13 x 13 pictures of the restore, help and exit items.
    static QPixmap irest();
    static QPixmap iHelp();
    static QPixmap iExit();

    QMenu *mnuMain;
    QAction *nmuRestore;
    QAction *mnusep;
    QAction *mnuRunOrg;
    QAction *mnusep1;
    QAction *mnuHelp;
    QAction *mnuExit;

private:
    std::unique_ptr<QMenu> m_menu;
};

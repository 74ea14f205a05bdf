#pragma once

#include "app/CommandLine.h"

#include <QByteArray>
#include <QList>
#include <functional>

class Desktop;
class ExitRoutine;
class Messages;
class PageController;
class SkinWindow;
class TextWindow;
class TrayController;

// Acts on what a command line asked of the running copy: open a file as the current page,
// bring the windows back, hide them, end. A second start arrives here through the
// instance channel; the first start's own file and --show too.
class RequestHandler
{
public:
    struct Parts
    {
        TextWindow *first;
        SkinWindow *full;
        PageController *pages;
        TrayController *tray;
        ExitRoutine *exit;
        Messages *messages;
        // Brings windows stored or moved off every screen back onto one.
        std::function<void()> rescue;
    };

    explicit RequestHandler(Parts parts);

    // `secondStart`: the request came from another start (a plain one brings the windows
    // back); false for this process's own command line after start-up.
    void handle(const CommandLine::Request &request, const QByteArray &startupId, bool secondStart);

    // Shows the windows as the tray's "Восстановить" does, out of the taskbar's icons and
    // from behind other windows, onto a screen, with the focus in the text.
    void bringBack();
    // Opens a file as the current page: an RTF file in place, any other file's text as a
    // new page of the program folder (the file itself is never written).
    bool openFile(const QString &path);

private:
    struct Pending
    {
        CommandLine::Request request;
        QByteArray startupId;
        bool secondStart;
    };
    void run(const Pending &p);
    bool shownToUser() const;
    bool switchTo(const QString &path);
    bool importText(const QString &path);

    Parts m_p;
    // A request that arrives while another shows a message box waits for it.
    bool m_busy = false;
    QList<Pending> m_queue;
};

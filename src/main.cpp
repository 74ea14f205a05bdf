#include "app/Program.h"
#include "app/ProgramFolder.h"
#include "pages/CursorBlinkTimeout.h"
#include "platform/Clock.h"
#include "platform/DisplayLoss.h"
#include "platform/HeapTuning.h"
#include "platform/LockFileInstance.h"
#include "platform/LogindPower.h"
#include "platform/MessageBoxes.h"
#include "platform/QtDesktop.h"
#include "platform/QtRussian.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowManagerWatch.h"
#include "platform/X11WindowHints.h"
#include "tray/TrayIcons.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    HeapTuning::keepLargeBlocks();
    // The program places its own windows, which a Wayland session does not allow.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Shared-memory image transfer answers every repaint with an event that wakes the
    // program twice more; the clock repaints each second all day, and the windows are small
    // enough that their pixels cost less sent over the socket.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Plumka"));
    // Names the menu entry, which the desktop matches to the windows.
    app.setDesktopFileName(QStringLiteral("plumka"));
    app.setQuitOnLastWindowClosed(false);
    QtRussian::install(&app);
    app.setWindowIcon(TrayIcons::programIcon());

    const ProgramFolder::Inputs where = ProgramFolder::fromEnvironment();
    const QString folder = ProgramFolder::resolve(where);
    ProgramFolder::prepare(folder, where.executableDir);

    // Every window asks the window manager for its own frame, and comes back should a
    // manager starting with the program miss it.
    X11WindowHints windowHints;
    WindowHints::install(&windowHints);
    WindowManagerWatch managerWatch;
    QtDesktop desktop;
    MessageBoxes messages;
    LockFileInstance lock;
    SystemClock clock;
    LogindPower power;
    Program program({&desktop, &messages, &lock, &clock, &power}, folder);
    CursorBlinkTimeout blinkTimeout;
    // A pause in the user's work: memory a long page's layouts held goes back to the system.
    QObject::connect(&blinkTimeout, &CursorBlinkTimeout::stopped, &HeapTuning::releaseUnused);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &program,
                     &Program::requestEnd);
    // Qt ends the process itself right after this; there is no event loop left to return to.
    DisplayLoss::install([&program] { program.saveForSessionEnd(); });

    const Startup::Outcome outcome = program.start();
    // Told to end while start-up showed a message: the rest of start-up ran without
    // boxes, and the program ends instead of entering its loop.
    if (program.endRequested())
        return 0;
    switch (outcome) {
    case Startup::SecondInstance:
        return 0;
    case Startup::Fatal:
        return 1;
    case Startup::Running:
        break;
    }
    return app.exec();
}

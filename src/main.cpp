#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/ProgramFolder.h"
#include "app/RequestHandler.h"
#include "app/StartChoice.h"
#include "help/AboutBox.h"
#include "pages/CursorBlinkTimeout.h"
#include "platform/Clock.h"
#include "platform/DisplayLoss.h"
#include "platform/FolderLock.h"
#include "platform/HeapTuning.h"
#include "platform/InstanceChannel.h"
#include "platform/LogindPower.h"
#include "platform/MessageBoxes.h"
#include "platform/QtDesktop.h"
#include "platform/QtRussian.h"
#include "platform/StartupNotice.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowManagerWatch.h"
#include "platform/X11WindowHints.h"
#include "tray/TrayIcons.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <clocale>
#include <cstdio>

namespace {

static_assert(CommandLine::maxMessage <= InstanceChannel::maxMessage,
              "a request the command line lets through is taken by the running copy");

void print(FILE *to, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

// Another copy holds the folder's lock: it gets the request, or, when it is just ending
// (after --quit, a crash, kill -9) and no longer answers, this start waits for the lock and
// runs itself. No display is needed for that, so `plumka --quit` works from a script or a
// console too.
StartChoice::Outcome handOver(int &argc, char **argv, FolderLock &lock, const QString &folder,
                              const CommandLine::Request &request)
{
    QCoreApplication app(argc, argv);
    const QByteArray message = CommandLine::encode(request, qgetenv("DESKTOP_STARTUP_ID"));
    QElapsedTimer since;
    since.start();
    StartChoice::Ops ops;
    ops.takeLock = [&] { return lock.acquire(folder); };
    ops.deliver = [&](int ms) { return InstanceChannel::send(folder, message, ms); };
    ops.waitFree = [&](int ms) { return lock.waitFree(ms); };
    ops.elapsedMs = [&] { return since.elapsed(); };
    return StartChoice::choose(ops);
}

bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    std::setlocale(LC_ALL, "");
    HeapTuning::keepLargeBlocks();

    // The command line is answered before anything needs a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool russian =
        CommandLine::russian(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                             qEnvironmentVariable("LANG"));
    CommandLine::Request request = CommandLine::parse(arguments, QDir::currentPath());
    switch (request.action) {
    case CommandLine::Action::Help:
        print(stdout, CommandLine::helpText(russian));
        return 0;
    case CommandLine::Action::Version:
        print(stdout, CommandLine::versionText(AboutBox::version, russian));
        return 0;
    case CommandLine::Action::Error:
        print(stderr, CommandLine::errorText(request, russian));
        return 2;
    default:
        break;
    }

    const ProgramFolder::Inputs where = ProgramFolder::fromEnvironment();
    const QString folder = ProgramFolder::resolve(where);
    QString folderError;
    const bool prepared = ProgramFolder::prepare(folder, where.executableDir, &folderError);
    FolderLock lock;
    if (prepared && !lock.acquire(folder)) {
        switch (handOver(argc, argv, lock, folder, request)) {
        case StartChoice::Outcome::Run:
            break;
        case StartChoice::Outcome::HandedOver:
            return 0;
        case StartChoice::Outcome::NoAnswer:
            print(stderr,
                  (russian ? QStringLiteral("plumka: Plumka уже работает с папкой %1, но не "
                                            "отвечает.\n")
                           : QStringLiteral("plumka: Plumka already runs on %1 but does not "
                                            "answer.\n"))
                      .arg(folder));
            return 1;
        }
    }
    // Nothing runs that could be hidden or ended.
    if (request.action == CommandLine::Action::Hide || request.action == CommandLine::Action::Quit)
        return 0;

    if (!displayAvailable()) {
        print(stderr, russian
                          ? QStringLiteral("plumka: нет дисплея (переменная DISPLAY не задана).\n")
                          : QStringLiteral("plumka: no display (DISPLAY is not set).\n"));
        return 1;
    }
    // The desktop's start-up notification, before Qt takes it from the environment.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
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

    MessageBoxes messages;
    if (!prepared) {
        messages.error(QStringLiteral("Не удалось создать папку программы\n%1\n(%2)")
                           .arg(folder, folderError));
        StartupNotice::complete(startupId);
        return 1;
    }

    // Every window asks the window manager for its own frame, and comes back should a
    // manager starting with the program miss it.
    X11WindowHints windowHints;
    WindowHints::install(&windowHints);
    WindowManagerWatch managerWatch;
    QtDesktop desktop;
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

    // A second start may knock while start-up still shows a message: it is answered at
    // once, and what it asks waits until start-up is over.
    InstanceChannel channel;
    QList<QByteArray> early;
    bool started = false;
    QObject::connect(&channel, &InstanceChannel::messageReceived, &program,
                     [&](const QByteArray &message) {
                         CommandLine::Request r;
                         QByteArray id;
                         if (!CommandLine::decode(message, &r, &id))
                             return;
                         // Ends also a start-up that waits on a message, as SIGTERM does.
                         if (!started && r.action == CommandLine::Action::Quit)
                             program.requestEnd();
                         else if (!started)
                             early << message;
                         else
                             program.requests()->handle(r, id, true);
                     });
    // A copy that is ending takes no more requests: the start that asks waits for the lock
    // and runs itself instead of losing what it asked.
    channel.setAccepting(
        [&program] { return !program.endRequested() && !program.exitRoutine().exiting(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &channel, &InstanceChannel::close);
    channel.listen(folder);

    const Startup::Outcome outcome = program.start();
    // Told to end while start-up showed a message: the rest of start-up ran without
    // boxes, and the program ends instead of entering its loop.
    if (program.endRequested())
        return 0;
    switch (outcome) {
    case Startup::SecondInstance:
        return 0;
    case Startup::Running:
        break;
    }
    started = true;
    // This start's own file and --show; a plain start keeps the settings' tray start.
    if (request.action == CommandLine::Action::Toggle)
        request.action = CommandLine::Action::Show;
    program.requests()->handle(request, startupId, false);
    for (const QByteArray &message : std::as_const(early)) {
        CommandLine::Request r;
        QByteArray id;
        if (CommandLine::decode(message, &r, &id))
            program.requests()->handle(r, id, true);
    }
    early.clear();
    return app.exec();
}

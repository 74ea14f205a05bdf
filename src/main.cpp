#include "access/AccessibleControls.h"
#include "app/CommandLine.h"
#include "app/FontConfigWarmup.h"
#include "app/InterfaceLanguage.h"
#include "app/Program.h"
#include "app/ProgramFolder.h"
#include "app/RequestHandler.h"
#include "app/StartTrace.h"
#include "export/PageExport.h"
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
#include "platform/QtTranslations.h"
#include "platform/StartupNotice.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowManagerWatch.h"
#include "platform/X11WindowHints.h"
#include "settings/LanguageChoice.h"
#include "settings/SettingsDialog.h"
#include "tray/TrayIcons.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>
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

// The command line's texts in the interface's language, read from the same .qm before any
// application object exists.
void loadCommandLineTexts(QTranslator *texts)
{
    const ProgramFolder::Inputs where = ProgramFolder::fromEnvironment();
    const QtTranslations translations(QtTranslations::foldersFor(where.executableDir));
    translations.load(texts, InterfaceLanguage::wanted(translations.languages(),
                                                       ProgramFolder::resolve(where)));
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

// `plumka --export PAGE.rtf OUT.EXT`: no window, no display, no running copy involved.
int exportPage(int &argc, char **argv, const CommandLine::Request &request, QTranslator *texts)
{
    // The fonts and the PDF need a GUI application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder, font fallbacks) are not for the script.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    });
    QGuiApplication app(argc, argv);
    if (!texts->isEmpty())
        QCoreApplication::installTranslator(texts);
    QString error;
    if (PageExport::exportFile(request.file, request.exportTo, &error))
        return 0;
    print(stderr, QStringLiteral("plumka: %1\n").arg(error));
    return 1;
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
    StartTrace::begin();
    std::setlocale(LC_ALL, "");
    HeapTuning::keepLargeBlocks();

    // The command line is answered before anything needs a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTranslator texts;
    loadCommandLineTexts(&texts);
    CommandLine::Request request = CommandLine::parse(arguments, QDir::currentPath());
    switch (request.action) {
    case CommandLine::Action::Help:
        print(stdout, CommandLine::helpText(&texts));
        return 0;
    case CommandLine::Action::Version:
        print(stdout, CommandLine::versionText(AboutBox::version, &texts));
        return 0;
    case CommandLine::Action::Error:
        print(stderr, CommandLine::errorText(request, &texts));
        return 2;
    case CommandLine::Action::Export:
        return exportPage(argc, argv, request, &texts);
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
            print(stderr, QStringLiteral("plumka: ") +
                              CommandLine::text(&texts, QT_TRANSLATE_NOOP("CommandLine",
                                                                          "Plumka уже работает с "
                                                                          "папкой %1, но не "
                                                                          "отвечает."))
                                  .arg(folder) +
                              QLatin1Char('\n'));
            return 1;
        }
    }
    // Nothing runs that could be hidden or ended.
    if (request.action == CommandLine::Action::Hide || request.action == CommandLine::Action::Quit)
        return 0;

    if (!displayAvailable()) {
        print(stderr, QStringLiteral("plumka: ") +
                          CommandLine::text(&texts, QT_TRANSLATE_NOOP("CommandLine",
                                                                      "нет дисплея (переменная "
                                                                      "DISPLAY не задана).")) +
                          QLatin1Char('\n'));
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
    StartTrace::mark("display checked");
    FontConfigWarmup fontConfig;
    QApplication app(argc, argv);
    StartTrace::mark("QApplication");
    app.setApplicationName(QStringLiteral("Plumka"));
    // Names the menu entry, which the desktop matches to the windows.
    app.setDesktopFileName(QStringLiteral("plumka"));
    app.setQuitOnLastWindowClosed(false);
    QtTranslations translations(QtTranslations::foldersFor(QCoreApplication::applicationDirPath()));
    const QString language = InterfaceLanguage::install(&translations, folder);
    // Before any window exists: a control named while it is made is described at once.
    AccessibleControls::install();
    app.setWindowIcon(TrayIcons::programIcon());

    StartTrace::mark("translations, accessibility, icon");
    fontConfig.wait();
    StartTrace::mark("font configuration read");
    MessageBoxes messages;
    if (!prepared) {
        messages.error(QCoreApplication::translate("Startup", "Не удалось создать папку программы\n%1\n(%2)")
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
    StartTrace::mark("window hints, desktop");
    Program program({&desktop, &messages, &lock, &clock, &power}, folder);
    StartTrace::mark("Program made");
    new LanguageChoice(program.settingsDialog()->cLanguage, translations.languages(), language,
                       folder, &messages);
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

    StartTrace::mark("channel listening");
    const Startup::Outcome outcome = program.start();
    StartTrace::mark("Program started");
    StartTrace::markFirstTurn();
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

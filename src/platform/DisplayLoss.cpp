#include "platform/DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

QtMessageHandler g_previous = nullptr;
std::function<void()> g_onLost;
bool g_fired = false;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    const auto *app = QCoreApplication::instance();
    if (type == QtWarningMsg && !g_fired && g_onLost && app &&
        QThread::currentThread() == app->thread() && DisplayLoss::isLossMessage(text.constData())) {
        // Set before the call, so a warning logged by the action cannot start it again.
        g_fired = true;
        g_onLost();
    }
    if (g_previous)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", text.constData());
}

// Only makes the write fail; the broken connection is then told as any other.
void brokenPipe(int) {}

} // namespace

namespace DisplayLoss {

bool isLossMessage(const char *message)
{
    // Only the 24 characters of this prefix count; whatever follows is ignored.
    return std::strncmp(message, "The X11 connection broke", 24) == 0;
}

void install(std::function<void()> onLost)
{
    g_onLost = std::move(onLost);
    g_previous = qInstallMessageHandler(handler);
    // A request written to a server that has just closed the connection would end the
    // process with SIGPIPE before Qt notices the break, and the page would go unsaved: the
    // write fails instead and the loss comes as Qt's warning. A handler rather than ignoring
    // the signal: however another program is started from here, it starts with the usual
    // SIGPIPE, which an ignored signal would not give back.
    struct sigaction action = {};
    action.sa_handler = brokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

} // namespace DisplayLoss
